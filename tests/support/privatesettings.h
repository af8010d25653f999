// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A test program never reads or writes the player's own settings
// (~/.config/Emberfall): it keeps them in a folder of its own, gone when it ends.
// Made before the application, so that every QSettings of the process finds it.

#include <QFile>
#include <QTemporaryDir>

namespace ef::test {

class PrivateSettings {
 public:
  PrivateSettings() {
    if (dir_.isValid()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace ef::test
