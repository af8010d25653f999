// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules' tests, with an overflowing event list failing the test.

#include <gtest/gtest.h>

#include "support/overflow.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ef::test::failonoverflow();
  return RUN_ALL_TESTS();
}
