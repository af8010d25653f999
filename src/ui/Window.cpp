// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Window.h"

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

QRect availableArea(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize frameSize(QWidget* window) {
  window->adjustSize();
  return window->frameGeometry().size().expandedTo(window->sizeHint());
}

}  // namespace

void centreOnScreen(QWidget* window) {
  const QRect area = availableArea(window);
  const QSize size = frameSize(window);
  window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void placeTopCentre(QWidget* window) {
  const QRect area = availableArea(window);
  const QSize size = frameSize(window);
  window->move(area.center().x() - size.width() / 2, area.top());
}

void placeLeftOfCentre(QWidget* window) {
  constexpr int kRoomForCentred = 160;  // half a shop window, and a gap
  const QRect area = availableArea(window);
  const QSize size = frameSize(window);
  const int x = std::max(area.left(), area.center().x() - kRoomForCentred - size.width());
  window->move(x, area.center().y() - size.height() / 2);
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
