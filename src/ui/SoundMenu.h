// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Sound menu of the windows with a menu bar, and the player's sound settings
// kept in the user's configuration folder (~/.config/Emberfall/Emberfall.conf)
// for the next start. Only a setting the player changed is written there.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/Sounds.h"

namespace ef {

struct SoundMenu {
  QMenu* menu;
  QAction* effects;
  QAction* ambience;
  QMenu* volume;
  QAction* soft;
  QAction* medium;
  QAction* loud;
};

// The menu shows the settings as they are each time it opens, since every window
// has one of its own.
SoundMenu addsoundmenu(Sounds& sounds, QMenuBar* bar);

// The settings as last saved; the defaults for what was never changed.
SoundSettings loadsoundsettings();
// Writes the settings that differ from `before`.
void savesoundsettings(const SoundSettings& before, const SoundSettings& now);

}  // namespace ef
