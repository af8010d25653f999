// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character/newhero.h"

#include "character/backpack.h"
#include "core/dice.h"

namespace ef {

HeroRoll rollhero(RandomSource& rng) {
  HeroRoll r;
  r.hp = rolldice(rng, 7, 3, 1);
  r.ep = rolldice(rng, 7, 3, 1);
  r.attack = rolldice(rng, 6, 2, 1);
  r.defense = rolldice(rng, 6, 2, 1);
  r.gold = rolldice(rng, 3, 5, 1);
  return r;
}

std::string heronamefrom(std::string_view typed) {
  std::string name;
  name.reserve(typed.size());
  bool gap = false;
  for (const char ch : typed) {
    // Below the blank every character is one byte in UTF-8, never part of another.
    if (static_cast<unsigned char>(ch) < 0x20) {
      gap = !name.empty();
      continue;
    }
    if (gap) name += ' ';
    gap = false;
    name += ch;
  }
  return name;
}

void startnewhero(GameState& s, const std::string& name, const HeroRoll& roll) {
  s.heroname = name;
  s.maxhp = roll.hp;
  s.hp = roll.hp;
  s.maxep = roll.ep;
  s.ep = roll.ep;
  s.attack = roll.attack;
  s.defense = roll.defense;
  s.gold = roll.gold;

  s.backpack = {};
  s.backpack[0] = "Rusty Knife";
  s.backpack[1] = "Leather Breastplate";
  for (int part = 0; part < kBodyParts; ++part) bodypart(s, part)->clear();

  s.poundlevel = 1;
  s.stunlevel = 0;
  s.berserklevel = 0;
  s.doublehitlevel = 0;
  s.smitelevel = 0;
  s.bandagelevel = 0;

  s.experience = 0;
  s.level = 0;
  s.nextlevel = 100;
}

}  // namespace ef
