#include "ui/Pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace ef {

namespace {

struct Role {
  const char* file;        // under :/pictures/
  const char* accessible;  // what it shows
  QSize natural;
};

// In the order of the Picture enumeration.
const std::array<Role, kPictureCount> kRoles = {{
    {"tile-grass", "Grass", {64, 64}},
    {"tile-wall", "Wall", {64, 64}},
    {"tile-black", "Dark ground", {64, 64}},
    {"tile-town", "Town gate", {64, 64}},
    {"tile-mines-entrance", "Mines entrance", {64, 64}},
    {"tile-way-up", "Way up", {64, 64}},
    {"tile-stairs-down", "Stairs down", {64, 64}},
    {"tile-lair", "Dragon's lair", {64, 64}},
    {"tile-wall-round-all", "Wall", {64, 64}},
    {"tile-wall-round-tl", "Wall", {64, 64}},
    {"tile-wall-round-tl-tr", "Wall", {64, 64}},
    {"tile-wall-round-tr", "Wall", {64, 64}},
    {"tile-wall-round-tl-bl", "Wall", {64, 64}},
    {"tile-wall-round-tr-br", "Wall", {64, 64}},
    {"tile-wall-round-bl", "Wall", {64, 64}},
    {"tile-wall-round-bl-br", "Wall", {64, 64}},
    {"tile-wall-round-br", "Wall", {64, 64}},
    {"hero", "Hero, a knight with sword and shield", {64, 64}},
    {"cave-door", "Wooden door in a stone arch", {128, 160}},
    {"battle-knights", "Two knights fighting", {240, 200}},
    {"battle-snake", "A warrior facing a snake", {240, 200}},
    {"battle-skeleton", "A skeleton fighting a knight", {240, 200}},
    {"battle-dragon", "A dragon's head against the night sky", {240, 200}},
    {"backpack", "Backpack", {64, 64}},
    {"sword", "Two-handed sword", {64, 256}},
    {"cross", "Wooden cross", {96, 128}},
    {"sage", "Old bearded man in a pointed hat with a staff", {160, 240}},
    {"skull", "Skull and crossbones", {160, 160}},
    {"entrance-dragon", "Dragon's head", {320, 360}},
    {"icon", "Green dragon's head", {64, 64}},
}};

const Role& role(Picture p) { return kRoles[static_cast<std::size_t>(p)]; }

}  // namespace

std::optional<Picture> tilePicture(int index) {
  if (index < 0 || index >= kTileCount) return std::nullopt;
  return static_cast<Picture>(static_cast<int>(Picture::TileGrass) + index);
}

std::optional<Picture> battlePicture(int index) {
  if (index < 0 || index >= kBattlePictureCount) return std::nullopt;
  return static_cast<Picture>(static_cast<int>(Picture::BattleKnights) + index);
}

QString accessibleName(Picture p) { return QString::fromUtf8(role(p).accessible); }
QString roleName(Picture p) { return QString::fromLatin1(role(p).file); }
QString resourcePath(Picture p) { return QStringLiteral(":/pictures/%1.svg").arg(roleName(p)); }
QSize naturalSize(Picture p) { return role(p).natural; }

QPixmap Pictures::pixmap(Picture p, QSize size, qreal dpr) {
  if (size.isEmpty()) return {};
  const Key key{static_cast<int>(p), size.width(), size.height(), qRound(dpr * 100)};
  if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;
  QPixmap pm = render(p, size, dpr);
  cache_.insert(key, pm);
  return pm;
}

namespace {

// The window icon draws each size only when it is asked for, once; nothing is drawn
// before a window that shows it is shown. It owns what it draws from, so a copy of
// the icon may outlive the store.
class IconEngine : public QIconEngine {
 public:
  IconEngine() : renderer_(std::make_shared<QSvgRenderer>(resourcePath(Picture::Icon))) {}
  QIconEngine* clone() const override { return new IconEngine(*this); }
  QString key() const override { return QStringLiteral("emberfall-picture"); }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap pm = pixmap(rect.size() * dpr, mode, state);
    pm.setDevicePixelRatio(dpr);
    painter->drawPixmap(rect, pm);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    if (size.isEmpty()) return {};
    if (auto it = sizes_.constFind(size); it != sizes_.constEnd()) return *it;
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    sizes_.insert(size, pm);
    return pm;
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {32, 32}, {48, 48}, {64, 64}};
  }

 private:
  std::shared_ptr<QSvgRenderer> renderer_;
  QHash<QSize, QPixmap> sizes_;
};

}  // namespace

Pictures::Pictures() = default;
Pictures::~Pictures() = default;

QIcon Pictures::icon() {
  if (!icon_) icon_ = QIcon(new IconEngine);
  return *icon_;
}

QPixmap Pictures::render(Picture p, QSize size, qreal dpr) {
  auto& renderer = renderers_[static_cast<std::size_t>(p)];
  if (!renderer) renderer = std::make_unique<QSvgRenderer>(resourcePath(p));
  QPixmap pm(size * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter painter(&pm);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  return pm;
}

}  // namespace ef
