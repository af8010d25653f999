// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the town says, in one table: the messages of its shops and of the healer,
// and the game menu's questions, asked in the same words wherever the menu stands.
// The rules hand them to the screens as Wordings (say()); the screens show them in
// the player's language.

#include <array>

#include "core/translatable.h"
#include "core/wording.h"

namespace ef::texts {

inline constexpr const char* kTown = "ef::town";

// A message and its title.
struct Message {
  const char* text;
  const char* title;  // "" shows the application title
};

// Buying and selling.
inline constexpr Message kTooPoor = {
    QT_TRANSLATE_NOOP("ef::town", "You are too poor. Come back when you have more gold."),
    QT_TRANSLATE_NOOP("ef::town", "No Credit!")};
inline constexpr Message kBackpackFull = {QT_TRANSLATE_NOOP("ef::town", "Your backpack is full"), ""};
inline constexpr Message kPurseFull = {QT_TRANSLATE_NOOP("ef::town", "You cannot carry any more gold."),
                                       QT_TRANSLATE_NOOP("ef::town", "No Room!")};

// The healer: a heal beyond the purse, a donation beyond it, and the six blessings in
// the order of Blessing.
inline constexpr Message kHealTooDear = {
    QT_TRANSLATE_NOOP("ef::town", "Come back when you have money to give to the poor."),
    QT_TRANSLATE_NOOP("ef::town", "Help those in need")};
inline constexpr Message kDonationTooDear = {QT_TRANSLATE_NOOP("ef::town", "Not enough gold"),
                                             QT_TRANSLATE_NOOP("ef::town", "Not enough")};
inline constexpr std::array<Message, 6> kBlessed = {{
    {QT_TRANSLATE_NOOP("ef::town", "You feel more powerful"), QT_TRANSLATE_NOOP("ef::town", "HP")},
    {QT_TRANSLATE_NOOP("ef::town", "You feel more powerful"), QT_TRANSLATE_NOOP("ef::town", "EP")},
    {QT_TRANSLATE_NOOP("ef::town", "You feel stronger"), QT_TRANSLATE_NOOP("ef::town", "attack")},
    {QT_TRANSLATE_NOOP("ef::town", "You feel more agile"), QT_TRANSLATE_NOOP("ef::town", "defense")},
    {QT_TRANSLATE_NOOP("ef::town", "You feel more experienced"), QT_TRANSLATE_NOOP("ef::town", "experience")},
    {QT_TRANSLATE_NOOP("ef::town", "You feel more skillful"), QT_TRANSLATE_NOOP("ef::town", "skill")},
}};

// The game menu.
inline constexpr const char* kAreYouSure = QT_TRANSLATE_NOOP("ef::town", "Are you sure?");
inline constexpr const char* kNewGameQuestion =
    QT_TRANSLATE_NOOP("ef::town", "Are you sure you want to start a new game?");
inline constexpr const char* kExitQuestion = QT_TRANSLATE_NOOP("ef::town", "Are you sure you want to exit?");

inline Wording say(const char* text) { return Wording(kTown, text); }

}  // namespace ef::texts
