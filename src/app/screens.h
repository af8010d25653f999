// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one place that knows every screen's class: it tells the game's navigator how
// each window is made and brought up. Called by main and by the tests that make a
// game; no screen includes it.

namespace ef {

class Game;

void registerscreens(Game& game);

}  // namespace ef
