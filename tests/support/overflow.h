// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// In the tests an event list that overflows fails the test that filled it, where the
// game would drop the extra events and go on.

#include <gtest/gtest.h>

#include "core/eventlist.h"

namespace ef::test {

inline void failonoverflow() {
  setoverflowhandler([](std::size_t capacity) {
    ADD_FAILURE() << "more events than an event list of " << capacity << " holds";
  });
}

}  // namespace ef::test
