// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What must hold after every player action, whatever the player did.

#include <string>

namespace ef {
class Game;
}

namespace ef::soak {

// The first invariant that does not hold, described for the report; empty when all
// hold. `damagedFile` says the state came from a file that may hold anything, so hit
// points above the maximum and item names no catalogue knows are the file's, not the
// game's.
std::string checkInvariants(Game& game, bool damagedFile);

}  // namespace ef::soak
