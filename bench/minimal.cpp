// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: a Qt Widgets program that shows one window.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Minimal"));
  window.setWindowTitle(QStringLiteral("Minimal Qt window"));
  window.show();
  return QApplication::exec();
}
