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

// Windows are placed by their frame (title bar and border included) and wholly on the
// screen. Placed before it first comes up, a window's position is its frame's, and
// the window manager puts the frame there; until a window has been framed, its frame
// is taken to be as wide as another framed window's of the game.

// Centres a window on its screen (the primary one when it has none yet).
void centreOnScreen(QWidget* window);
// Puts a window at the top of its screen, centred across.
void placeTopCentre(QWidget* window);

// Puts a window left of the screen's centre, vertically centred, leaving room for a
// centred window beside it.
void placeLeftOfCentre(QWidget* window);

// Puts a window beside `other` (framed and up): to its left if there is room, else to
// its right; where neither side has room, `other` moves over so that the two stand
// side by side. Without `other`, left of the centre.
void placeBeside(QWidget* window, QWidget* other);

// The frame the window manager puts around the window, as far as it is known.
QMargins frameMarginsOf(const QWidget* window);

// Shows a window over the others, with the keyboard.
void bringforward(QWidget& window);

// Selects the last line and deselects it again, which scrolls it into view.
void scrollToLast(QListWidget* list);

}  // namespace ef
