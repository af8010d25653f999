// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Speech.h"

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <utility>

#include "ui/AccessibleInterfaces.h"

namespace ef {

namespace {

// A window that was asked to take the keyboard gets this long to come up before
// what is waiting is said anyway.
constexpr qint64 kPatienceMs = 1500;
constexpr int kRetryMs = 50;

}  // namespace

Speech::Speech() {
  clock_.start();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { flush(); });
  if (qApp) qApp->installEventFilter(this);
}

Speech::~Speech() = default;

void Speech::say(const QString& text) {
  say([text] { return text; });
}

void Speech::say(std::function<QString()> text) {
  if (pending_.empty()) pendingSince_ = now();
  pending_.push_back(std::move(text));
  schedule(0);
}

void Speech::after(std::function<void()> then) {
  if (pending_.empty() && after_.empty()) {
    then();
    return;
  }
  after_.push_back(std::move(then));
  schedule(0);
}

void Speech::expect(QWidget* window) {
  expected_ = window;
  expectedSince_ = now();
}

QWidget* Speech::expected() const { return expected_ && expected_->isVisible() ? expected_.data() : nullptr; }

void Speech::schedule(int ms) {
  if (!timer_.isActive() || timer_.remainingTime() > ms) timer_.start(ms);
}

bool Speech::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    if (watched == expected_) expected_ = nullptr;  // it has come up: the keyboard tells from now on
    if (!pending_.empty()) schedule(0);
  }
  return false;
}

void Speech::flush() {
  if (pending_.empty() && after_.empty()) return;
  // A message box, a file dialog or an open menu has the keyboard: the texts wait for
  // the window it gives the keyboard back to.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
    schedule(kRetryMs);
    return;
  }
  QWidget* active = QApplication::activeWindow();
  QWidget* coming = expected();
  const qint64 t = now();
  if (coming && active != coming && t - expectedSince_ < kPatienceMs) {
    schedule(kRetryMs);
    return;
  }
  QWidget* target = nullptr;
  if (active && active->isVisible() && Announcer::of(active)) {
    target = active;
  } else if (coming && Announcer::of(coming)) {
    target = coming;
  } else if (t - pendingSince_ < kPatienceMs) {
    schedule(kRetryMs);  // between two windows
    return;
  } else {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && Announcer::of(w)) target = w;
    }
  }
  QStringList texts;
  for (const auto& text : pending_) {
    const QString s = text();
    if (!s.isEmpty() && (texts.isEmpty() || texts.back() != s)) texts << s;
  }
  pending_.clear();
  expected_ = nullptr;
  if (target && !texts.isEmpty()) Announcer::of(target)->announce(texts);
  // Once the screen reader has had the notices, in the next turn of the event loop.
  for (auto& then : std::exchange(after_, {})) {
    ++running_;
    QTimer::singleShot(0, this, [this, then = std::move(then)] {
      --running_;
      then();
    });
  }
}

}  // namespace ef
