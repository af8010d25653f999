// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Game.h"

#include "ui/Looks.h"

namespace ef {

void Listeners::notify(const Change& change) {
  ++telling_;
  // By index, and each call copied: a listener may add another (a window it makes).
  const std::size_t count = list_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!list_[i].owner) continue;
    const auto call = list_[i].call;
    call(change);
  }
  if (--telling_ == 0) std::erase_if(list_, [](const Listener& l) { return l.owner.isNull(); });
}

Game::Game(Dialogs& d, RandomSource& r) : dialogs(d), rng(r) { installLooks(); }

Game::~Game() {
  // The newest screens first: a screen may refer to those created before it.
  while (!screens_.empty()) screens_.pop_back();
}

}  // namespace ef
