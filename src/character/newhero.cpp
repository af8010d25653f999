// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character/newhero.h"

#include "character/backpack.h"
#include "combat/skills.h"
#include "core/dice.h"

namespace ef {

// Each call draws from the same generator in turn, so reordering these lines would give a seeded
// game another hero. The arguments are faces, dice and lowest face: 7, 3, 1 gives 3 to 21.
HeroRoll rollhero(RandomSource& rng) {
  HeroRoll r;
  r.hp = rolldice(rng, 7, 3, 1);
  r.ep = rolldice(rng, 7, 3, 1);
  r.attack = rolldice(rng, 6, 2, 1);
  r.defense = rolldice(rng, 6, 2, 1);
  r.gold = rolldice(rng, 3, 5, 1);
  return r;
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

  // Cleared first, so that Pound is the only skill with a level.
  s.skilllevels = {};
  skilllevel(s, Skill::Pound) = 1;

  s.experience = 0;
  s.level = 0;
  // Counts down: monsterdead takes each kill's experience off it.
  s.nextlevel = 100;
}

}  // namespace ef
