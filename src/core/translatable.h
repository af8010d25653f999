// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Marks a player's text in the rules, which know no Qt, for the translators:
// lupdate finds QT_TRANSLATE_NOOP("context", "text") by its name and files the text
// under that context, and the screen that shows the text translates it there with
// QCoreApplication::translate("context", text). The text itself stays English, so a
// rule, a test or a saved game never depends on the player's language. These are
// Qt's own definitions, word for word, so a file that sees both compiles cleanly.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
// A text that takes another translation where it is used in another sense: the
// disambiguation tells the two apart ("Ant" opening a sentence, "Ant" inside one).
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment) \
  { x, comment }
#endif

namespace ef {

// What QT_TRANSLATE_NOOP3 marks: the English text and its disambiguation.
struct MarkedText {
  const char* source;
  const char* comment;
};

}  // namespace ef
