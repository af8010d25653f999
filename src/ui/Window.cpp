// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>

namespace ef {

void bringforward(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

Qt::WindowFlags windowFlagsFor(WindowOptions options) {
  Qt::WindowFlags flags = options.testFlag(WindowOption::NotInTaskBar) ? Qt::Tool : Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (!options.testFlag(WindowOption::NoCloseBox)) flags |= Qt::WindowCloseButtonHint;
  if (!options.testFlag(WindowOption::NoMinMax)) flags |= Qt::WindowMinMaxButtonsHint;
  // Else the window manager gives it the keyboard in the moment between one window
  // of the game going and the next coming up, and a screen reader reads it out.
  if (options.testFlag(WindowOption::Beside)) flags |= Qt::WindowDoesNotAcceptFocus;
  return flags;
}

namespace {

constexpr int kGap = 8;  // between two windows side by side

QRect availableArea(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The margins of a window the window manager has framed; none while it has not.
QMargins ownFrame(const QWidget* window) {
  const QRect inside = window->geometry();
  const QRect frame = window->frameGeometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

bool framed(const QWidget* window) { return !ownFrame(window).isNull(); }

// The window's size with its frame.
QSize frameSize(QWidget* window) {
  window->adjustSize();
  const QMargins m = frameMarginsOf(window);
  return window->size().expandedTo(window->sizeHint()).grownBy(m);
}

// Moves the window's frame to `at`, or as near as keeps it wholly on the screen.
void moveFrame(QWidget* window, QPoint at) {
  const QRect area = availableArea(window);
  const QSize size = frameSize(window);
  const int x = std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width()));
  const int y = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height()));
  // A window's position is its frame's while it is framed, and before it is first
  // made (the window manager is asked to put the frame there). Made and hidden, it
  // has no frame: its position is its inside's.
  if (window->testAttribute(Qt::WA_WState_Created) && !framed(window)) {
    const QMargins m = frameMarginsOf(window);
    window->move(x + m.left(), y + m.top());
    return;
  }
  window->move(x, y);
}

}  // namespace

QMargins frameMarginsOf(const QWidget* window) {
  if (framed(window)) return ownFrame(window);
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != window && other->isVisible() && framed(other)) return ownFrame(other);
  }
  return {};
}

void centreOnScreen(QWidget* window) {
  const QRect area = availableArea(window);
  const QSize size = frameSize(window);
  moveFrame(window, area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void placeTopCentre(QWidget* window) {
  const QRect area = availableArea(window);
  const QSize size = frameSize(window);
  moveFrame(window, {area.center().x() - size.width() / 2, area.top()});
}

void placeLeftOfCentre(QWidget* window) {
  constexpr int kRoomForCentred = 160;  // half a shop window, and a gap
  const QRect area = availableArea(window);
  const QSize size = frameSize(window);
  const int x = std::max(area.left(), area.center().x() - kRoomForCentred - size.width());
  moveFrame(window, {x, area.center().y() - size.height() / 2});
}

void placeBeside(QWidget* window, QWidget* other) {
  if (!other || other == window || !other->isVisible()) {
    placeLeftOfCentre(window);
    return;
  }
  const QRect area = availableArea(window);
  const QSize size = frameSize(window);
  const QRect next = other->frameGeometry();
  const int y = next.top();
  if (next.left() - kGap - size.width() >= area.left()) {
    moveFrame(window, {next.left() - kGap - size.width(), y});
  } else if (next.right() + 1 + kGap + size.width() <= area.right() + 1) {
    moveFrame(window, {next.right() + 1 + kGap, y});
  } else {
    // Neither side has room: the two, side by side, centred across the screen.
    const int both = size.width() + kGap + next.width();
    const int left = area.left() + std::max(0, (area.width() - both) / 2);
    moveFrame(window, {left, y});
    moveFrame(other, {left + size.width() + kGap, y});
  }
}

void scrollToLast(QListWidget* list) {
  const int last = list->count() - 1;
  if (last < 0) return;
  // Unheard by the view, and so by a screen reader, which would take the passing
  // choice for the player's and read the list out as if he had moved into it.
  const QSignalBlocker quiet(list->selectionModel());
  list->setCurrentRow(last);
  list->scrollToItem(list->item(last));
  list->setCurrentRow(-1);
  list->clearSelection();
}

}  // namespace ef
