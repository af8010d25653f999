// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LateSounds.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <cstdio>

namespace ef {

namespace {

// Beside the program in the build tree; installed, in the library folder beside the
// program's own.
QStringList places() {
  const QString here = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  const QString name = QStringLiteral("emberfall-sound.so");
  return {here + name, here + QStringLiteral(EMBERFALL_MODULE_DIR "/") + name};
}

}  // namespace

LateSounds::~LateSounds() {
  sounds_.setoutput(nullptr);
  output_.reset();
  // The module stays loaded: Qt Multimedia keeps threads of its own until the end.
}

void LateSounds::loadlater(int delayms) {
  QTimer::singleShot(delayms, QCoreApplication::instance(), [this] { load(); });
}

bool LateSounds::load() {
  if (output_) return true;
  for (const QString& path : places()) {
    if (!QFileInfo::exists(path)) continue;
    library_.setFileName(path);
    using Entry = Sounds::Output* (*)();
    const auto entry = reinterpret_cast<Entry>(library_.resolve(kSoundEntry));
    if (!entry) break;
    output_.reset(entry());
    if (!output_) return false;  // the module said why
    sounds_.setoutput(output_.get());
    return true;
  }
  std::fprintf(stderr, "emberfall: the sound module is missing; playing without sound\n");
  return false;
}

}  // namespace ef
