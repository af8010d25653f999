// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/wayfinding.h"

#include <cstdlib>
#include <iterator>

#include "world/map.h"

namespace ef {

namespace {

// Scans the current map's text for its doors and the lair and says where they lie from the hero.
// landmarks does the scan, and known and look both filter its result. look compares the 5 x 5 view
// with that of its previous call and records what it saw per mines level in seen_; known reads
// that record, so it learns nothing new unless look runs after a step. mapname and bearingwords
// put the results into translatable sentences.
constexpr const char* kContext = "ef::wayfinding";

// In the order of Landmark.
constexpr const char* kNames[] = {
    QT_TRANSLATE_NOOP("ef::wayfinding", "Town gate"),
    QT_TRANSLATE_NOOP("ef::wayfinding", "Mines entrance"),
    QT_TRANSLATE_NOOP("ef::wayfinding", "Way up"),
    QT_TRANSLATE_NOOP("ef::wayfinding", "Stairs down"),
    QT_TRANSLATE_NOOP("ef::wayfinding", "Dragon's lair"),
};
static_assert(std::size(kNames) == static_cast<std::size_t>(Landmark::Lair) + 1, "a name for every landmark");

constexpr const char* kFields = QT_TRANSLATE_NOOP("ef::wayfinding", "Fields.");
constexpr const char* kCaves = QT_TRANSLATE_NOOP("ef::wayfinding", "Caves, level %1.");
constexpr const char* kHere = QT_TRANSLATE_NOOP("ef::wayfinding", "%1, here.");
// One way only: by [north, south, east, west].
constexpr const char* kOneWay[] = {
    QT_TRANSLATE_NOOP("ef::wayfinding", "%1, %2 north."),
    QT_TRANSLATE_NOOP("ef::wayfinding", "%1, %2 south."),
    QT_TRANSLATE_NOOP("ef::wayfinding", "%1, %2 east."),
    QT_TRANSLATE_NOOP("ef::wayfinding", "%1, %2 west."),
};
// Both ways, north or south first: by [south][east].
constexpr const char* kTwoWays[2][2] = {
    {QT_TRANSLATE_NOOP("ef::wayfinding", "%1, %2 north, %3 west."),
     QT_TRANSLATE_NOOP("ef::wayfinding", "%1, %2 north, %3 east.")},
    {QT_TRANSLATE_NOOP("ef::wayfinding", "%1, %2 south, %3 west."),
     QT_TRANSLATE_NOOP("ef::wayfinding", "%1, %2 south, %3 east.")},
};

// The last landmark, Lair, is 1 << 4 = 16, so a byte holds them all.
constexpr std::uint8_t bit(Landmark m) { return static_cast<std::uint8_t>(1U << static_cast<unsigned>(m)); }

// The landmark a map character stands for.
bool landmarkof(char c, bool fields, Landmark& out) {
  switch (c) {
    case '2':
      out = fields ? Landmark::TownGate : Landmark::WayUp;
      return true;
    case '3':
      out = fields ? Landmark::MinesEntrance : Landmark::StairsDown;
      return true;
    case '5':
      if (fields) return false;  // the Key's place is found, not walked to
      out = Landmark::Lair;
      return true;
    default:
      return false;
  }
}

// Mines levels count from 1, which leaves 0 free for the fields.
int mapof(const GameState& s) { return infields(s) ? 0 : s.cavelevel; }

// The same reach as the cells of mapview, two in each direction.
bool inview(const Bearing& b) { return std::abs(b.dx) <= 2 && std::abs(b.dy) <= 2; }

}  // namespace

std::vector<Bearing> landmarks(const GameState& s) {
  const std::string& map = currentmap(s);
  const bool fields = infields(s);
  std::vector<Bearing> out;
  std::uint8_t found = 0;
  int row = 0;
  int offset = 0;
  for (const char c : map) {
    Landmark m{};
    // The first cell of each, as the hero is put on it.
    if (landmarkof(c, fields, m) && !(found & bit(m))) {
      found = static_cast<std::uint8_t>(found | bit(m));
      // Offset 0 of a row is its border, hence the - 1. A '3' at offset 4 of row 2, with the hero
      // at column 1, row 1, gives dx = 2 and dy = 1.
      out.push_back(
          {m, static_cast<int16>(offset - 1 - s.heropos[0]), static_cast<int16>(row - s.heropos[1])});
    }
    if (c == '/') {
      ++row;
      offset = 0;
    } else {
      ++offset;
    }
  }
  return out;
}

std::vector<Bearing> Wayfinding::known(const GameState& s) const {
  std::vector<Bearing> out;
  const int map = mapof(s);
  // True for levels 1 to 5, which have a slot in seen_. On any other map nothing is held back.
  const bool mines = map > 0 && map < static_cast<int>(seen_.size());
  for (const Bearing& b : landmarks(s)) {
    if (!mines || b.mark == Landmark::WayUp || (seen_[static_cast<std::size_t>(map)] & bit(b.mark)))
      out.push_back(b);
  }
  return out;
}

std::vector<Bearing> Wayfinding::look(const GameState& s) {
  const int map = mapof(s);
  // map_ starts at -1, so the first look of a game counts as an arrival.
  arrived_ = map != map_;
  // Without this, a way up in view on the old level would keep the new level's way up from being
  // told.
  if (arrived_) inview_ = 0;
  map_ = map;
  std::vector<Bearing> fresh;
  std::uint8_t now = 0;
  for (const Bearing& b : landmarks(s)) {
    if (!inview(b)) continue;
    // Marked before the test for standing on it, so a door under the hero counts as seen and is
    // not announced when he steps off.
    now = static_cast<std::uint8_t>(now | bit(b.mark));
    if (!(inview_ & bit(b.mark)) && (b.dx != 0 || b.dy != 0)) fresh.push_back(b);
  }
  // Replaced, not merged: a landmark that leaves the view is told again when it comes back.
  inview_ = now;
  if (map > 0 && map < static_cast<int>(seen_.size())) {
    auto& level = seen_[static_cast<std::size_t>(map)];
    level = static_cast<std::uint8_t>(level | now);
  }
  return fresh;
}

// Also puts map_ back to -1, so the next look reports an arrival even on the same map.
void Wayfinding::forget() { *this = Wayfinding(); }

Wording mapname(const GameState& s) {
  if (infields(s)) return Wording(kContext, kFields);
  return Wording(kContext, kCaves).with(s.cavelevel);
}

Wording bearingwords(const Bearing& b) {
  const char* name = kNames[static_cast<std::size_t>(b.mark)];
  const int across = std::abs(b.dx);
  const int along = std::abs(b.dy);
  if (across == 0 && along == 0) return Wording(kContext, kHere).with(Fill::Phrase, name);
  if (across == 0) return Wording(kContext, kOneWay[b.dy < 0 ? 0 : 1]).with(Fill::Phrase, name).with(along);
  if (along == 0) return Wording(kContext, kOneWay[b.dx > 0 ? 2 : 3]).with(Fill::Phrase, name).with(across);
  // The comparisons serve as indexes: dy = 1, dx = -3 picks [1][0], south and west, and fills in
  // 1, then 3. The north or south distance must go in first.
  return Wording(kContext, kTwoWays[b.dy > 0][b.dx > 0]).with(Fill::Phrase, name).with(along).with(across);
}

}  // namespace ef
