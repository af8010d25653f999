// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/action.h"

#include <string_view>

namespace ef::sim {

namespace {

// Turns an action into one short line of text for the step-by-step trace. The verb comes from a
// switch over the action's kind, and describe() then appends whichever of item, direction and
// skill apply, each after a blank. A kind outside the enumerators falls through to "?".
const char* kindname(Action::Kind k) {
  switch (k) {
    case Action::Kind::Buy:
      return "buy";
    case Action::Kind::Sell:
      return "sell";
    case Action::Kind::Wear:
      return "wear";
    case Action::Kind::Heal:
      return "heal";
    case Action::Kind::Donate:
      return "donate";
    case Action::Kind::Train:
      return "train";
    case Action::Kind::LeaveTown:
      return "leave town";
    case Action::Kind::EnterTown:
      return "enter town";
    case Action::Kind::Move:
      return "move";
    case Action::Kind::Caves:
      return "mines door or stairs down";
    case Action::Kind::ExitCaves:
      return "exit mines or climb up";
    case Action::Kind::EnterLair:
      return "enter the lair";
    case Action::Kind::AvoidLair:
      return "leave the lair alone";
    case Action::Kind::Attack:
      return "attack";
    case Action::Kind::Run:
      return "run";
    case Action::Kind::Skill:
      return "skill";
    case Action::Kind::UseItem:
      return "use";
  }
  return "?";
}

// Indexed by the numeric value of Direction, so the order here has to follow that enum.
const char* const kDirections[] = {"north", "east", "south", "west"};

}  // namespace

std::string describe(const Action& a) {
  // Appended piece by piece: no temporaries to concatenate.
  std::string text = kindname(a.kind);
  const auto add = [&text](std::string_view word) {
    text += ' ';
    text += word;
  };
  if (!a.item.empty()) add(a.item);
  // Direction has no "none" value to test and defaults to North, so the kind decides whether it is
  // shown.
  if (a.kind == Action::Kind::Move) add(kDirections[static_cast<int>(a.direction)]);
  // A Train or Skill action reads as its verb and then the skill's name from the skill table.
  if (a.skill != ef::Skill::None) add(skillrow(a.skill).name);
  return text;
}

}  // namespace ef::sim
