// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/frmhealer.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/catalog.h"
#include "core/status.h"
#include "town/healer.h"
#include "town/shopscreen.h"
#include "town/trade.h"
#include "ui/Game.h"
#include "ui/Lists.h"
#include "ui/Mnemonics.h"
#include "ui/Names.h"

namespace ef {

namespace {

// Runs the healer's window: healing, donating and the sale of potions and bombs. load() refills
// the ware list and gives the Heal button its first caption; after that each status refresh
// rewrites the price in it. Buying, healing and donating go much the same way: the engine acts,
// the outcome is sounded, spoken and told, and the refresh is shown. Leaving closes the counter
// before the town returns.
class Spoken {
  Q_DECLARE_TR_FUNCTIONS(ef::frmhealer)
};

}  // namespace

frmhealer::frmhealer(Game& g)
    : Screen(g, Role::Play, "frmhealer", tr("Healer's"), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* column = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  Picture1 = shoppicture(game, Picture::Cross, 1080, 1440, this);
  top->addWidget(Picture1);
  auto* services = new QVBoxLayout;
  CmdHeal = shopbutton(tr("Heal"), "CmdHeal", this);
  CmdDonate = shopbutton(tr("&Donate"), "CmdDonate", this);
  services->addWidget(CmdHeal);
  services->addWidget(CmdDonate);
  services->addStretch();
  top->addLayout(services);
  column->addLayout(top);

  auto* shop = new QHBoxLayout;
  Items = shoplist(game, "Items", tr("Potions and bombs"), 3000, 1800, this);
  shop->addWidget(Items);
  auto* figures = new QVBoxLayout;
  Label5 = shopheading(tr("Price:"), "Label5", this);
  showcost = shopfigure("showcost", this);
  Label6 = shopheading(tr("Power:"), "Label6", this);
  lblpower = shopfigure("lblpower", this);
  for (QWidget* w : std::initializer_list<QWidget*>{Label5, showcost, Label6, lblpower})
    figures->addWidget(w);
  figures->addStretch();
  buyitem = shopbutton(tr("&Buy"), "buyitem", this);
  figures->addWidget(buyitem);
  shop->addLayout(figures);
  column->addLayout(shop);

  CmdLeaveChurch = shopbutton(tr("&Leave Church"), "CmdLeaveChurch", this);
  column->addWidget(CmdLeaveChurch, 0, Qt::AlignRight);
  setCancelButton(CmdLeaveChurch);
  // The caption carries the price, "Heal($5)", and no underline: the letter that the
  // translator marks here reaches it all the same.
  addMnemonic(this, mnemonicOf(tr("&Heal", "the letter of the Heal button, whose caption shows the price")),
              CmdHeal);
  fixSize();
  // The refresh carries the healing price, so the caption follows it without the window asking.
  game.changed.on<change::Status>(this, [this](const change::Status& c) { showprice(c.refresh.healprice); });

  connect(Items, &QListWidget::itemSelectionChanged, this, [this] { rowselected(); });
  connect(buyitem, &QPushButton::clicked, this, [this] { buy(); });
  connect(CmdHeal, &QPushButton::clicked, this, [this] { heal(); });
  connect(CmdDonate, &QPushButton::clicked, this, [this] { donate(); });
  connect(CmdLeaveChurch, &QPushButton::clicked, this, [this] { leave(); });
}

void frmhealer::load() {
  // The status refresh soon writes the caption the player sees, without the blank.
  CmdHeal->setText(tr("Heal ($%1)").arg(game.state.healprice));
  // Clearing first keeps the wares from being listed twice when the window is loaded again.
  Items->clear();
  for (const auto& name : healerwares(game.state)) {
    QListWidgetItem* row = itemrow(name);
    Items->addItem(row);
    // Cost and power are looked up by the ware's own name, not by the text the row shows.
    const int16 index = itemindex(game.state, name);
    row->setData(Qt::AccessibleTextRole, Spoken::tr("%1, price %2, power %3")
                                             .arg(row->text())
                                             .arg(itemcost(game.state, index))
                                             .arg(itempower(game.state, index)));
  }
}

void frmhealer::showprice(int16 price) { CmdHeal->setText(shown(healcaption(price))); }

void frmhealer::rowselected() {
  const std::string name = selectedrow(Items).toStdString();
  // An emptied selection comes here as well and leaves the last figures in place.
  if (name.empty()) return;
  const int16 index = itemindex(game.state, name);
  showcost->setText(QString::number(itemcost(game.state, index)));
  lblpower->setText(QString::number(itempower(game.state, index)));
}

void frmhealer::buy() {
  const std::string name = selectedrow(Items).toStdString();
  if (!name.empty()) {
    intown(game);
    const play::Outcome& out = game.engine.buy(name);
    if (out.done) game.sounds.play(Sound::Buy);
    tell(game, out);
    // Without a Refreshed in the outcome the purchase ends after tell(): nothing is announced, and
    // neither backpack nor status is refreshed.
    if (!out.has<play::Refreshed>()) return;
    if (out.done) {
      // The gold is read after the engine has made the trade, so the sum spoken is what remains.
      game.speech.say(Spoken::tr("Bought %1; you have %2 gold")
                          .arg(shownitem(name, Fill::ItemObject))
                          .arg(game.state.gold));
    }
    refreshbackpack(game);
    showrefresh(game, out);
    return;
  }
  // Nothing chosen means no purchase, but the backpack and status are still brought up to date.
  game.speech.say(nothingChosen());
  refreshbackpack(game);
  showrefresh(game, game.engine.recheck());
}

void frmhealer::heal() {
  // A reference, not a copy: hp and gold read after heal() are the new values.
  const GameState& s = game.state;
  intown(game);
  const play::Outcome& out = game.engine.heal();
  // Three cases: a healing is sounded and spoken; a refusal with a notice is left to tell(); with
  // neither, the hit points are read out, as in "Hit points 20 of 20".
  if (out.done) {
    game.sounds.play(Sound::Heal);
    game.speech.say(Spoken::tr("Healed to %1 hit points; you have %2 gold").arg(s.hp).arg(s.gold));
  } else if (!out.has<Notice>()) {
    game.speech.say(Spoken::tr("Hit points %1 of %2").arg(s.hp).arg(s.maxhp));  // nothing to heal
  }
  tell(game, out);
  showrefresh(game, out);
}

void frmhealer::donate() {
  intown(game);
  const play::Outcome& out = game.engine.donate();
  // A donation not made is neither sounded nor spoken here; tell() and the refresh run either way.
  if (out.done) {
    game.sounds.play(Sound::Donate);
    game.speech.say(Spoken::tr("You gave %1 gold; you have %2 gold").arg(kDonation).arg(game.state.gold));
  }
  tell(game, out);
  showrefresh(game, out);
}

void frmhealer::leave() {
  hide();
  // Closed after hiding, so the healer's counter is no longer open by the time the town shows.
  game.engine.open(play::Counter::None);
  game.nav.show(View::Town);
}

}  // namespace ef
