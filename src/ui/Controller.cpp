// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Controller.h"

#include <SDL.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLibrary>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <algorithm>

// Qt's own way in for a key from the desktop, exported for its test library: the key
// goes through the shortcuts, the focused control and the window as a typed one does.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers modifiers, const QString& text = QString(),
                                    bool autorepeat = false, ushort count = 1);

namespace ef {

namespace {

class Help {
  Q_DECLARE_TR_FUNCTIONS(ef::Controller)
};

// The stick counts as pushed past half way, and as let go again below a quarter.
constexpr int kStickPushed = 16384;
constexpr int kStickReleased = 8192;
// A stick's own source, apart from the buttons' numbers.
constexpr int kStick = -1;

constexpr int kPollWithPadMs = 16;
constexpr int kPollWithoutPadMs = 250;

// The arrow a stick at (x, y) holds, given the one it held: past half way the way it
// leans most (down is positive), below a quarter none, in between the same.
int stickkey(int x, int y, int held) {
  const int pushed = std::max(std::abs(x), std::abs(y));
  if (pushed < kStickReleased) return 0;
  if (pushed < kStickPushed) return held;
  return std::abs(x) > std::abs(y) ? (x < 0 ? Qt::Key_Left : Qt::Key_Right)
                                   : (y < 0 ? Qt::Key_Up : Qt::Key_Down);
}

int dpadkey(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Qt::Key_Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Qt::Key_Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Qt::Key_Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Qt::Key_Right;
    default:
      return 0;
  }
}

QString keytext(int key) {
  switch (key) {
    case Qt::Key_Return:
      return QStringLiteral("\r");
    case Qt::Key_Escape:
      return QStringLiteral("\x1b");
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return QStringLiteral("\t");
    default:
      return QString();
  }
}

// A key pressed and let go in the window that has the keyboard, each queued as the
// desktop queues a key: handled once the poll is over, so that a handler that opens
// a message box waits for its answer outside it, and the key let go is blocked like
// a typed one while that box is up.
void sendkey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autorepeat = false) {
  const QPointer<QWindow> window = QGuiApplication::focusWindow();
  if (!window) return;
  const QString text = modifiers & Qt::ControlModifier ? QString() : keytext(key);
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QMetaObject::invokeMethod(
        qApp,
        [=] {
          if (window) qt_handleKeyEvent(window, type, key, modifiers, text, autorepeat);
        },
        Qt::QueuedConnection);
  }
}

// A direction in the window that has the keyboard: an arrow, except that past the
// last row of a list it goes on to the next control (and before the first row to
// the one before), as Tab does.
void sendarrow(int key, bool autorepeat) {
  if (auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
      list && !QApplication::activePopupWidget() && list->model()) {
    const int rows = list->model()->rowCount(list->rootIndex());
    const int row = list->currentIndex().isValid() ? list->currentIndex().row() : -1;
    if (key == Qt::Key_Down && row >= rows - 1) {
      sendkey(Qt::Key_Tab, Qt::NoModifier, autorepeat);
      return;
    }
    if (key == Qt::Key_Up && row == 0) {
      sendkey(Qt::Key_Backtab, Qt::ShiftModifier, autorepeat);
      return;
    }
  }
  sendkey(key, Qt::NoModifier, autorepeat);
}

// Start: the window's first menu (File), by Alt and its letter as the keyboard
// opens it, whatever the language calls it; in an open menu it closes it again.
void openfilemenu() {
  if (QApplication::activePopupWidget()) {
    sendkey(Qt::Key_Escape);
    return;
  }
  QWidget* window = QApplication::activeWindow();
  if (!window) return;
  for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
    if (!bar->isVisible() || bar->actions().isEmpty()) continue;
    const QKeySequence letter = QKeySequence::mnemonic(bar->actions().constFirst()->text());
    if (letter.isEmpty()) continue;
    sendkey(letter[0].key(), letter[0].keyboardModifiers());
    return;
  }
}

}  // namespace

// The functions of the library, looked up once it is loaded.
struct Controller::Library {
  QLibrary file;
  decltype(&SDL_SetHint) setHint = nullptr;
  decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&SDL_PollEvent) pollEvent = nullptr;
  decltype(&SDL_IsGameController) isGameController = nullptr;
  decltype(&SDL_JoystickGetDeviceInstanceID) deviceInstance = nullptr;
  decltype(&SDL_GameControllerOpen) open = nullptr;
  decltype(&SDL_GameControllerClose) close = nullptr;
  decltype(&SDL_GameControllerGetAxis) getAxis = nullptr;
  bool running = false;

  explicit Library(const QString& name) : file(name) {}

  template <class F>
  bool resolve(F& f, const char* symbol) {
    f = reinterpret_cast<F>(file.resolve(symbol));
    return f != nullptr;
  }
  bool load() {
    if (!file.load()) return false;
    return resolve(setHint, "SDL_SetHint") && resolve(initSubSystem, "SDL_InitSubSystem") &&
           resolve(quitSubSystem, "SDL_QuitSubSystem") && resolve(pollEvent, "SDL_PollEvent") &&
           resolve(isGameController, "SDL_IsGameController") &&
           resolve(deviceInstance, "SDL_JoystickGetDeviceInstanceID") &&
           resolve(open, "SDL_GameControllerOpen") && resolve(close, "SDL_GameControllerClose") &&
           resolve(getAxis, "SDL_GameControllerGetAxis");
  }
};

struct Controller::Pad {
  SDL_GameController* handle = nullptr;
  int instance = -1;
  int stick = 0;  // the arrow the left stick holds, or 0
};

Controller::Controller(QString library, QObject* parent) : QObject(parent), libraryName_(std::move(library)) {
  timer_.setInterval(kPollWithoutPadMs);
  connect(&timer_, &QTimer::timeout, this, &Controller::poll);
  connect(&repeat_, &QTimer::timeout, this, &Controller::repeat);
}

Controller::~Controller() {
  if (!started()) return;
  for (Pad& p : pads_) sdl_->close(p.handle);
  sdl_->quitSubSystem(SDL_INIT_GAMECONTROLLER);
  // The library stays loaded: whatever else in the program uses it keeps it.
}

bool Controller::started() const { return sdl_ && sdl_->running; }

int Controller::connected() const { return static_cast<int>(pads_.size()); }

bool Controller::start() {
  if (sdl_) return started();
  sdl_ = std::make_unique<Library>(libraryName_);
  if (!sdl_->load()) return false;
  // The game's own signal handling and windows stay as they are: only the joystick
  // and controller parts start, and nothing else would find a driver.
  sdl_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl_->setHint(SDL_HINT_VIDEODRIVER, "dummy");
  sdl_->setHint(SDL_HINT_AUDIODRIVER, "dummy");
  // The library has no window of its own to be active: the game says when it is.
  sdl_->setHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (sdl_->initSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  sdl_->running = true;
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &Controller::focusChanged);
  focusChanged(QGuiApplication::focusWindow());
  return true;
}

void Controller::focusChanged(QWindow* now) {
  // Another window (a fight, a message box) or none: a held direction goes no
  // further, not even once that window has gone again.
  repeat_.stop();
  held_ = {};
  if (!now) {
    drain();
    timer_.stop();
    return;
  }
  if (!timer_.isActive()) {
    drain();  // what was pressed while another program had the keyboard
    schedule();
  }
}

void Controller::schedule() {
  if (!started() || !QGuiApplication::focusWindow()) return;
  timer_.start(pads_.empty() ? kPollWithoutPadMs : kPollWithPadMs);
}

Controller::Pad* Controller::find(int instance) {
  const auto p = std::find_if(pads_.begin(), pads_.end(),
                              [instance](const Pad& pad) { return pad.instance == instance; });
  return p == pads_.end() ? nullptr : &*p;
}

void Controller::drain() {
  if (!started()) return;
  SDL_Event e;
  while (sdl_->pollEvent(&e)) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) plugged(e.cdevice.which);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) pulled(e.cdevice.which);
  }
  // A stick pushed meanwhile counts as held where it is, so that it acts only once
  // let go and pushed again.
  for (Pad& p : pads_) {
    p.stick = stickkey(sdl_->getAxis(p.handle, SDL_CONTROLLER_AXIS_LEFTX),
                       sdl_->getAxis(p.handle, SDL_CONTROLLER_AXIS_LEFTY), p.stick);
  }
}

void Controller::poll() {
  if (!started()) return;
  if (!QGuiApplication::focusWindow()) {
    drain();
    return;
  }
  SDL_Event e;
  while (sdl_->pollEvent(&e)) {
    switch (e.type) {
      case SDL_CONTROLLERDEVICEADDED:
        plugged(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        pulled(e.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
          axis(e.caxis.which);
        }
        break;
      default:
        break;
    }
  }
}

void Controller::plugged(int device) {
  if (!sdl_->isGameController(device)) return;  // a joystick the database cannot name the buttons of
  const int instance = sdl_->deviceInstance(device);
  if (find(instance)) return;
  SDL_GameController* handle = sdl_->open(device);
  if (!handle) return;
  pads_.push_back({handle, instance, 0});
  schedule();
}

void Controller::pulled(int instance) {
  const auto p = std::find_if(pads_.begin(), pads_.end(),
                              [instance](const Pad& pad) { return pad.instance == instance; });
  if (p == pads_.end()) return;
  if (held_.pad == instance) {
    repeat_.stop();
    held_ = {};
  }
  sdl_->close(p->handle);
  pads_.erase(p);
  schedule();
}

void Controller::button(int instance, int b, bool down) {
  if (!find(instance)) return;
  if (const int key = dpadkey(b)) {
    if (down) {
      direction(instance, b, key);
    } else {
      release(instance, b);
    }
    return;
  }
  if (!down) return;
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      sendkey(Qt::Key_Return);
      break;
    case SDL_CONTROLLER_BUTTON_B:
      sendkey(Qt::Key_Escape);
      break;
    case SDL_CONTROLLER_BUTTON_X:
      sendkey(Qt::Key_B, Qt::ControlModifier);
      break;
    case SDL_CONTROLLER_BUTTON_Y:
      sendkey(Qt::Key_H, Qt::ControlModifier);
      break;
    case SDL_CONTROLLER_BUTTON_START:
      openfilemenu();
      break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      sendkey(Qt::Key_Backtab, Qt::ShiftModifier);
      break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      sendkey(Qt::Key_Tab);
      break;
    default:
      break;
  }
}

void Controller::axis(int instance) {
  Pad* p = find(instance);
  if (!p) return;
  const int key = stickkey(sdl_->getAxis(p->handle, SDL_CONTROLLER_AXIS_LEFTX),
                           sdl_->getAxis(p->handle, SDL_CONTROLLER_AXIS_LEFTY), p->stick);
  if (key == p->stick) return;
  release(instance, kStick);
  p->stick = key;
  if (key) direction(instance, kStick, key);
}

void Controller::direction(int pad, int source, int key) {
  sendarrow(key, false);
  held_ = {pad, source, key};
  repeat_.start(kRepeatDelayMs);
}

void Controller::release(int pad, int source) {
  if (held_.pad != pad || held_.source != source) return;
  repeat_.stop();
  held_ = {};
}

void Controller::repeat() {
  // The desktop's rate, as a held key repeats.
  const int rate = std::max(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate());
  repeat_.setInterval(std::max(1, 1000 / rate));
  sendarrow(held_.key, true);
}

namespace {

class FirstFrame : public QObject {
 public:
  FirstFrame(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Once the frame is on the screen, not while it is being drawn.
      QTimer::singleShot(0, parent(), std::move(then_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) { new FirstFrame(window, std::move(then)); }

QString controlshelp() {
  const QStringList lines = {
      Help::tr("A game controller plays as the keyboard does:"),
      Help::tr(
          "D-pad or left stick: a step on the map; elsewhere the arrow keys, and Tab at the end of a list"),
      Help::tr("A: Enter, the focused button or the default one; Yes or OK in a message box"),
      Help::tr("B: Esc, the window's Leave, Close or Cancel button; No in a question"),
      Help::tr("In a fight the first B moves to Run! and a second B runs"),
      Help::tr("X: the backpack (Ctrl+B)"),
      Help::tr("Y: the status panel read out (Ctrl+H)"),
      Help::tr("Start: the File menu"),
      Help::tr("LB and RB: the previous and the next control (Shift+Tab and Tab)"),
  };
  return lines.join(QLatin1Char('\n'));
}

}  // namespace ef
