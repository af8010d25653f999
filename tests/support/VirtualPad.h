// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game controller for the tests: the controller library's virtual one, plugged
// in while the object lives, with buttons named as in the standard layout
// (SDL_CONTROLLER_BUTTON_A...). After each change the game's Controller polls and
// the keys it sent are handled, as they would be on the next turn of the event loop.

#include <SDL.h>

#include "ui/Controller.h"

namespace ef::test {

class VirtualPad {
 public:
  explicit VirtualPad(Controller& controller);
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  // Down and up again.
  void press(int button);
  void hold(int button);
  void let(int button);
  // Held down while nothing reads the pad, as while another program has the keyboard.
  void holdUnread(int button);
  // The left stick; down is positive.
  void stick(int x, int y);
  // Pulled out; the controller hears of it at its next poll.
  void unplug();
  // Its button set or let go without the controller reading it yet, from a timer
  // while a message box waits (the controller's own timer reads it there).
  void setUnread(int button, bool down);

 private:
  void set(int button, bool down);

  Controller& controller_;
  SDL_Joystick* joystick_ = nullptr;
};

// The controller's poll, and the keys it sent handled.
void settle(Controller& controller);

}  // namespace ef::test
