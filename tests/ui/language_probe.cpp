// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts as the game starts its language, and prints the language it speaks.

#include <QCoreApplication>
#include <QTextStream>

#include "ui/Language.h"

int main(int argc, char* argv[]) {
  const QCoreApplication app(argc, argv);
  const ef::Language language(ef::Language::atStart());
  QTextStream(stdout) << language.name() << '\n';
  return 0;
}
