// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace ef {

namespace {

// Ties each Picture to its drawing, spoken name and size through one table read by index, and
// turns the drawings into pixmaps. Pictures::pixmap answers from the cache and on a miss has
// render draw the SVG, with one renderer kept per picture. The window icon goes its own way:
// IconEngine has a renderer and a set of pixmaps apart from the store's. A new picture needs its
// enumerator and its table row at the same position.
struct Role {
  const char* file;        // under :/pictures/
  // Only marked for translation in the table; accessibleName translates it at each call, with the
  // same context string, which must match.
  const char* accessible;  // what it shows
  QSize natural;
};

// In the order of the Picture enumeration.
const std::array<Role, kPictureCount> kRoles = {{
    {"tile-grass", QT_TRANSLATE_NOOP("ef::Pictures", "Grass"), {64, 64}},
    {"tile-wall", QT_TRANSLATE_NOOP("ef::Pictures", "Wall"), {64, 64}},
    {"tile-black", QT_TRANSLATE_NOOP("ef::Pictures", "Dark ground"), {64, 64}},
    {"tile-town", QT_TRANSLATE_NOOP("ef::Pictures", "Town gate"), {64, 64}},
    {"tile-mines-entrance", QT_TRANSLATE_NOOP("ef::Pictures", "Mines entrance"), {64, 64}},
    {"tile-way-up", QT_TRANSLATE_NOOP("ef::Pictures", "Way up"), {64, 64}},
    {"tile-stairs-down", QT_TRANSLATE_NOOP("ef::Pictures", "Stairs down"), {64, 64}},
    {"tile-lair", QT_TRANSLATE_NOOP("ef::Pictures", "Dragon's lair"), {64, 64}},
    {"tile-wall-round-all", QT_TRANSLATE_NOOP("ef::Pictures", "Wall"), {64, 64}},
    {"tile-wall-round-tl", QT_TRANSLATE_NOOP("ef::Pictures", "Wall"), {64, 64}},
    {"tile-wall-round-tl-tr", QT_TRANSLATE_NOOP("ef::Pictures", "Wall"), {64, 64}},
    {"tile-wall-round-tr", QT_TRANSLATE_NOOP("ef::Pictures", "Wall"), {64, 64}},
    {"tile-wall-round-tl-bl", QT_TRANSLATE_NOOP("ef::Pictures", "Wall"), {64, 64}},
    {"tile-wall-round-tr-br", QT_TRANSLATE_NOOP("ef::Pictures", "Wall"), {64, 64}},
    {"tile-wall-round-bl", QT_TRANSLATE_NOOP("ef::Pictures", "Wall"), {64, 64}},
    {"tile-wall-round-bl-br", QT_TRANSLATE_NOOP("ef::Pictures", "Wall"), {64, 64}},
    {"tile-wall-round-br", QT_TRANSLATE_NOOP("ef::Pictures", "Wall"), {64, 64}},
    {"hero", QT_TRANSLATE_NOOP("ef::Pictures", "Hero, a knight with sword and shield"), {64, 64}},
    {"cave-door", QT_TRANSLATE_NOOP("ef::Pictures", "Wooden door in a stone arch"), {128, 160}},
    {"battle-knights", QT_TRANSLATE_NOOP("ef::Pictures", "Two knights fighting"), {240, 200}},
    {"battle-snake", QT_TRANSLATE_NOOP("ef::Pictures", "A warrior facing a snake"), {240, 200}},
    {"battle-skeleton", QT_TRANSLATE_NOOP("ef::Pictures", "A skeleton fighting a knight"), {240, 200}},
    {"battle-dragon", QT_TRANSLATE_NOOP("ef::Pictures", "A dragon's head against the night sky"), {240, 200}},
    {"backpack", QT_TRANSLATE_NOOP("ef::Pictures", "Backpack"), {64, 64}},
    {"sword", QT_TRANSLATE_NOOP("ef::Pictures", "Two-handed sword"), {64, 256}},
    {"cross", QT_TRANSLATE_NOOP("ef::Pictures", "Wooden cross"), {96, 128}},
    {"sage", QT_TRANSLATE_NOOP("ef::Pictures", "Old bearded man in a pointed hat with a staff"), {160, 240}},
    {"skull", QT_TRANSLATE_NOOP("ef::Pictures", "Skull and crossbones"), {160, 160}},
    {"entrance-dragon", QT_TRANSLATE_NOOP("ef::Pictures", "Dragon's head"), {320, 360}},
    {"icon", QT_TRANSLATE_NOOP("ef::Pictures", "Green dragon's head"), {64, 64}},
}};

// The index is not checked, so a Picture made from a number needs a range check first, as in
// battlePicture.
const Role& role(Picture p) { return kRoles[static_cast<std::size_t>(p)]; }

}  // namespace

std::optional<Picture> tilePicture(Sight sight) {
  // No default branch, so a compiler that checks enum switches can point out a Sight left out; the
  // return at the end covers values that match no case.
  switch (sight) {
    case Sight::Ground:
      return std::nullopt;
    case Sight::Wall:
      return Picture::TileWall;
    case Sight::WallRoundAll:
      return Picture::TileWallRoundAll;
    case Sight::WallRoundTL:
      return Picture::TileWallRoundTL;
    case Sight::WallRoundTLTR:
      return Picture::TileWallRoundTLTR;
    case Sight::WallRoundTR:
      return Picture::TileWallRoundTR;
    case Sight::WallRoundTLBL:
      return Picture::TileWallRoundTLBL;
    case Sight::WallRoundTRBR:
      return Picture::TileWallRoundTRBR;
    case Sight::WallRoundBL:
      return Picture::TileWallRoundBL;
    case Sight::WallRoundBLBR:
      return Picture::TileWallRoundBLBR;
    case Sight::WallRoundBR:
      return Picture::TileWallRoundBR;
    case Sight::Town:
      return Picture::TileTown;
    case Sight::MinesEntrance:
      return Picture::TileMinesEntrance;
    case Sight::WayUp:
      return Picture::TileWayUp;
    case Sight::StairsDown:
      return Picture::TileStairsDown;
    case Sight::Lair:
      return Picture::TileLair;
  }
  return std::nullopt;
}

std::optional<Picture> battlePicture(int index) {
  if (index < 0 || index >= kBattlePictureCount) return std::nullopt;
  // Relies on the battle pictures standing together in the enumeration: index 2 is two past
  // BattleKnights, BattleSkeleton, while -1 and 4 have already given nothing.
  return static_cast<Picture>(static_cast<int>(Picture::BattleKnights) + index);
}

QString accessibleName(Picture p) { return QCoreApplication::translate("ef::Pictures", role(p).accessible); }
QString roleName(Picture p) { return QString::fromLatin1(role(p).file); }
QString resourcePath(Picture p) { return QStringLiteral(":/pictures/%1.svg").arg(roleName(p)); }
QSize naturalSize(Picture p) { return role(p).natural; }

QPixmap Pictures::pixmap(Picture p, QSize size, qreal dpr) {
  if (size.isEmpty()) return {};
  // The ratio is kept as a whole percentage, 1.25 as 125, so that keys compare exactly; ratios
  // that round to the same percentage share one rendering.
  const Key key{static_cast<int>(p), size.width(), size.height(), qRound(dpr * 100)};
  if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;
  QPixmap pm = render(p, size, dpr);
  // The entry stays as long as the store does, and the copy handed out shares its pixels.
  cache_.insert(key, pm);
  return pm;
}

namespace {

// The window icon draws each size only when it is asked for, once; nothing is drawn
// before a window that shows it is shown. It owns what it draws from, so a copy of
// the icon may outlive the store.
class IconEngine : public QIconEngine {
 public:
  // The drawing is read here, at once; only the rendering waits for a size.
  IconEngine() : renderer_(std::make_shared<QSvgRenderer>(resourcePath(Picture::Icon))) {}
  // The copy shares the renderer and starts with the pixmaps made so far; the caller owns it.
  QIconEngine* clone() const override { return new IconEngine(*this); }
  QString key() const override { return QStringLiteral("emberfall-picture"); }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // pixmap counts in device pixels: a 16x16 rect at ratio 2 asks for 32x32, which the ratio set
    // below brings back to 16x16 on screen.
    QPixmap pm = pixmap(rect.size() * dpr, mode, state);
    // Changes this copy only; the one in sizes_ keeps ratio 1.
    pm.setDevicePixelRatio(dpr);
    painter->drawPixmap(rect, pm);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    if (size.isEmpty()) return {};
    // Size alone is the key, as mode and state are ignored: a disabled icon looks like a normal
    // one.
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
  // Sizes to offer, not a limit: pixmap draws any other size too.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {32, 32}, {48, 48}, {64, 64}};
  }

 private:
  std::shared_ptr<QSvgRenderer> renderer_;
  QHash<QSize, QPixmap> sizes_;
};

}  // namespace

// Defined here, where QSvgRenderer is a complete type; the header only declares it, and the
// unique_ptrs need the whole type to delete it.
Pictures::Pictures() = default;
Pictures::~Pictures() = default;

QIcon Pictures::icon() {
  // QIcon takes ownership of the engine. Later calls return the same icon, so windows share the
  // sizes already drawn.
  if (!icon_) icon_ = QIcon(new IconEngine);
  return *icon_;
}

QPixmap Pictures::render(Picture p, QSize size, qreal dpr) {
  auto& renderer = renderers_[static_cast<std::size_t>(p)];
  if (!renderer) renderer = std::make_unique<QSvgRenderer>(resourcePath(p));
  // The pixmap has device pixels but is painted in logical ones: 100x60 at ratio 1.5 gives 150x90,
  // and with the ratio set before the painter starts, drawing to 100x60 fills it.
  QPixmap pm(size * dpr);
  pm.setDevicePixelRatio(dpr);
  // A new pixmap's contents are undefined, and the drawing need not cover all of it.
  pm.fill(Qt::transparent);
  QPainter painter(&pm);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  return pm;
}

}  // namespace ef
