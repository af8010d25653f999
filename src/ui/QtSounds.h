// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real sound output, built into the module emberfall-sound.so. Every sound is
// decoded when the module loads; playing one only starts a voice of a small mixer.
// Every 10 ms the mixer fills what room one QAudioSink has (about 50 ms in all), so
// the game holds one stream to the sound server, written on the main thread,
// whatever plays at once, and a sound starts within a few tens of milliseconds. Any failure (no server, a
// server that goes away, a missing or damaged file) is said once on standard error and then the game plays on
// without that sound, or silently.

#include <QAudioSink>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "ui/Mixer.h"
#include "ui/Sounds.h"

namespace ef {

class QtSounds final : public QObject, public Sounds::Output {
 public:
  // Reads the sounds from `dir`, the module's own copies when it is empty.
  explicit QtSounds(const QString& dir = {});
  ~QtSounds() override;

  // Whether a sound server took the stream.
  bool playing() const { return sink_ != nullptr; }

  void start(Sound s, Pan pan, float gain) override;
  void loop(Ambience a, float gain) override;

 private:
  using Samples = Mixer::Samples;

  Samples read(const QString& dir, std::string_view file);
  void fail(const QString& why);
  void stopsink();
  void feed();

  std::array<Samples, kSoundCount> sounds_;
  std::array<Samples, kAmbienceCount> loops_;
  Mixer mixer_;
  bool warned_ = false;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* push_ = nullptr;  // the sink's own, written as it has room
  std::vector<std::int16_t> buffer_;
};

}  // namespace ef
