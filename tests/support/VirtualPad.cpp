// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/VirtualPad.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

namespace ef::test {

// Gives a test a joystick it can work by code, so that the game's Controller can be tried without
// hardware. The constructor starts SDL's joystick subsystem, attaches a virtual pad, opens it and
// settles once. From then on set and stick write the new state to SDL and call settle, which polls
// the Controller and runs the event loop, so a test can check the outcome on its next line.
// setUnread and unplug stop short of that and leave the change for a later poll.
VirtualPad::VirtualPad(Controller& controller) : controller_(controller) {
  EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Emberfall test pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  EXPECT_GE(device, 0) << SDL_GetError();
  joystick_ = SDL_JoystickOpen(device);
  EXPECT_NE(joystick_, nullptr) << SDL_GetError();
  settle(controller_);
}

VirtualPad::~VirtualPad() {
  unplug();
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualPad::unplug() {
  // Lets the destructor call this again after a test has already unplugged the pad.
  if (!joystick_) return;
  // The id has to be read before the close, which ends the use of the handle. Device indices can
  // shift as joysticks come and go, so the loop below looks for the pad by this id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
  }
}

void VirtualPad::set(int button, bool down) {
  ASSERT_NE(joystick_, nullptr);
  SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  settle(controller_);
}

void VirtualPad::press(int button) {
  hold(button);
  let(button);
}

void VirtualPad::hold(int button) { set(button, true); }

void VirtualPad::let(int button) { set(button, false); }

void VirtualPad::holdUnread(int button) { setUnread(button, true); }

void VirtualPad::setUnread(int button, bool down) {
  ASSERT_NE(joystick_, nullptr);
  SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void VirtualPad::stick(int x, int y) {
  ASSERT_NE(joystick_, nullptr);
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
  settle(controller_);
}

void settle(Controller& controller) {
  controller.poll();
  // The keys, then what their handlers left for the event loop (a window handing
  // the keyboard back).
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace ef::test
