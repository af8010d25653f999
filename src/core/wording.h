// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a rule names a text the player reads: an English template with %1, %2 and %3,
// and the values that fill them. The template is marked for the translators where
// it is written, with QT_TRANSLATE_NOOP(context, "..."); a screen shows it in the
// player's language (ui/Names.h, shown()), while the tests and the simulator read it
// in English (english()). So the words a rule's event becomes live in one table per
// subsystem, and no sentence is glued together in an order only English has.
// A template that counts something ("%n pieces of gold") has %n, is marked with
// QT_TRANSLATE_N_NOOP, and the number it counts picks the plural form of each
// language's translation.

#include <array>
#include <cstdint>
#include <string>

#include "core/translatable.h"

namespace ef {

// What fills a placeholder. Item and monster names are keys and stay English in the
// state and the saved game; only the screens show them in the player's language,
// a monster in the form the sentence needs (languages with articles and cases tell
// "the ant hits you" from "you hit the ant").
// ItemObject is an item inside a sentence ("You toss a poison bomb"). A Phrase is a
// text of the wording's own context, marked for the translators where it is written,
// and shown translated.
enum class Fill : std::uint8_t {
  Text,
  Number,
  Item,
  ItemObject,
  Monster,
  MonsterSubject,
  MonsterObject,
  Phrase
};

struct Wording {
  struct Value {
    Fill kind = Fill::Text;
    std::string text;
  };

  const char* context = "";
  const char* source = "";  // the English template
  std::array<Value, 3> values{};
  int count = 0;
  // The number %n counts; -1 when the template counts nothing.
  long counted = -1;

  Wording() = default;
  Wording(const char* ctx, const char* text) : context(ctx), source(text) {}
  // The next placeholder's value.
  Wording& with(Fill kind, std::string text);
  Wording& with(long number);
  // The number %n stands for, which also chooses the form of the words it counts
  // ("1 Goldstück", "2 Goldstücke"); English reads the template as it is.
  Wording& counting(long number);
};

// The template with each %N and %n replaced by its value as it stands (English names).
std::string english(const Wording& w);

}  // namespace ef
