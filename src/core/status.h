// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The numbers behind the status panel: equipment bonuses, the panel's texts and bar
// widths, the level-up and the healer's price.

#include <string>

#include "core/gamestate.h"
#include "core/random.h"
#include "core/wording.h"

namespace ef {

inline constexpr double kFullBarTwips = 1500;

// weaponbonus and armorbonus from the catalogue powers of what is worn.
void computebonuses(GameState& s);

// What the status panel shows for a living hero.
struct StatusPanelText {
  Wording caption;     // "<name>'s Status"
  double hpwidth = 0;  // green bar widths in twips
  double epwidth = 0;
  std::string hp;  // "12/20"
  std::string ep;
  std::string attack;      // attack + weaponbonus + berserkbonus
  std::string defense;     // defense + armorbonus + berserkbonus
  std::string experience;  // "experience/nextlevel"
  std::string level;
  std::string gold;
  std::string skillpoints;
};
StatusPanelText statuspaneltext(const GameState& s);

// The defense the panel shows (as of the last refresh): defense + armorbonus +
// berserkbonus. The barbed wire reads it.
int16 showndefense(const GameState& s);

// value / max of the full bar. Not clamped above; a negative, undefined or
// non-finite width (a damaged maximum of 0 or below) shows as an empty bar.
double barwidth(int16 value, int16 max);

// One level gained when nextlevel has fallen below 0; returns whether it happened.
bool levelup(GameState& s, RandomSource& rng);

// Price of a full heal: (maxhp - hp) * 0.3 + 1, rounded half to even.
int16 healprice(int16 maxhp, int16 hp);
Wording healcaption(int16 price);  // "Heal($4)"
// The status panel's caption for the hero of that name: "Brom's Status".
Wording statuscaption(const std::string& heroname);

// What one status refresh did. The words the screens show for it come from the
// state it leaves: statuspaneltext for a living hero's panel and the guild's
// points, healcaption for the healer (the simulator needs none of them).
struct StatusRefresh {
  bool levelled = false;  // one level gained
  // What the level gained added: the new level, and the rises it drew.
  struct Gain {
    int16 level = 0;
    int16 maxhp = 0;
    int16 maxep = 0;
    int16 attack = 0;
    int16 defense = 0;
    int16 skillpoints = 0;
  } gained;
  bool died = false;  // the hero is dead: location is now Location::Death
  int16 healprice = 0;
};

// The status refresh, run by every handler once its changes are made: the
// equipment bonuses, at most one level gained, the death check and the heal price.
StatusRefresh statusrefresh(GameState& s, RandomSource& rng);

}  // namespace ef
