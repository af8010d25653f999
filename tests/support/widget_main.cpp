// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One QApplication for all widget tests, on the offscreen platform unless the
// caller chose another; an overflowing event list fails the test.

#include <gtest/gtest.h>

#include <QApplication>

#include "support/overflow.h"
#include "support/privatesettings.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const ef::test::PrivateSettings settings;
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  ef::test::failonoverflow();
  return RUN_ALL_TESTS();
}
