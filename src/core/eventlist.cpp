// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/eventlist.h"

#include <atomic>

namespace ef {

namespace {

// The simulator plays games on many threads at once.
std::atomic<EventListOverflow> handler{nullptr};

}  // namespace

EventListOverflow setoverflowhandler(EventListOverflow h) { return handler.exchange(h); }

void eventlistoverflowed(std::size_t capacity) {
  if (const EventListOverflow h = handler.load()) h(capacity);
}

}  // namespace ef
