// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a simulated player plays: a strategy is a name and a small class that, given
// the game as the screens show it, chooses the next action. A new one is a class
// with next() and a line in allstrategies().

#include <memory>
#include <vector>

#include "play/engine.h"
#include "sim/action.h"

namespace ef::sim {

class Player {
 public:
  virtual ~Player() = default;
  virtual Action next(const play::Engine& game) = 0;
};

class Strategy {
 public:
  virtual ~Strategy() = default;
  virtual const char* name() const = 0;
  virtual const char* about() const = 0;
  // A fresh player for one game (a player may remember what it has seen).
  virtual std::unique_ptr<Player> start() const = 0;
};

const std::vector<const Strategy*>& allstrategies();
const Strategy* findstrategy(const std::string& name);

}  // namespace ef::sim
