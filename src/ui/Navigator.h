// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which window comes up. A screen asks for another by what it is for (a View), never
// by its class, so that no screen includes another's header: the screens' makers are
// added once, by registerscreens (app/screens.h), which main and the tests call and
// no screen includes. Each screen says when it is made whether it is a play screen,
// and the end of a game hides every play screen there is.

#include <QPointer>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

class QWidget;

namespace ef {

class Game;
class Screen;

// What a window is to the game: a play screen (the map, the fight and its Use window,
// the town and its shops, the status panel, the backpack) goes when the game ends.
enum class Role { Play, Other };

// A window and the way it comes up.
enum class View {
  Entrance,
  Creation,  // emptied for a new roll
  Story,     // the opening story from its first page
  Victory,   // the victory story from its first page
  Town,
  Blacksmith,
  Healer,
  Guild,  // its points and rows as the hero has them
  Fields,
  Gate,  // the map on the town's gate, nothing of the last walk shown
  Battle,
  Use,  // filled for the fight and brought forward
  Status,
  Backpack,  // brought forward beside the window the player is in
  Death,
  Won,  // the dragon is dead
  About,
};
inline constexpr std::size_t kViews = static_cast<std::size_t>(View::About) + 1;

class Navigator {
 public:
  // What the registry knows of a view's window, which this side of it does not.
  struct Maker {
    // The window, made (and loaded) on first use.
    std::function<Screen&(Game&)> make;
    // The window if it has been made, else nullptr.
    std::function<Screen*(const Game&)> existing;
    // Makes it if need be and brings it up the way the view says.
    std::function<void(Game&)> show;
    // Hides it if it exists.
    std::function<void(const Game&)> hide;
  };

  explicit Navigator(Game& game) : game_(game) {}

  void add(View view, Maker maker);

  // The window, made on first use; not shown.
  Screen& screen(View view);
  Screen* existing(View view) const;
  void show(View view);
  // Hides a window that exists; one never made is hidden already.
  void hide(View view);
  // The end of a game: every play screen that exists goes.
  void hideplay();

  // Run by every screen as it is made.
  void enrol(QWidget& screen, Role role);

 private:
  const Maker& maker(View view) const;

  Game& game_;
  std::array<Maker, kViews> makers_;
  struct Enrolled {
    QPointer<QWidget> screen;
    Role role;
  };
  std::vector<Enrolled> enrolled_;
};

}  // namespace ef
