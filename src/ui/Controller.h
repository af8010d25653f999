// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game controller. Its buttons become the keyboard's keys, delivered to the
// active window as the desktop delivers a key, so that a press reaches the same
// handler, says the same to a screen reader and sounds the same as the key:
//
//   D-pad, left stick  the arrows (a step on the map), repeating while held; at the
//                      end of a list, Tab on to the next control
//   A                  Enter: the focused button, else the default one
//   B                  Esc: the window's leave or cancel button, No in a question
//   X                  Ctrl+B, the backpack
//   Y                  Ctrl+H, the status panel read out
//   Start              Alt and the letter of the window's first menu (File)
//   LB, RB             Shift+Tab and Tab: the previous and the next control
//
// The buttons are named as in the standard layout of the controller library's
// database, so pads of any maker map alike. The library is loaded when start() is
// called, once the first window is up, so that it costs start-up nothing; without
// it the game plays on without a controller. Presses are read on a timer, only
// while a window of the game is active: a press made while another program has the
// keyboard never reaches the game.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QLibrary;
class QWidget;
class QWindow;

namespace ef {

class Controller : public QObject {
 public:
  // The shared library of the controller library, by its Debian file name.
  explicit Controller(QString library = QStringLiteral("libSDL2-2.0.so.0"), QObject* parent = nullptr);
  ~Controller() override;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  // Loads the library and starts its joystick and controller parts only (no video,
  // no sound, no signal handlers of its own). False when it is not there.
  bool start();
  bool started() const;
  // The controllers plugged in.
  int connected() const;

  // Reads what happened since the last call: controllers plugged in or pulled out,
  // and presses, which it turns into keys. The timer calls it; tests may too.
  void poll();
  // How often the timer polls now, in milliseconds; 0 while it does not.
  int pollInterval() const { return timer_.isActive() ? timer_.interval() : 0; }

  // The pause before a held direction repeats.
  static constexpr int kRepeatDelayMs = 500;

 private:
  struct Library;
  struct Pad;
  // What a direction held down comes from: one pad's D-pad button or its stick.
  struct Held {
    int pad = -1;
    int source = -1;
    int key = 0;
  };

  void focusChanged(QWindow* now);
  // Reads and drops what happened while the game was not active, keeping only the
  // controllers plugged in and pulled out.
  void drain();
  void plugged(int device);
  void pulled(int instance);
  void button(int instance, int button, bool down);
  void axis(int instance);
  void direction(int pad, int source, int key);
  void release(int pad, int source);
  void repeat();
  void schedule();
  Pad* find(int instance);

  QString libraryName_;
  std::unique_ptr<Library> sdl_;
  std::vector<Pad> pads_;
  Held held_;
  QTimer timer_;
  QTimer repeat_;
};

// Runs `then` once, as soon as the window has drawn its first frame.
void afterFirstFrame(QWidget& window, std::function<void()> then);

// The mapping as the player reads it in Help > Controls: one line a button.
QString controlshelp();

}  // namespace ef
