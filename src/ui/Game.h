// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one context of a run: the game state, the random source, the dialogs in use,
// the pictures and the screens. Each screen is created on first use (its load
// handler runs then, once) and the same instance is returned afterwards.

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/gamestate.h"
#include "core/random.h"
#include "play/engine.h"
#include "ui/Dialogs.h"
#include "ui/Pictures.h"
#include "ui/Screen.h"
#include "ui/Sounds.h"
#include "ui/Speech.h"

namespace ef {

class Game {
 public:
  // Gives the application the game's looks (ui/Looks.h) before the first screen.
  Game(Dialogs& d, RandomSource& r);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  GameState state;
  Dialogs& dialogs;
  RandomSource& rng;
  // Every player action of the map and the fight, acting on `state`.
  play::Engine engine{state, rng};
  Pictures pictures;
  // What the player hears of each action, through the screen reader.
  Speech speech;
  // What the player hears besides: the effects, the landmarks and the ambience.
  Sounds sounds;

  template <class T>
  T& screen() {
    if (T* s = existing<T>()) return *s;
    auto owned = std::make_unique<T>(*this);
    T& s = *owned;
    screens_.emplace_back(std::type_index(typeid(T)), std::move(owned));
    s.load();
    return s;
  }

  // The screen if it has been created, else nullptr (nothing is created).
  template <class T>
  T* existing() const {
    for (const auto& [type, s] : screens_) {
      if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
    }
    return nullptr;
  }

  // Hides a screen that exists; one never created is hidden already.
  template <class T>
  void hide() {
    if (T* s = existing<T>()) s->hide();
  }

  int screenCount() const { return static_cast<int>(screens_.size()); }

 private:
  std::vector<std::pair<std::type_index, std::unique_ptr<Screen>>> screens_;
};

}  // namespace ef
