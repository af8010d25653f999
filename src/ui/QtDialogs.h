// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Dialogs.h"

namespace ef {

// The game's dialogs: Qt's message box, input dialog and file dialogs.
class QtDialogs : public Dialogs {
 public:
  Answer message(const QString& text, const QString& title, Buttons buttons) override;
  QString prompt(const QString& text, const QString& title, const QString& initial) override;
  std::optional<QString> openFile(const QString& filter) override;
  std::optional<QString> saveFile(const QString& filter) override;
  void quit(int status) override;

  // "Saved games (*.efs)|*.efs|All files (*.*)|*.*" as Qt writes it.
  static QString qtFilter(const QString& filter);
};

}  // namespace ef
