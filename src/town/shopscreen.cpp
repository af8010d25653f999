// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/shopscreen.h"

#include <QCoreApplication>

#include "core/catalog.h"
#include "ui/Game.h"
#include "ui/Lists.h"
#include "ui/Names.h"
#include "ui/Window.h"

namespace ef {

// Builds the widgets the shops share and carries results from the trade rules to the player. The
// builders give each widget its parent and an object name, and sizes arrive in twips and are
// converted to pixels. A typical trade runs from selectedrow, which yields an item key, through
// the rules to tell, which shows the notice and reports whether to redraw. Messages go to the
// dialogs, while cases that would open no box are spoken.
QLabel* shopheading(const QString& text, const char* name, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

QLabel* shopfigure(const char* name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  QFont f = l->font();
  // Enlarged from the label's own font, so the figure stays six points above whatever size that
  // font has.
  f.setPointSize(f.pointSize() + 6);
  f.setBold(true);
  l->setFont(f);
  l->setMinimumWidth(twipsToPixels(1200));
  return l;
}

QPushButton* shopbutton(const QString& text, const char* name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setMinimumWidth(twipsToPixels(1800));
  return b;
}

PictureBox* shoppicture(Game& game, Picture picture, double widthTwips, double heightTwips, QWidget* parent) {
  auto* p = new PictureBox(game.pictures, picture, parent);
  p->setObjectName(QStringLiteral("Picture1"));
  p->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
  return p;
}

QListWidget* shoplist(Game& game, const char* name, const QString& accessible, double widthTwips,
                      double heightTwips, QWidget* parent) {
  auto* l = new QListWidget(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAccessibleName(accessible);
  l->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
  // Hooks the list's focus and key events: entering by Tab or its letter selects a row, and Space
  // chooses the current one.
  chooseOnEntry(l, game.speech);
  return l;
}

QString selectedrow(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  // The current row can be unselected, since keepRow moves it without selecting; such a row counts
  // as no choice.
  return item && item->isSelected() ? QString::fromStdString(keyof(item)) : QString();
}

bool tell(Game& game, const Outcome& outcome) {
  if (outcome.notice) {
    game.dialogs.message(shown(outcome.notice->text), shown(outcome.notice->title));
  }
  // Returned apart from the notice: a refused trade may still ask for redraws, and a finished one
  // may have nothing to say.
  return outcome.refresh;
}

void tell(Game& game, const play::Outcome& outcome) {
  for (const play::Part& p : outcome.parts) {
    // get_if gives null for a part of another kind, which is passed over here without a word.
    if (const auto* notice = std::get_if<Notice>(&p))
      game.dialogs.message(shown(notice->text), shown(notice->title));
  }
}

void intown(Game& game) {
  // The place is set only when it differs, so calling this again in the town leaves the engine
  // alone.
  if (game.engine.place() != play::Place::Town) game.engine.setplace(play::Place::Town);
}

void showdescription(Game& game, const QString& name) {
  // Caught before the catalogue lookup, so an empty selection is told as such and not as an item
  // lacking a description.
  if (name.isEmpty()) {
    game.speech.say(nothingChosen());
    return;
  }
  const std::string desc = itemdesc(game.state, itemindex(game.state, name.toStdString()));
  if (!desc.empty()) {
    game.dialogs.message(showndescription(desc));
  } else {
    // No box comes up for it, so the button would seem to do nothing.
    game.speech.say(QCoreApplication::translate("ef::shopscreen", "%1 has no description")
                        .arg(shownitem(name.toStdString())));
  }
}

}  // namespace ef
