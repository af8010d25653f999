// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// contactsheet out.png
//
// Draws every picture of the game with its role name, at 1x and at 2x, and a few
// 5 x 5 map views built from small maps the way the map window builds them, on the
// fields' green and the mines' black, to review the set and the joins between the
// wall pieces. Run it on the offscreen platform (QT_QPA_PLATFORM=offscreen).

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ui/Pictures.h"
#include "world/view.h"

using ef::Picture;

namespace {

// A map cell is 735 twips on a pitch of 720: 49 pixels on 48 at 96 dpi.
constexpr int kCell = 49;
constexpr int kPitch = 48;
constexpr int kSheetWidth = 1800;
constexpr int kGap = 16;
constexpr int kLabelHeight = 20;

const QColor kPaper(222, 216, 204);
const QColor kFields(0, 128, 0);
const QColor kMines(0, 0, 0);

// The size the screens show a picture at (before the pixel ratio).
QSize shownSize(Picture p) {
  const int i = static_cast<int>(p);
  if (i < ef::kTileCount || p == Picture::Hero) return {kCell, kCell};
  if (p == Picture::Backpack || p == Picture::Icon) return {48, 48};
  return ef::naturalSize(p);
}

void drawChecker(QPainter& g, const QRect& r) {
  g.save();
  g.setClipRect(r);
  for (int y = r.top(); y <= r.bottom(); y += 8)
    for (int x = r.left(); x <= r.right(); x += 8)
      g.fillRect(x, y, 8, 8,
                 ((x - r.left()) / 8 + (y - r.top()) / 8) % 2 ? QColor(200, 200, 200) : Qt::white);
  g.restore();
}

// One card: the name, the picture at 1x and, beside it, the same picture at 2x.
QSize cardSize(Picture p) {
  const QSize s = shownSize(p);
  return {std::max(s.width() * 3 + kGap, 150), s.height() * 2 + kLabelHeight};
}

void drawCard(QPainter& g, ef::Pictures& store, Picture p, QPoint at) {
  const QSize s = shownSize(p);
  g.setPen(Qt::black);
  g.drawText(QRect(at, QSize(cardSize(p).width(), kLabelHeight)), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("%1  (%2)").arg(ef::roleName(p), ef::accessibleName(p)));
  const QPoint one = at + QPoint(0, kLabelHeight);
  drawChecker(g, QRect(one, s));
  g.drawPixmap(one, store.pixmap(p, s, 1.0));
  const QPoint two = one + QPoint(s.width() + kGap, 0);
  const QPixmap hi = store.pixmap(p, s, 2.0);
  drawChecker(g, QRect(two, hi.size()));
  g.drawPixmap(QRect(two, hi.size()), hi);
}

// A 7 x 7 map around the hero: '#' rock, '.' open ground, 'T' town gate,
// 'M' mines entrance, 'U' way up, 'D' stairs down, 'L' the lair. Outside is rock.
struct View {
  const char* name;
  bool mines;
  std::vector<const char*> rows;
};

class MapView {
 public:
  explicit MapView(const View& v) : v_(v) {}

  char at(int x, int y) const {
    if (y < 0 || y >= static_cast<int>(v_.rows.size())) return '#';
    const char* row = v_.rows[static_cast<std::size_t>(y)];
    if (x < 0 || x >= static_cast<int>(std::char_traits<char>::length(row))) return '#';
    return row[x];
  }
  bool rock(int x, int y) const {
    const char c = at(x, y);
    return c == '#' || c == 'M' || c == 'D' || c == 'L';
  }
  std::optional<Picture> cell(int x, int y) const {
    switch (at(x, y)) {
      case '#':
        return ef::tilePicture(
            ef::wallpiece(!rock(x - 1, y), !rock(x, y - 1), !rock(x + 1, y), !rock(x, y + 1)));
      case 'T':
        return Picture::TileTown;
      case 'M':
        return v_.mines ? Picture::TileStairsDown : Picture::TileMinesEntrance;
      case 'U':
        return Picture::TileWayUp;
      case 'D':
        return Picture::TileStairsDown;
      case 'L':
        return Picture::TileLair;
      default:
        return std::nullopt;
    }
  }

  // The 5 x 5 view around the middle of the 7 x 7 map, with the hero in the middle.
  QImage render(ef::Pictures& store, qreal dpr) const {
    const int side = 4 * kPitch + kCell;
    QImage img(QSize(side, side) * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(v_.mines ? kMines : kFields);
    QPainter g(&img);
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 5; ++col)
        if (auto p = cell(col + 1, row + 1))
          g.drawPixmap(col * kPitch, row * kPitch, store.pixmap(*p, {kCell, kCell}, dpr));
    g.drawPixmap(2 * kPitch, 2 * kPitch, store.pixmap(Picture::Hero, {kCell, kCell}, dpr));
    return img;
  }

 private:
  const View& v_;
};

const std::vector<View>& views() {
  static const std::vector<View> all = {
      {"all rock", false, {"#######", "#######", "#######", "#######", "#######", "#######", "#######"}},
      {"town gate", false, {"####.##", "###..#.", "###T...", "##.....", "#......", ".......", "......."}},
      {"pillars", false, {".......", ".#.#.#.", ".......", ".#...#.", ".......", ".##.##.", "......."}},
      {"blocks", false, {"#......", ".##.##.", ".##.##.", "...M...", ".###.#.", ".#.#.#.", "......."}},
      {"corridors", true, {"#######", "#.....#", "#.###.#", "#.#U#.#", "#.....#", "###.###", "#######"}},
      {"caves", true, {"##.####", "#...###", "..#..D#", "#.....#", "##.#..#", "#..L..#", "#######"}},
      {"pillars", true, {".......", ".#.#.#.", ".......", ".#...#.", ".......", ".##.##.", "......."}},
      {"blocks", true, {"#......", ".##.##.", ".##.##.", "...U...", ".###.#.", ".#.#.#.", "......."}},
  };
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: contactsheet out.png\n";
    return 2;
  }
  ef::Pictures store;

  // Lay the cards out in rows, then the map views below them.
  struct Placed {
    Picture p;
    QPoint at;
  };
  std::vector<Placed> cards;
  int x = kGap, y = kGap, rowHeight = 0;
  for (int i = 0; i < ef::kPictureCount; ++i) {
    const auto p = static_cast<Picture>(i);
    const QSize s = cardSize(p);
    if (x + s.width() > kSheetWidth - kGap) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    cards.push_back({p, {x, y}});
    x += s.width() + kGap;
    rowHeight = std::max(rowHeight, s.height());
  }
  y += rowHeight + 2 * kGap;
  const int viewSide = 4 * kPitch + kCell;
  const int viewsTop = y;
  const int viewsPerRow = (kSheetWidth - kGap) / (viewSide * 3 + 2 * kGap);
  const int viewRows = (static_cast<int>(views().size()) + viewsPerRow - 1) / viewsPerRow;
  const int height = viewsTop + viewRows * (2 * viewSide + kLabelHeight + kGap) + kGap;

  QImage sheet(kSheetWidth, height, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(kPaper);
  QPainter g(&sheet);
  QFont font = g.font();
  font.setPixelSize(12);
  g.setFont(font);
  for (const auto& c : cards) drawCard(g, store, c.p, c.at);

  for (std::size_t i = 0; i < views().size(); ++i) {
    const View& v = views()[i];
    const int col = static_cast<int>(i) % viewsPerRow, row = static_cast<int>(i) / viewsPerRow;
    const QPoint at(kGap + col * (viewSide * 3 + 2 * kGap),
                    viewsTop + row * (2 * viewSide + kLabelHeight + kGap));
    g.setPen(Qt::black);
    g.drawText(QRect(at, QSize(viewSide * 3, kLabelHeight)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1, %2").arg(QString::fromLatin1(v.name), v.mines ? "mines" : "fields"));
    const MapView map(v);
    g.drawImage(at + QPoint(0, kLabelHeight), map.render(store, 1.0));
    const QImage hi = map.render(store, 2.0);
    const QPoint two = at + QPoint(viewSide + kGap, kLabelHeight);
    g.drawImage(QRect(two, hi.size()), hi);
  }
  g.end();
  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    QTextStream(stderr) << "contactsheet: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
