// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one context of a run: the game state, the random source, the dialogs in use,
// the pictures and the screens. Each screen is created on first use (its load
// handler runs then, once) and the same instance is returned afterwards. A screen
// reaches another only through the navigator (`nav`), and follows what another did
// through the listeners (`changed`).

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "core/gamestate.h"
#include "core/random.h"
#include "core/status.h"
#include "play/engine.h"
#include "ui/Dialogs.h"
#include "ui/Navigator.h"
#include "ui/Pictures.h"
#include "ui/Sounds.h"
#include "ui/Speech.h"

namespace ef {

// What one screen did that others follow.
namespace change {
// A status refresh ran: the panel, the guild's points, the healer's price, and the
// death screen when it found the hero dead.
struct Status {
  const StatusRefresh& refresh;
};
// The backpack or what the hero wears may have changed: its lists, the blacksmith's
// Sell list.
struct Backpack {};
// A new hero: he has seen nothing of the mines.
struct NewHero {};
// A game was loaded: the map as at the town's gate, nothing of the mines seen.
struct Loaded {};
// A fight begins with this monster; the dragon's dice are rolled already.
struct FightBegun {
  const play::FightStarted& fight;
  bool dragon;
};
// The fight is set up: the Use screen is made ready for it, though it stays hidden.
struct FightReady {};
// What a skill or an item used in the fight did, with `acted` when it took the turn
// of a skill (the next Attack is said then).
struct Fought {
  const play::Outcome& outcome;
  bool saynextattack;
};
}  // namespace change

using Change = std::variant<change::Status, change::Backpack, change::NewHero, change::Loaded,
                            change::FightBegun, change::FightReady, change::Fought>;

// A list of listeners, each owned by a window (or any object): one destroyed first is
// no longer called. They are called in the order they were added; one added while a
// change is told hears only the next.
class Listeners {
 public:
  template <class Event, class Handler>
  void on(const QObject* owner, Handler handler) {
    list_.push_back({owner, [h = std::move(handler)](const Change& c) {
                       if (const auto* e = std::get_if<Event>(&c)) h(*e);
                     }});
  }
  void notify(const Change& change);
  std::size_t size() const { return list_.size(); }

 private:
  struct Listener {
    QPointer<const QObject> owner;
    std::function<void(const Change&)> call;
  };
  std::vector<Listener> list_;
  int telling_ = 0;
};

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
  // Which window comes up; its screens are added by registerscreens (app/screens.h).
  Navigator nav{*this};
  // What the screens follow.
  Listeners changed;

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
  std::vector<std::pair<std::type_index, std::unique_ptr<QWidget>>> screens_;
};

// The backpack's lists follow what it holds (the backpack made first if need be).
void refreshbackpack(Game& game);

// The status refresh (statusrefresh) and the screens' answer to it: the panel, the
// guild's skill points and the healer's price redrawn for a living hero, the death
// screen alone for a dead one.
void refreshstatus(Game& game);
// The screens' answer to a status refresh already run (by the engine).
void showrefresh(Game& game, const StatusRefresh& refreshed);
// ... and the one of an engine's outcome, if it ran one.
void showrefresh(Game& game, const play::Outcome& outcome);
// `killed`: what the action did killed the hero (a blow, the wire), and the death
// screen waits until what it said has been heard in the window he fell in.
void showrefresh(Game& game, const StatusRefresh& refreshed, bool killed);

}  // namespace ef
