// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real sound output lives in a module of its own (emberfall-sound.so, with Qt
// Multimedia behind it), loaded a moment after the first window is up, so that
// starting the game costs neither the library nor decoding the sounds. Until then,
// and for good when the module or the sound server is missing, the game is silent.

#include <QLibrary>
#include <memory>

#include "ui/Sounds.h"

namespace ef {

class LateSounds {
 public:
  explicit LateSounds(Sounds& sounds) : sounds_(sounds) {}
  LateSounds(const LateSounds&) = delete;
  LateSounds& operator=(const LateSounds&) = delete;
  ~LateSounds();

  // Loads the module once the event loop has run for `delayms`.
  void loadlater(int delayms);
  // Loads it now; false when it could not be (one line on standard error says why).
  bool load();

 private:
  Sounds& sounds_;
  QLibrary library_;
  std::unique_ptr<Sounds::Output> output_;
};

// The name of the function the module exports: Sounds::Output* (*)().
inline constexpr const char* kSoundEntry = "emberfall_sound_output";

}  // namespace ef
