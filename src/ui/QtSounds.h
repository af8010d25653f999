// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real sound output, built into the module emberfall-sound.so. Every sound is
// decoded when the module loads; playing one only starts a voice of a small mixer
// that feeds one QAudioSink, so the game holds one stream to the sound server, on
// the main thread, whatever plays at once. Any failure (no server, a server that
// goes away, a missing or damaged file) is said once on standard error and then
// the game plays on without that sound, or silently.

#include <QAudioSink>
#include <QIODevice>
#include <QString>
#include <array>
#include <memory>

#include "ui/Mixer.h"
#include "ui/Sounds.h"

namespace ef {

class QtSounds final : public QIODevice, public Sounds::Output {
 public:
  // Reads the sounds from `dir`, the module's own copies when it is empty.
  explicit QtSounds(const QString& dir = {});
  ~QtSounds() override;

  // Whether a sound server took the stream.
  bool playing() const { return sink_ != nullptr; }

  void start(Sound s, Pan pan, float gain) override;
  void loop(Ambience a, float gain) override;

 protected:
  qint64 readData(char* data, qint64 maxlen) override;
  qint64 writeData(const char*, qint64) override { return -1; }
  qint64 bytesAvailable() const override;
  bool isSequential() const override { return true; }

 private:
  using Samples = Mixer::Samples;

  Samples read(const QString& dir, std::string_view file);
  void fail(const QString& why);
  void stopsink();

  std::array<Samples, kSoundCount> sounds_;
  std::array<Samples, kAmbienceCount> loops_;
  Mixer mixer_;
  bool warned_ = false;
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace ef
