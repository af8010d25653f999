// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the three shops of the town share on screen: their headings, figures and
// buttons, the chosen row of a list, and showing what a trade said.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "play/engine.h"
#include "town/trade.h"
#include "ui/PictureBox.h"

namespace ef {

class Game;

QLabel* shopheading(const QString& text, const char* name, QWidget* parent);
// A large figure under a heading (a price, a power, a skill's level).
QLabel* shopfigure(const char* name, QWidget* parent);
QPushButton* shopbutton(const QString& text, const char* name, QWidget* parent);
// The shop's own picture, `Picture1` on every shop, sized in twips.
PictureBox* shoppicture(Game& game, Picture picture, double widthTwips, double heightTwips, QWidget* parent);
// The list of wares, named for screen readers; only the player chooses a row there
// (chooseOnEntry).
QListWidget* shoplist(Game& game, const char* name, const QString& accessible, double widthTwips,
                      double heightTwips, QWidget* parent);

// The item the selected row shows (its key), or empty when nothing is selected.
QString selectedrow(const QListWidget* list);

// Shows the trade's message, if any; returns whether the redraws follow.
bool tell(Game& game, const Outcome& outcome);
// The same for an engine's outcome: its notices, in order.
void tell(Game& game, const play::Outcome& outcome);
// The town's counters act in the town, whatever screen brought the hero there.
void intown(Game& game);

// The item's description in a message box; nothing for an empty one.
void showdescription(Game& game, const QString& name);

}  // namespace ef
