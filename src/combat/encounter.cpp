// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/encounter.h"

namespace ef {

namespace {

// The dragon's name in the two forms a move-list line puts a monster's in.
[[maybe_unused]] constexpr MarkedText kDragonForms[] = {
    QT_TRANSLATE_NOOP3("ef::monster", "Dragon", "subject"),
    QT_TRANSLATE_NOOP3("ef::monster", "Dragon", "object")};

}  // namespace

int16 ratinglimit(int16 cavelevel) {
  switch (cavelevel) {
    case 0:
      return 150;
    case 1:
      return 500;
    case 2:
      return 650;
    case 3:
      return 800;
    case 4:
      return 1900;
    default:
      return 3000;
  }
}

void pickmonster(GameState& s, RandomSource& rng) {
  const int16 limit = ratinglimit(s.cavelevel);
  int count = 0;
  for (const MonsterRecord& m : s.monsters) count += m.rating != 0 && m.rating <= limit;
  int pick = 0;
  if (count == 0) {
    s.monsterindex = 0;
  } else {
    pick = static_cast<int>(Int(static_cast<double>(rng.draw()) * count)) + 1;
  }
  // The walk counts the empty slots as well; they all come after the filled ones, so
  // the pick lands on a filled slot first.
  for (int i = 0; i < kMonsterCapacity; ++i) {
    if (s.monsters[static_cast<std::size_t>(i)].rating <= limit) --pick;
    if (pick == 0) {
      s.monsterindex = static_cast<int16>(i);
      return;
    }
  }
}

namespace {

int16 spread(int16 level, int16 above, double divisor, int16 base, float r, double width) {
  const double factor = static_cast<double>(add16(level, above)) / divisor;
  return toInt16(nearest(factor * base + static_cast<double>(r) * base / width));
}

const MonsterRecord& chosen(const GameState& s) {
  const int i = s.monsterindex >= 0 && s.monsterindex < kMonsterCapacity ? s.monsterindex : 0;
  return s.monsters[static_cast<std::size_t>(i)];
}

}  // namespace

void scalemonster(GameState& s, RandomSource& rng) {
  const MonsterRecord& m = chosen(s);
  const int16 level = s.cavelevel;
  s.monsterhp = spread(level, 7, 8, m.hp, rng.draw(), 4);
  s.monsterattack = spread(level, 3, 4, m.attack, rng.draw(), 2);
  s.monsterdefense = spread(level, 3, 4, m.defense, rng.draw(), 2);
  s.monstermaxhp = s.monsterhp;
}

Encounter newencounter(GameState& s, RandomSource& rng) {
  pickmonster(s, rng);
  scalemonster(s, rng);
  const MonsterRecord& m = chosen(s);
  Encounter e{&m, std::nullopt};
  if (s.location == Location::Caves) {
    e.ground = Ground::Mines;
  } else if (s.location == Location::Fields) {
    e.ground = Ground::Fields;
  }
  return e;
}

}  // namespace ef
