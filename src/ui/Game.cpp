// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Game.h"

#include "ui/Looks.h"

namespace ef {

Game::Game(Dialogs& d, RandomSource& r) : dialogs(d), rng(r) { installLooks(); }

Game::~Game() {
  // The newest screens first: a screen may refer to those created before it.
  while (!screens_.empty()) screens_.pop_back();
}

}  // namespace ef
