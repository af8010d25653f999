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

void refreshbackpack(Game& game) {
  game.nav.screen(View::Backpack);
  game.changed.notify(change::Backpack{});
}

void refreshstatus(Game& game) { showrefresh(game, statusrefresh(game.state, game.rng)); }

void showrefresh(Game& game, const play::Outcome& outcome) {
  if (const auto* r = outcome.find<play::Refreshed>())
    showrefresh(game, r->status, outcome.has<play::Death>());
}

void showrefresh(Game& game, const StatusRefresh& refreshed, bool killed) {
  if (killed && refreshed.died) {
    // Unless the player has moved on meanwhile (a new game, a game loaded).
    game.speech.after([&game, refreshed] {
      if (game.engine.place() == play::Place::Died) showrefresh(game, refreshed);
    });
    return;
  }
  showrefresh(game, refreshed);
}

void showrefresh(Game& game, const StatusRefresh& refreshed) {
  if (refreshed.levelled) game.sounds.play(Sound::LevelUp);
  if (refreshed.died) {
    // The death screen stands alone: a dead hero walks, fights, shops and drinks
    // no more.
    game.nav.hideplay();
    game.nav.screen(View::Death);
  } else {
    game.nav.screen(View::Status);  // its first load refreshes too
    // The guild is created here at the latest, so its first visit shows the points.
    game.nav.screen(View::Guild);
  }
  // Created here at the latest, so the caption is current when the player arrives.
  game.nav.screen(View::Healer);
  game.changed.notify(change::Status{refreshed});
}

}  // namespace ef
