// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything modal the game asks of the desktop, behind one interface: the game uses
// QtDialogs, tests use ScriptedDialogs.

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace ef {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// The title of a message box that has none of its own: kAppTitle in English,
// apptitle() in the player's language.
inline constexpr const char* kAppTitleText = QT_TRANSLATE_NOOP("ef::Dialogs", "Emberfall");
inline const QString kAppTitle = QString::fromLatin1(kAppTitleText);
inline QString apptitle() { return QCoreApplication::translate("ef::Dialogs", kAppTitleText); }

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box; an empty title shows the application title.
  virtual Answer message(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok) = 0;
  // A modal text prompt; cancelling gives the empty string.
  virtual QString prompt(const QString& text, const QString& title, const QString& initial = {}) = 0;
  // File dialogs. `filter` is written as description|pattern pairs separated by "|"
  // ("Saved games (*.efs)|*.efs"). Empty when cancelled.
  virtual std::optional<QString> openFile(const QString& filter) = 0;
  virtual std::optional<QString> saveFile(const QString& filter) = 0;
  // Ends the program at once with the given exit status.
  virtual void quit(int status = 0) = 0;

  bool askYesNo(const QString& text, const QString& title) {
    return message(text, title, Buttons::YesNo) == Answer::Yes;
  }
};

}  // namespace ef
