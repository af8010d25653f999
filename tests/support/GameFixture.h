// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game as main() builds it, with scripted dialogs and a random source whose next
// draws a test can set (after them it goes on with the game's default sequence).

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QStringList>
#include <deque>
#include <ostream>

#include "app/screens.h"
#include "core/random.h"
#include "story/frmEntrance.h"
#include "testing/ScriptedDialogs.h"
#include "town/frmTown.h"
#include "ui/Game.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace ef::test {

class TestRandom : public RandomSource {
 public:
  float draw() override;
  // Only counts: the draws not scripted go on with the default sequence, so that a
  // test gives the same draws on every run, Roll pressed or not.
  void seedFromClock() override { ++seeds; }
  void script(std::initializer_list<float> draws) { next.insert(next.end(), draws); }

  std::deque<float> next;
  int drawn = 0;
  int seeds = 0;

 private:
  Rng fallback_;
};

// A caption as the player reads it, without its mnemonic marker ("E&xit" is "Exit").
inline QString shown(QString caption) { return caption.remove(QLatin1Char('&')); }

// What a list shows, line by line.
QStringList rows(const QListWidget* list);
// Clicks a line of a list as the player picks it: by its position, or the first line
// that reads `text`.
void choose(QListWidget* list, int row);
void choose(QListWidget* list, const QString& text);

// Waits until what the last action said has been said and what waits for it done:
// the death screen and the victory's story come up only then.
void waitforspeech(Game& game);

class GameTest : public ::testing::Test {
 protected:
  GameTest() : game(dialogs, rng) { registerscreens(game); }
  // The program's start: the entrance screen created, loaded and shown.
  frmEntrance& start();
  // A hero as a kept roll leaves him, without going through the screens.
  void giveHero(int hp = 20, int ep = 10, int attack = 6, int defense = 5, int gold = 10);
  // The program started and that hero in the town, with the status panel up and the
  // backpack drawn.
  frmTown& heroInTown();

  // Makes a window the active one, as a click on it would; its shortcuts work then.
  static void activate(QWidget& window);

  ScriptedDialogs dialogs;
  TestRandom rng;
  Game game;
  GameState& s = game.state;
};

}  // namespace ef::test
