// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/wording.h"

#include <gtest/gtest.h>

#include "ui/Names.h"

namespace ef {
namespace {

// Untranslated, a screen reads what the tests and the simulator read, even where a
// value holds what looks like a placeholder (a hero named "%2" or "%n").
TEST(Shown, InEnglishIsTheEnglishWordingWhateverTheValuesHold) {
  const Wording cases[] = {
      Wording("ef::test", "%1's Status").with(Fill::Text, "Brom"),
      Wording("ef::test", "%1 hits you for %2").with(Fill::MonsterSubject, "Ant").with(3),
      Wording("ef::test", "%1 gives %2 to %3")
          .with(Fill::Text, "%2 and %3")
          .with(Fill::Item, "Dagger")
          .with(7),
      Wording("ef::test", "%2 before %1").with(Fill::Text, "%1").with(Fill::Text, "b"),
      Wording("ef::test", "You found %n pieces of gold!").counting(1),
      Wording("ef::test", "%1 finds %n gold").with(Fill::Text, "%n").counting(12),
  };
  for (const Wording& w : cases) EXPECT_EQ(shown(w).toStdString(), english(w)) << w.source;
}

}  // namespace
}  // namespace ef
