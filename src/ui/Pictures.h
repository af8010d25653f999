// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every picture of the game, by role. Pictures are drawn from SVG resources and
// cached per size and device pixel ratio, so a redraw of the same picture at the same
// size renders nothing.

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "world/view.h"

class QSvgRenderer;

namespace ef {

enum class Picture {
  // Map tiles, in the order of the map window's picture table (storagepix 0..16).
  TileGrass,
  TileWall,
  TileBlack,
  TileTown,
  TileMinesEntrance,
  TileWayUp,
  TileStairsDown,
  TileLair,
  TileWallRoundAll,
  TileWallRoundTL,
  TileWallRoundTLTR,
  TileWallRoundTR,
  TileWallRoundTLBL,
  TileWallRoundTRBR,
  TileWallRoundBL,
  TileWallRoundBLBR,
  TileWallRoundBR,
  // The hero over the middle cell, and the big door beside the direction pad.
  Hero,
  CaveDoor,
  // Battle pictures, in the order of the battle screen's table (battlepix 0..3).
  BattleKnights,
  BattleSnake,
  BattleSkeleton,
  BattleDragon,
  // The pictures of single screens.
  Backpack,
  Sword,
  Cross,
  Sage,
  Skull,
  EntranceDragon,
  Icon,
};

inline constexpr int kPictureCount = static_cast<int>(Picture::Icon) + 1;
inline constexpr int kTileCount = 17;
inline constexpr int kBattlePictureCount = 4;

// The picture of what a map cell shows; none for open ground, which the window's
// background shows.
std::optional<Picture> tilePicture(Sight sight);
// battlepix(i), the battle picture a monster's record names; nothing outside the table.
std::optional<Picture> battlePicture(int index);

// What the picture shows, for screen readers ("Backpack", "Wall", "Town gate").
QString accessibleName(Picture p);
// A short, stable name for files and the contact sheet ("tile-wall", "backpack").
QString roleName(Picture p);
// The resource the picture is drawn from.
QString resourcePath(Picture p);
// The picture's own proportions (width / height), to lay it out without rendering.
QSize naturalSize(Picture p);

class Pictures {
 public:
  Pictures();
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // The picture at `size` logical pixels for a screen of pixel ratio `dpr`.
  QPixmap pixmap(Picture p, QSize size, qreal dpr = 1.0);
  // The game's icon, for window icons and the about box. It renders each size only
  // when a size is asked for, through the same cache.
  QIcon icon();
  // How many renderings the cache holds (each size and ratio once).
  int rendered() const { return static_cast<int>(cache_.size()); }

 private:
  QPixmap render(Picture p, QSize size, qreal dpr);

  struct Key {
    int picture;
    int width;
    int height;
    int dprPercent;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& k, size_t seed) noexcept {
    return qHashMulti(seed, k.picture, k.width, k.height, k.dprPercent);
  }
  QHash<Key, QPixmap> cache_;
  // Each drawing is read once, when it is first rendered.
  std::array<std::unique_ptr<QSvgRenderer>, kPictureCount> renderers_;
  std::optional<QIcon> icon_;
};

}  // namespace ef
