// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/QtSounds.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ef {

namespace {

constexpr int kRate = 22050;
constexpr int kChannels = 2;
constexpr qint64 kFrameBytes = qint64{kChannels} * 2;
// About 60 ms of sound asked for between a request and the speaker (the sink makes
// it 47).
constexpr qsizetype kBufferBytes = kRate / 16 * kFrameBytes;
// The mixer is asked for what the sink has room for, every 10 ms, at most 100 ms.
constexpr int kFeedMs = 10;
constexpr std::size_t kChunkFrames = kRate / 10;

std::uint32_t le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint32_t>(u[0]) | (static_cast<std::uint32_t>(u[1]) << 8u) |
         (static_cast<std::uint32_t>(u[2]) << 16u) | (static_cast<std::uint32_t>(u[3]) << 24u);
}
std::uint16_t le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(u[0] | (u[1] << 8u));
}

// The samples of a mono 16-bit wave file at the game's rate, as the generator
// writes them; empty when the file is anything else.
std::vector<std::int16_t> decode(const QByteArray& bytes) {
  const char* p = bytes.constData();
  const auto size = static_cast<std::size_t>(bytes.size());
  if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return {};
  bool format = false;
  for (std::size_t at = 12; at + 8 <= size;) {
    const std::uint32_t length = le32(p + at + 4);
    const char* body = p + at + 8;
    if (length > size - at - 8) return {};
    if (std::memcmp(p + at, "fmt ", 4) == 0) {
      if (length < 16) return {};
      format = le16(body) == 1 && le16(body + 2) == 1 && le32(body + 4) == kRate && le16(body + 14) == 16;
      if (!format) return {};
    } else if (std::memcmp(p + at, "data", 4) == 0) {
      if (!format || length < 2) return {};
      std::vector<std::int16_t> out(length / 2);
      for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::int16_t>(le16(body + 2 * i));
      return out;
    }
    at += 8 + length + (length & 1u);
  }
  return {};
}

// Qt Multimedia's own notes about the sound server (a stream that broke, a context
// that failed) would make a second and third line on standard error after ours.
QtMessageHandler passon = nullptr;

void quietmultimedia(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool multimedia = context.category && std::strncmp(context.category, "qt.multimedia", 13) == 0;
  if (type != QtFatalMsg && (multimedia || text.contains(QLatin1String("Stream error")) ||
                             text.contains(QLatin1String("PulseAudio")))) {
    return;
  }
  if (passon) passon(type, context, text);
}

}  // namespace

QtSounds::QtSounds(const QString& dir) {
  static const QtMessageHandler installed = passon = qInstallMessageHandler(quietmultimedia);
  (void)installed;
  for (int i = 0; i < kSoundCount; ++i) {
    sounds_[static_cast<std::size_t>(i)] = read(dir, soundfile(static_cast<Sound>(i)));
  }
  for (int i = 1; i < kAmbienceCount; ++i) {
    loops_[static_cast<std::size_t>(i)] = read(dir, ambiencefile(static_cast<Ambience>(i)));
  }
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) {
    fail(QStringLiteral("no sound device"));
    return;
  }
  QAudioFormat format;
  format.setSampleRate(kRate);
  format.setChannelCount(kChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->setBufferSize(kBufferBytes);
  connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State) {
    if (!sink_) return;
    const QAudio::Error e = sink_->error();
    if (e == QAudio::OpenError || e == QAudio::IOError || e == QAudio::FatalError) {
      fail(QStringLiteral("the sound server went away"));
      // Not from within the sink's own signal.
      QTimer::singleShot(0, this, [this] { stopsink(); });
    }
  });
  push_ = sink_->start();
  buffer_.resize(2 * kChunkFrames);
  auto* feeder = new QTimer(this);
  connect(feeder, &QTimer::timeout, this, [this] { feed(); });
  feeder->start(kFeedMs);
  feed();
  if (!push_ || sink_->error() != QAudio::NoError) {
    fail(QStringLiteral("the sound server refused the stream"));
    stopsink();
  }
}

QtSounds::~QtSounds() { stopsink(); }

void QtSounds::stopsink() {
  if (!sink_) return;
  push_ = nullptr;
  sink_->disconnect(this);
  sink_->stop();
  sink_.reset();
}

void QtSounds::fail(const QString& why) {
  if (warned_) return;
  warned_ = true;
  std::fprintf(stderr, "emberfall: %s; playing on without it\n", qPrintable(why));
}

QtSounds::Samples QtSounds::read(const QString& dir, std::string_view file) {
  const QString name = QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
  QFile f((dir.isEmpty() ? QStringLiteral(":/sounds") : dir) + QLatin1Char('/') + name);
  Samples s;
  if (f.open(QIODevice::ReadOnly)) s = decode(f.readAll());
  if (s.empty()) fail(QStringLiteral("the sound %1 is missing or damaged").arg(name));
  return s;
}

void QtSounds::start(Sound s, Pan pan, float gain) {
  if (sink_) mixer_.start(sounds_[static_cast<std::size_t>(s)], pan, gain);
}

void QtSounds::loop(Ambience a, float gain) { mixer_.loop(&loops_[static_cast<std::size_t>(a)], gain); }

void QtSounds::feed() {
  if (!sink_ || !push_) return;
  const auto room = static_cast<std::size_t>(sink_->bytesFree() / kFrameBytes);
  const std::size_t frames = std::min(room, kChunkFrames);
  if (frames == 0) return;
  mixer_.mix(buffer_.data(), frames);
  push_->write(reinterpret_cast<const char*>(buffer_.data()), static_cast<qint64>(frames) * kFrameBytes);
}

}  // namespace ef

// The module's one entry: the output, or nullptr when there is no sound to be had
// (standard error has said why). EMBERFALL_SOUNDS_DIR reads the sounds from a folder
// instead of the module's own copies.
extern "C" Q_DECL_EXPORT ef::Sounds::Output* emberfall_sound_output() {
  auto out = std::make_unique<ef::QtSounds>(qEnvironmentVariable("EMBERFALL_SOUNDS_DIR"));
  if (!out->playing()) return nullptr;
  return out.release();
}
