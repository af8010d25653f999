// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hero most tests and benchmarks play, set in a state in one call.

#include "core/gamestate.h"

namespace ef::test {

// Brom: 20 hit points, 10 energy points, attack 6, defense 5, 100 experience to the
// next level. Only these fields change.
void samplehero(GameState& s);

}  // namespace ef::test
