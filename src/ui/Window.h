// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small helpers every screen uses: lengths in twips, the window kinds of the game,
// placing a window, and scrolling a list to its last line.

#include <QFlags>
#include <QWidget>
#include <cmath>

class QListWidget;

namespace ef {

// 1440 twips to the inch, at Qt's logical 96 pixels to the inch (high-density
// screens scale through the device pixel ratio). Lengths are never negative; half a
// pixel and more rounds up.
constexpr double kTwipsPerPixel = 15.0;
inline int twipsToPixels(double twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5)); }

enum class WindowOption {
  NoCloseBox = 0x1,    // the window is left only through its own controls
  NotInTaskBar = 0x2,  // a helper window of the game, not a task of its own
  NoMinMax = 0x4,      // no minimise and maximise boxes
  Beside = 0x8,        // shown beside the window the player acts in: it leaves him the keyboard
};
Q_DECLARE_FLAGS(WindowOptions, WindowOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(WindowOptions)

Qt::WindowFlags windowFlagsFor(WindowOptions options);

// Centres a window on its screen (the primary one when it has none yet).
void centreOnScreen(QWidget* window);
// Puts a window at the top of its screen, centred across.
void placeTopCentre(QWidget* window);

// Puts a window left of the screen's centre, vertically centred, leaving room for a
// centred window beside it.
void placeLeftOfCentre(QWidget* window);

// Shows a window over the others, with the keyboard.
void bringforward(QWidget& window);

// Selects the last line and deselects it again, which scrolls it into view.
void scrollToLast(QListWidget* list);

}  // namespace ef
