// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/samplehero.h"

namespace ef::test {

void samplehero(GameState& s) {
  s.heroname = "Brom";
  s.maxhp = s.hp = 20;
  s.maxep = s.ep = 10;
  s.attack = 6;
  s.defense = 5;
  s.nextlevel = 100;
}

}  // namespace ef::test
