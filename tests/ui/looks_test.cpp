// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows look finished in every language: no caption touches its button's
// frame, menu bars keep room after their last title, the entrance's buttons are one
// width, and a move that wraps reads as one entry.

#include "ui/Looks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "core/catalog.h"
#include "story/frmAbout.h"
#include "story/frmDeath.h"
#include "story/frmEntrance.h"
#include "story/frmStory.h"
#include "support/InLanguage.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmhealer.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

// English comes first, then each code of the comma-separated list set at build time; empty parts
// are dropped, so a stray comma adds no nameless language.
QStringList languages() {
  QStringList out{QStringLiteral("en")};
  out << QStringLiteral(EMBERFALL_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
  return out;
}

// The buttons of `window` whose caption has less room on a side than the style keeps.
QStringList cramped(QWidget& window) {
  QStringList out;
  for (const QPushButton* b : window.findChildren<QPushButton*>()) {
    const QString caption = shown(b->text());
    // isVisibleTo() asks whether the button would show along with its window, so buttons hidden in
    // the window's present state are passed over.
    if (caption.isEmpty() || !b->isVisibleTo(&window)) continue;
    const int text = b->fontMetrics().horizontalAdvance(caption);
    // The spare width is split evenly between the sides and rounded down: a 100 px button with an
    // 81 px caption has 19 px to spare and counts as 9 a side.
    if ((b->width() - text) / 2 < captionRoom()) {
      out << QStringLiteral("%1 \"%2\": %3 px for %4")
                 .arg(b->objectName(), caption)
                 .arg(b->width())
                 .arg(text);
    }
  }
  return out;
}

// A fixture that tests build themselves, one for each language, instead of one that gtest makes
// for TEST_F. The empty TestBody() is there because gtest declares it pure virtual, and without it
// no Looks could be constructed.
class Looks : public GameTestIn {
 public:
  // The hero is placed here because gtest runs SetUp() only on the tests it creates itself.
  explicit Looks(const QString& code) : GameTestIn(code) {
    heroInTown();
    initgame(s);
  }
  void TestBody() override {}
  template <typename T>
  T& screen() {
    return game.screen<T>();
  }
  play::Engine& engine() { return game.engine; }

  // Asking for the screens gives plain pointers into this game, so the list must not be used after
  // its Looks is gone. The names serve only to tell the windows apart in a failure.
  std::vector<std::pair<QWidget*, const char*>> windows() {
    auto& smith = game.screen<frmBlacksmith>();
    return {{&game.screen<frmEntrance>(), "entrance"},
            {&game.screen<frmCreation>(), "creation"},
            {&game.screen<frmStory>(), "story"},
            {&game.screen<frmTown>(), "town"},
            {&smith, "blacksmith"},
            {&game.screen<frmhealer>(), "healer"},
            {&game.screen<frmGuild>(), "guild"},
            {&game.screen<frmInventory>(), "backpack"},
            {&game.screen<frmMain>(), "map"},
            {&game.screen<FrmBattle>(), "battle"},
            {&game.screen<FrmUse>(), "use"},
            {&game.screen<frmDeath>(), "death"},
            {&game.screen<frmAbout>(), "about"}};
  }
};

TEST(Looks, EveryCaptionHasRoomOnBothSidesInEveryLanguage) {
  for (const QString& language : languages()) {
    SCOPED_TRACE(language.toStdString());
    // Built anew on each round and destroyed at its end, so one language's game is gone before the
    // next one's starts.
    Looks looks(language);
    for (const auto& [window, name] : looks.windows()) {
      window->show();
      // Lets the pending show and layout events run; button widths read before that may not be the
      // final ones.
      QApplication::processEvents();
      EXPECT_EQ(cramped(*window), QStringList()) << name;
      window->hide();
    }
    auto& smith = looks.screen<frmBlacksmith>();
    smith.show();
    // Selling is a second state of a window the loop above has already measured, so it is measured
    // again.
    smith.entersellmode();
    QApplication::processEvents();
    EXPECT_EQ(cramped(smith), QStringList()) << "blacksmith selling";
    smith.hide();
    // Qt's own dialogs take the same style.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Exit"), QStringLiteral("Leave?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.addButton(QStringLiteral("Leave the mines at once"), QMessageBox::AcceptRole);
    // Shown with show() and not exec(), which would wait for an answer and block the test.
    box.show();
    QApplication::processEvents();
    EXPECT_EQ(cramped(box), QStringList()) << "a message box";
  }
}

TEST(Looks, MenuBarsKeepRoomAfterTheirLastTitleAndTheEntranceOneWidth) {
  for (const QString& language : languages()) {
    SCOPED_TRACE(language.toStdString());
    Looks looks(language);
    // The casts give the three screens one common type, which a braced list in a range-for needs.
    for (QWidget* window :
         {static_cast<QWidget*>(&looks.screen<frmTown>()), static_cast<QWidget*>(&looks.screen<frmMain>()),
          static_cast<QWidget*>(&looks.screen<frmDeath>())}) {
      window->show();
      QApplication::processEvents();
      const QMenuBar* bar = window->findChild<QMenuBar*>();
      ASSERT_NE(bar, nullptr);
      const QRect last = bar->actionGeometry(bar->actions().constLast());
      // right() is the last pixel inside the title. In a bar 300 px wide whose last title ends at
      // pixel 279, the value compared is 21.
      EXPECT_GE(bar->width() - last.right(), 2 * captionRoom()) << window->objectName().toStdString();
      window->hide();
    }
    auto& entrance = looks.screen<frmEntrance>();
    entrance.show();
    QApplication::processEvents();
    EXPECT_EQ(entrance.CmdLoad->width(), entrance.CmdNew->width());
    EXPECT_EQ(entrance.exitprog->width(), entrance.CmdNew->width());
  }
}

// The leftmost column with ink in the rows [top, bottom) of the image, or -1.
int firstInk(const QImage& image, int top, int bottom) {
  // The background is sampled near the right edge of the top row, so that spot must be free of
  // text and the image at least two pixels wide.
  const int background = qGray(image.pixel(image.width() - 2, top));
  for (int x = 0; x < image.width(); ++x) {
    for (int y = top; y < bottom; ++y) {
      // Works for dark text on light and the reverse. On a background of 255 a gray of 158 counts
      // as ink and 159 does not, which leaves out the faint edges of smoothed letters.
      if (std::abs(qGray(image.pixel(x, y)) - background) > 96) return x;
    }
  }
  return -1;
}

TEST(Looks, AMoveThatWrapsGoesOnIndentedUnderItsFirstLine) {
  Looks looks(QStringLiteral("fr"));
  auto& battle = looks.screen<FrmBattle>();
  looks.engine().setfight("Cave Bear");
  battle.beginfight("Cave Bear", std::nullopt);
  // The outcome is filled in by hand, so the sentence and its 12 points do not depend on a dice
  // roll.
  play::Outcome out;
  // "Vous tailladez l'ours des cavernes et lui ôtez 12 PV"
  out.parts.emplace_back(BattleEvent{BattleEventKind::Slice, int16{12}});
  battle.render(out);
  battle.show();
  QApplication::processEvents();
  QListWidget* list = battle.lmovelist;
  const QRect row = list->visualItemRect(list->item(1));
  const int line = list->fontMetrics().height();
  // Stops here if the entry fits on one line, since the lower half of the row would then hold no
  // second line to compare.
  ASSERT_GE(row.height(), 2 * line) << "the line must wrap for this test";
  // On a high-density display the grab has more pixels than the row has units: at a ratio of 2, a
  // 300 by 32 row comes back as 600 by 64. Scaling it back lets columns be compared with the font
  // height.
  const QImage image = list->viewport()->grab(row).toImage().scaled(row.size());
  const int first = firstInk(image, 0, row.height() / 2);
  const int second = firstInk(image, row.height() / 2, row.height());
  // Rules out -1 for the first line, which would widen the difference below. A missing second line
  // needs no check of its own, as -1 minus first is negative and fails the next expectation.
  ASSERT_GE(first, 0);
  EXPECT_GE(second - first, line / 2);
}

}  // namespace
}  // namespace ef::test
