// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSvgRenderer>
#include <string>
#include <utility>
#include <vector>

namespace ef {
namespace {

// Renders the game's pictures through the Pictures store and checks the resulting pixels, along
// with each role's names and proportions and the tables that map sights and battles to roles. The
// tests that cover all roles walk this list, which casts 0 to kPictureCount - 1, so the enum's
// values must run without gaps. Checks on stone and ground tiles take their own tables instead.
// Each test that renders makes its own store, so no cached rendering passes from one test to
// another.
std::vector<Picture> allPictures() {
  std::vector<Picture> all;
  all.reserve(kPictureCount);
  for (int i = 0; i < kPictureCount; ++i) all.push_back(static_cast<Picture>(i));
  return all;
}

// Counts pixels whose alpha is exactly 255, each comparison adding 0 or 1. Half-covered pixels
// along a smoothed outline are left out, so the thresholds below speak of solid area.
int opaquePixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) == 255;
  return n;
}

TEST(Pictures, EveryRoleIsAValidDrawingOfItsNaturalProportions) {
  for (Picture p : allPictures()) {
    SCOPED_TRACE(roleName(p).toStdString());
    QSvgRenderer svg(resourcePath(p));
    // Stops the test here, because the division below needs the view box of a drawing that loaded.
    ASSERT_TRUE(svg.isValid());
    const QSizeF box = svg.viewBoxF().size();
    const QSize natural = naturalSize(p);
    // The cast keeps the division from being done in whole numbers. A square natural size gives
    // 1.0, so the drawing may lie between 0.99 and 1.01.
    EXPECT_NEAR(box.width() / box.height(), double(natural.width()) / natural.height(), 0.01);
    EXPECT_FALSE(accessibleName(p).isEmpty());
  }
}

TEST(Pictures, EveryRoleRendersAtTwoSizesAndTwoPixelRatios) {
  Pictures store;
  for (Picture p : allPictures()) {
    SCOPED_TRACE(roleName(p).toStdString());
    for (QSize size : {QSize(49, 49), naturalSize(p)}) {
      for (qreal dpr : {1.0, 2.0}) {
        const QPixmap pm = store.pixmap(p, size, dpr);
        // A pixmap's size is in device pixels: 49 by 49 at ratio 2.0 must come back as 98 by 98,
        // with the ratio recorded on it so that it still draws at 49.
        EXPECT_EQ(pm.size(), size * dpr);
        EXPECT_EQ(pm.devicePixelRatio(), dpr);
        // Every picture covers a fair part of its box; none is a speck or blank.
        EXPECT_GT(opaquePixels(pm.toImage()), pm.width() * pm.height() / 8);
      }
    }
  }
}

TEST(Pictures, RendersEachSizeAndRatioOnce) {
  Pictures store;
  const QPixmap first = store.pixmap(Picture::TileWall, {49, 49}, 1.0);
  EXPECT_EQ(store.rendered(), 1);
  // Equal cache keys mean the same pixel data was handed out again, not an equal picture drawn
  // anew; rendered() must therefore stay at 1.
  for (int redraw = 0; redraw < 3; ++redraw)
    EXPECT_EQ(store.pixmap(Picture::TileWall, {49, 49}, 1.0).cacheKey(), first.cacheKey());
  EXPECT_EQ(store.rendered(), 1);

  // Each call differs from the first in just one thing: the ratio, the width or the role. All
  // three count as new renderings, so 1 + 3 gives 4.
  store.pixmap(Picture::TileWall, {49, 49}, 2.0);
  store.pixmap(Picture::TileWall, {50, 49}, 1.0);
  store.pixmap(Picture::TileWallRoundTL, {49, 49}, 1.0);
  EXPECT_EQ(store.rendered(), 4);
  // A size with no area yields a null pixmap.
  EXPECT_TRUE(store.pixmap(Picture::TileWall, QSize(0, 49)).isNull());
}

TEST(Pictures, TheIconHasRenderingsForTheUsualSizes) {
  Pictures store;
  const QIcon icon = store.icon();
  ASSERT_FALSE(icon.isNull());
  for (int side : {16, 32, 48, 256}) {
    // A QIcon may return a smaller pixmap than the one asked for, so the width shows that this
    // size is really to be had. At side 16 more than 64 of the 256 pixels must be solid.
    const QImage img = icon.pixmap(side).toImage();
    EXPECT_EQ(img.width(), side);
    EXPECT_GT(opaquePixels(img), side * side / 4) << side;
  }
}

// Which corners of a stone piece are rounded: top-left, top-right, bottom-left,
// bottom-right.
struct Corners {
  Picture piece;
  bool tl, tr, bl, br;
};

// The flags follow the field order tl, tr, bl, br, so TLBL, rounded along its left side, reads
// true, false, true, false. Both stone tests run over this table; a new piece needs a row here to
// be covered.
const Corners kStonePieces[] = {
    {Picture::TileWall, false, false, false, false},
    {Picture::TileWallRoundAll, true, true, true, true},
    {Picture::TileWallRoundTL, true, false, false, false},
    {Picture::TileWallRoundTLTR, true, true, false, false},
    {Picture::TileWallRoundTR, false, true, false, false},
    {Picture::TileWallRoundTLBL, true, false, true, false},
    {Picture::TileWallRoundTRBR, false, true, false, true},
    {Picture::TileWallRoundBL, false, false, true, false},
    {Picture::TileWallRoundBLBR, false, false, true, true},
    {Picture::TileWallRoundBR, false, false, false, true},
};

TEST(Pictures, StonePiecesAreCutAwayOnlyAtTheirRoundedCorners) {
  Pictures store;
  for (const Corners& c : kStonePieces) {
    SCOPED_TRACE(roleName(c.piece).toStdString());
    for (qreal dpr : {1.0, 2.0}) {
      const QImage img = store.pixmap(c.piece, {49, 49}, dpr).toImage();
      // Taken from the image, not from the 49 asked for, since at ratio 2.0 the last column is 97.
      const int last = img.width() - 1;
      auto alpha = [&](int x, int y) { return qAlpha(img.pixel(x, y)); };
      // The corner pixel itself: see-through where rounded, solid stone where square.
      EXPECT_EQ(alpha(0, 0), c.tl ? 0 : 255);
      EXPECT_EQ(alpha(last, 0), c.tr ? 0 : 255);
      EXPECT_EQ(alpha(0, last), c.bl ? 0 : 255);
      EXPECT_EQ(alpha(last, last), c.br ? 0 : 255);
      // Inside the block it is all stone.
      EXPECT_EQ(alpha(img.width() / 2, img.height() / 2), 255);
      // At ratio 1.0 this is pixel (12, 12), on the diagonal from the top-left corner, so it also
      // limits how deep a rounding there may cut.
      EXPECT_EQ(alpha(img.width() / 4, img.height() / 4), 255);
    }
  }
}

TEST(Pictures, StonePiecesReachTheTileEdgesSoNeighboursJoin) {
  Pictures store;
  for (const Corners& c : kStonePieces) {
    SCOPED_TRACE(roleName(c.piece).toStdString());
    const QImage img = store.pixmap(c.piece, {49, 49}, 2.0).toImage();
    const int n = img.width(), last = n - 1;
    // A rounded corner takes at most a third of each edge beside it; the rest of the
    // edge must be fully opaque, or the map's background would show as a seam.
    const int corner = n / 3;
    std::vector<std::string> gaps;
    // Skips the stretch beside a rounded corner and notes any other edge pixel that is not solid.
    // With n = 98, corner is 32 and last is 97: a cut start skips 0 to 31 and a cut end skips 66
    // to 97, the same length at both ends.
    auto probe = [&](const char* edge, int i, int x, int y, bool cutStart, bool cutEnd) {
      if ((i < corner && cutStart) || (i > last - corner && cutEnd)) return;
      if (qAlpha(img.pixel(x, y)) != 255) gaps.push_back(std::string(edge) + " " + std::to_string(i));
    };
    for (int i = 0; i < n; ++i) {
      // Top and bottom are walked left to right, the sides top to bottom; the two flags must name
      // the corners in that same order.
      probe("top", i, i, 0, c.tl, c.tr);
      probe("bottom", i, i, last, c.bl, c.br);
      probe("left", i, 0, i, c.tl, c.bl);
      probe("right", i, last, i, c.tr, c.br);
    }
    // front() needs a non-empty list. It is only evaluated when the expectation fails, as gtest
    // skips the streamed message otherwise.
    EXPECT_TRUE(gaps.empty()) << gaps.size() << " see-through edge pixels, first: " << gaps.front();
  }
}

// The tiles that stand for ground fill their cell, and their rim matches the
// background the map window shows around them, so no square shows.
TEST(Pictures, GroundTilesFillTheCellAndBlendWithTheBackground) {
  const QColor grass(0, 128, 0), dark(0, 0, 0);
  const struct {
    Picture tile;
    QColor ground;
  } cases[] = {
      {Picture::TileGrass, grass}, {Picture::TileTown, grass}, {Picture::TileMinesEntrance, grass},
      {Picture::TileBlack, dark},  {Picture::TileWayUp, dark}, {Picture::TileStairsDown, dark},
      {Picture::TileLair, dark},
  };
  Pictures store;
  for (const auto& c : cases) {
    SCOPED_TRACE(roleName(c.tile).toStdString());
    const QImage img = store.pixmap(c.tile, {49, 49}, 1.0).toImage();
    EXPECT_EQ(opaquePixels(img), img.width() * img.height());
    double r = 0, g = 0, b = 0;
    int n = 0;
    // One index serves all four edges, which works because the tile is square. It takes 4 * 49 =
    // 196 samples, with each corner pixel counted twice.
    for (int i = 0; i < img.width(); ++i) {
      for (QPoint pt :
           {QPoint(i, 0), QPoint(i, img.height() - 1), QPoint(0, i), QPoint(img.width() - 1, i)}) {
        const QColor px = img.pixelColor(pt);
        r += px.red();
        g += px.green();
        b += px.blue();
        ++n;
      }
    }
    // The mean of the rim is compared, not each pixel, so a little texture is allowed: for grass
    // the green mean may lie from 104 to 152.
    EXPECT_NEAR(r / n, c.ground.red(), 24);
    EXPECT_NEAR(g / n, c.ground.green(), 24);
    EXPECT_NEAR(b / n, c.ground.blue(), 24);
  }
}

TEST(Pictures, TableIndicesMapToTheirRoles) {
  // Ground is the one sight here without a picture, hence the optional.
  const std::pair<Sight, std::optional<Picture>> tiles[] = {
      {Sight::Ground, std::nullopt},
      {Sight::Wall, Picture::TileWall},
      {Sight::WallRoundAll, Picture::TileWallRoundAll},
      {Sight::WallRoundTL, Picture::TileWallRoundTL},
      {Sight::WallRoundTLTR, Picture::TileWallRoundTLTR},
      {Sight::WallRoundTR, Picture::TileWallRoundTR},
      {Sight::WallRoundTLBL, Picture::TileWallRoundTLBL},
      {Sight::WallRoundTRBR, Picture::TileWallRoundTRBR},
      {Sight::WallRoundBL, Picture::TileWallRoundBL},
      {Sight::WallRoundBLBR, Picture::TileWallRoundBLBR},
      {Sight::WallRoundBR, Picture::TileWallRoundBR},
      {Sight::Town, Picture::TileTown},
      {Sight::MinesEntrance, Picture::TileMinesEntrance},
      {Sight::WayUp, Picture::TileWayUp},
      {Sight::StairsDown, Picture::TileStairsDown},
      {Sight::Lair, Picture::TileLair},
  };
  // Compares the number of rows with the value of Lair plus one, so it relies on Lair being the
  // last sight.
  static_assert(std::size(tiles) == static_cast<std::size_t>(Sight::Lair) + 1, "a row for every sight");
  for (const auto& [sight, picture] : tiles)
    EXPECT_EQ(tilePicture(sight), picture) << static_cast<int>(sight);

  // The order matters: a picture's position here is the index battlePicture() must map to it.
  const Picture battles[] = {Picture::BattleKnights, Picture::BattleSnake, Picture::BattleSkeleton,
                             Picture::BattleDragon};
  static_assert(std::size(battles) == kBattlePictureCount);
  for (int i = 0; i < kBattlePictureCount; ++i) EXPECT_EQ(battlePicture(i), battles[i]) << i;

  // Just below the range, just past its end, and well beyond it: an index outside gives no
  // picture.
  for (int outside : {-1, kBattlePictureCount, 17})
    EXPECT_EQ(battlePicture(outside), std::nullopt) << outside;
}

}  // namespace
}  // namespace ef
