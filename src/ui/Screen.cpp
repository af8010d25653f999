// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Screen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "ui/AccessibleInterfaces.h"
#include "ui/Game.h"

namespace ef {

Screen::Screen(Game& g, Role role, const char* name, const QString& caption, WindowOptions options,
               Placement placement)
    : QWidget(nullptr, windowFlagsFor(options)), game(g), options_(options), placement_(placement) {
  game.nav.enrol(*this, role);
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  setWindowIcon(game.pictures.icon());
  installAccessibleInterfaces();
  new Announcer(this);
}

void Screen::fixSize() {
  QLayout* l = layout();
  if (!l) return;
  // A menu bar spans the window above the layout but does not widen it; without the
  // strut, longer menu titles (another language's) would hide behind the bar's
  // extension button.
  auto* column = qobject_cast<QBoxLayout*>(l);
  if (QWidget* bar = l->menuBar();
      bar && column &&
      (column->direction() == QBoxLayout::TopToBottom || column->direction() == QBoxLayout::BottomToTop)) {
    const QMargins m = l->contentsMargins();
    column->addStrut(bar->sizeHint().width() - m.left() - m.right());
  }
  l->setSizeConstraint(QLayout::SetFixedSize);
}

// A window that goes moves the focus while it is taken apart: the application's
// signals must no longer reach the parts of it already gone.
Screen::~Screen() { disconnect(qApp, nullptr, this, nullptr); }

void Screen::setDefaultButton(QPushButton* button, QWidget* panel) {
  if (!panel) {
    default_ = button;
    button->setDefault(true);
    return;
  }
  if (panelDefaults_.empty()) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { markDefault(now); });
  }
  panelDefaults_.push_back({panel, button});
}

QPushButton* Screen::defaultFor(const QWidget* focus) const {
  if (focus && focus->window() == this) {
    for (const PanelDefault& d : panelDefaults_) {
      if (d.panel && (d.panel == focus || d.panel->isAncestorOf(focus))) return d.button;
    }
  }
  return default_;
}

void Screen::markDefault(const QWidget* focus) {
  if (!focus || focus->window() != this) return;
  const QPushButton* chosen = defaultFor(focus);
  if (default_) default_->setDefault(default_ == chosen);
  for (const PanelDefault& d : panelDefaults_) {
    if (d.button) d.button->setDefault(d.button == chosen);
  }
}

void Screen::setCancelButton(QPushButton* button, bool twice) {
  cancel_ = button;
  cancelTwice_ = twice;
}

namespace {

bool press(QPushButton* button) {
  if (!button || !button->isVisible() || !button->isEnabled()) return false;
  button->click();
  return true;
}

}  // namespace

void Screen::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      QWidget* focus = QApplication::focusWidget();
      auto* focused = qobject_cast<QPushButton*>(focus);
      if (focused && window() == focused->window() && press(focused)) return;
      if (press(defaultFor(focus))) return;
    }
    if (key == Qt::Key_Escape && cancel_ && cancelTwice_ && cancel_->isVisible() && cancel_->isEnabled() &&
        QApplication::focusWidget() != cancel_) {
      cancel_->setFocus(Qt::ShortcutFocusReason);
      return;
    }
    if (key == Qt::Key_Escape && press(cancel_)) return;
  }
  QWidget::keyPressEvent(event);
}

void Screen::setVisible(bool visible) {
  if (visible && !isVisible() && (!placed_ || placement_ == Placement::BesidePlayWindow)) {
    placed_ = true;
    switch (placement_) {
      case Placement::Centred:
        centreOnScreen(this);
        break;
      case Placement::TopCentre:
        placeTopCentre(this);
        break;
      case Placement::BesidePlayWindow: {
        QWidget* playing = game.speech.expected();
        if (!playing) playing = QApplication::activeWindow();
        // Not beside the status panel, which stands beside the play window itself.
        if (playing && playing->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) playing = nullptr;
        placeBeside(this, playing);
        break;
      }
    }
  }
  QWidget::setVisible(visible);
}

void Screen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!options_.testFlag(WindowOption::Beside)) {
    // The window coming up in this same handler counts as the one the player was in.
    QWidget* from = game.speech.expected();
    if (!from) from = QApplication::activeWindow();
    opener_ = from != this ? from : nullptr;
    game.speech.expect(this);
    raise();
    activateWindow();
  }
  for (const QPointer<QLabel>& label : spokenOnShow_) {
    if (label) game.speech.say(label->text());
  }
}

void Screen::hideEvent(QHideEvent* event) {
  // Unless another window has the keyboard by now: some platforms take the
  // activation away before the window hears it is hidden, others only later.
  QWidget* active = QApplication::activeWindow();
  const bool hadKeyboard = active == nullptr || active == this || game.speech.expecting(this);
  if (opener_ && opener_->isVisible() && hadKeyboard && QApplication::activeModalWidget() == nullptr) {
    game.speech.expect(opener_);
    // Once the handler is done, and only if no other window has come up meanwhile.
    QTimer::singleShot(0, opener_, [opener = opener_, &speech = game.speech] {
      QWidget* coming = speech.expected();
      QWidget* now = QApplication::activeWindow();
      if (!opener->isVisible() || (coming && coming != opener) ||
          (now && now != opener && now->isVisible())) {
        return;
      }
      // A menu whose item opened this window (About) leaves its bar with the
      // keyboard, where a screen reader hears nothing.
      letgoofmenubar(*opener);
      opener->raise();
      opener->activateWindow();
    });
  }
  opener_ = nullptr;
  if (Announcer* a = Announcer::of(this)) a->quiet();
  // Hidden by an Alt+letter, the window would see the Alt key let go only once the
  // next one has the keyboard, and its menu bar would take that for Alt pressed
  // alone: it would take the keyboard and be announced. The menu bar forgets the Alt
  // it saw press at any change of activation.
  // Nor does a menu bar left with the keyboard (a menu closed with Esc) keep it for
  // when the window is shown again, where a screen reader would hear nothing of it.
  letgoofmenubar(*this);
  QWidget::hideEvent(event);
}

namespace {

class EscapeFromLetter : public QObject {
 public:
  explicit EscapeFromLetter(QMenuBar* bar) : QObject(bar), bar_(bar) {
    bar->installEventFilter(this);
    for (QAction* a : bar->actions()) {
      if (QMenu* menu = a->menu()) menu->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == bar_) {
      if (type == QEvent::Shortcut) byletter_ = true;
      // The bar let go of the keyboard itself (an item chosen, a click elsewhere).
      if (type == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        byletter_ = false;
      return false;
    }
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && byletter_) {
      byletter_ = false;
      // Once the menu has closed and left the bar with the keyboard, the bar's own
      // Esc hands it back.
      QTimer::singleShot(0, bar_, [bar = bar_] {
        if (QApplication::activePopupWidget() || !bar->hasFocus()) return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
      });
    }
    return false;
  }

 private:
  QMenuBar* bar_;
  bool byletter_ = false;
};

}  // namespace

void escapefromletter(QMenuBar& bar) { new EscapeFromLetter(&bar); }

void letgoofmenubar(QWidget& window) {
  for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    QEvent forget(QEvent::ActivationChange);
    QCoreApplication::sendEvent(bar, &forget);
    if (window.focusWidget() == bar) bar->clearFocus();
  }
}

void Screen::sayOnShow(const QList<QLabel*>& labels) {
  for (QLabel* l : labels) spokenOnShow_ << l;
}

void Screen::closeEvent(QCloseEvent* event) {
  // Without a close box the window is left only through its own buttons and menus,
  // whatever the window manager offers.
  if (options_.testFlag(WindowOption::NoCloseBox)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace ef
