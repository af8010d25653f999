// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Navigator.h"

#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace ef {

void Navigator::add(View view, Maker maker) { makers_[static_cast<std::size_t>(view)] = std::move(maker); }

const Navigator::Maker& Navigator::maker(View view) const {
  const Maker& m = makers_[static_cast<std::size_t>(view)];
  if (!m.make) {
    // A game whose screens were never registered cannot go on.
    std::fprintf(stderr, "emberfall: no screen registered for window %d\n", static_cast<int>(view));
    std::abort();
  }
  return m;
}

Screen& Navigator::screen(View view) { return maker(view).make(game_); }

Screen* Navigator::existing(View view) const { return maker(view).existing(game_); }

void Navigator::show(View view) { maker(view).show(game_); }

void Navigator::hide(View view) { maker(view).hide(game_); }

void Navigator::hideplay() {
  // In the order they were made; copied, as a window hidden may make another.
  const std::vector<Enrolled> all = enrolled_;
  for (const Enrolled& e : all) {
    if (e.role == Role::Play && e.screen) e.screen->hide();
  }
}

void Navigator::enrol(QWidget& screen, Role role) {
  std::erase_if(enrolled_, [](const Enrolled& e) { return e.screen.isNull(); });
  enrolled_.push_back({&screen, role});
}

}  // namespace ef
