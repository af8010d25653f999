// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts an action makes the player hear, said through the window's Announcer
// (ui/AccessibleInterfaces.h). Orca stops speaking when the keyboard moves to another
// window, so what an action says waits until the window it opens (or returns to) has
// the keyboard.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace ef {

// The texts an action makes the player hear, in order. A text is said once the
// handler that said it has finished, in the window the player acts in: the one that
// has the keyboard, or the one that has just been asked to take it (when it comes up),
// never over a message box.
class Speech : public QObject {
 public:
  Speech();
  ~Speech() override;

  void say(const QString& text);
  // Worked out when it is said, so it tells the state of that moment; an empty text
  // says nothing.
  void say(std::function<QString()> text);
  // Runs `then` once what is waiting now has been said (at once when nothing is):
  // the keyboard moving on is heard after what the action did.
  void after(std::function<void()> then);
  // `window` has been asked to take the keyboard: what is said waits for it.
  void expect(QWidget* window);
  // The window that was last asked to take the keyboard, while it is up.
  QWidget* expected() const;
  bool expecting(const QWidget* window) const { return window && expected_ == window; }
  // Nothing is waiting to be said, nor to be run once it has been.
  bool idle() const { return pending_.empty() && after_.empty() && running_ == 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void schedule(int ms);
  void flush();
  // Milliseconds on a clock that only goes forward, whatever the wall clock does.
  qint64 now() const { return clock_.elapsed(); }

  std::vector<std::function<QString()>> pending_;
  std::vector<std::function<void()>> after_;
  int running_ = 0;  // of after_'s, handed to the event loop and not yet run
  QElapsedTimer clock_;
  qint64 pendingSince_ = 0;
  QPointer<QWidget> expected_;
  qint64 expectedSince_ = 0;
  QTimer timer_;
};

}  // namespace ef
