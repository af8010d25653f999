// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/frmBlacksmith.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/catalog.h"
#include "town/shopscreen.h"
#include "town/trade.h"
#include "ui/Game.h"
#include "ui/Lists.h"
#include "ui/Mnemonics.h"
#include "ui/Names.h"

namespace ef {

namespace {

// Runs the blacksmith's window, in which one list and one Pay button serve both buying and
// selling. Entering a mode refills the list and sets sellmode_, which then decides the prices
// shown and the trade that Pay asks of the engine. The engine makes the trade; the window plays,
// tells and speaks its outcome, then has the status and backpack refreshed. A backpack change
// rebuilds the list while Sell is chosen.
class Spoken {
  Q_DECLARE_TR_FUNCTIONS(ef::frmBlacksmith)
};

}  // namespace

frmBlacksmith::frmBlacksmith(Game& g)
    : Screen(g, Role::Play, "frmBlacksmith", tr("Blacksmith"),
             WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* row = new QHBoxLayout(this);

  Picture1 = shoppicture(game, Picture::Sword, 900, 3600, this);
  row->addWidget(Picture1);

  auto* column = new QVBoxLayout;
  auto* modes = new QHBoxLayout;
  OptBuy = new QRadioButton(tr("&Buy"), this);
  OptBuy->setObjectName(QStringLiteral("OptBuy"));
  OptBuy->setChecked(true);
  OptSell = new QRadioButton(tr("&Sell"), this);
  OptSell->setObjectName(QStringLiteral("OptSell"));
  chooseOnMnemonic(OptBuy);
  chooseOnMnemonic(OptSell);
  // A button group is exclusive by default: choosing Buy unchecks OptSell, which selling() reads.
  auto* group = new QButtonGroup(this);
  group->addButton(OptBuy);
  group->addButton(OptSell);
  modes->addWidget(OptBuy);
  modes->addWidget(OptSell);
  modes->addStretch();
  column->addLayout(modes);

  itemlistbox = shoplist(game, "itemlistbox", tr("Items"), 3000, 3000, this);
  column->addWidget(itemlistbox);
  row->addLayout(column);

  auto* side = new QVBoxLayout;
  Label1 = shopheading(tr("Cost:"), "Label1", this);
  lblCost = shopfigure("lblCost", this);
  Label2 = shopheading(tr("Power:"), "Label2", this);
  lblpower = shopfigure("lblpower", this);
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, lblCost, Label2, lblpower}) side->addWidget(w);
  side->addStretch();
  CmdPay = shopbutton(tr("&Pay"), "CmdPay", this);
  CmdInfo = shopbutton(tr("&Info"), "CmdInfo", this);
  CmdLeaveShop = shopbutton(tr("&Leave Blacksmith"), "CmdLeaveShop", this);
  for (QPushButton* b : {CmdPay, CmdInfo, CmdLeaveShop}) side->addWidget(b);
  row->addLayout(side);
  setCancelButton(CmdLeaveShop);
  fixSize();

  // setChecked() does not send clicked, so marking OptBuy above fills nothing; load() does the
  // first fill.
  connect(OptBuy, &QRadioButton::clicked, this, [this] { enterbuymode(); });
  connect(OptSell, &QRadioButton::clicked, this, [this] { entersellmode(); });
  connect(itemlistbox, &QListWidget::itemSelectionChanged, this, [this] { rowselected(); });
  connect(CmdPay, &QPushButton::clicked, this, [this] { pay(); });
  connect(CmdInfo, &QPushButton::clicked, this, [this] { info(); });
  connect(CmdLeaveShop, &QPushButton::clicked, this, [this] { leave(); });
  // The Sell list follows the backpack.
  game.changed.on<change::Backpack>(this, [this](const change::Backpack&) {
    if (selling()) entersellmode();
  });
}

void frmBlacksmith::load() { enterbuymode(); }

void frmBlacksmith::fill(const std::vector<std::string>& names) {
  const QSignalBlocker quiet(itemlistbox);  // a refill is not a choice of the player
  itemlistbox->clear();
  for (const auto& name : names) itemlistbox->addItem(itemrow(name));
  itemlistbox->setCurrentRow(-1);
}

// The list is filled first, but sellmode_ must be false before describerows(), which reads
// buying() to choose between cost and sale price.
void frmBlacksmith::enterbuymode() {
  fill(blacksmithwares(game.state));
  setWindowTitle(tr("Blacksmith - Buying"));
  lblCost->clear();
  lblpower->clear();
  CmdPay->setText(tr("&Pay"));
  sellmode_ = false;
  describerows();
}

void frmBlacksmith::entersellmode() {
  setWindowTitle(tr("Blacksmith - Selling"));
  lblCost->clear();
  lblpower->clear();
  CmdPay->setText(tr("S&ell"));
  // Rebuilt while selling, the list keeps the keyboard's place.
  const int keyboardAt = sellmode_ ? itemlistbox->currentRow() : -1;
  // Set after keyboardAt is worked out, so coming from Buy gives -1 and not a row number of the
  // wares; set before describerows(), which must now read out sale prices.
  sellmode_ = true;
  // fill() clears the list and its current row, hence the row number saved above and keepRow() at
  // the end.
  fill(sellable(game.state));
  describerows();
  keepRow(itemlistbox, keyboardAt);
}

void frmBlacksmith::describerows() {
  const GameState& s = game.state;
  const bool buy = buying();
  for (int i = 0; i < itemlistbox->count(); ++i) {
    QListWidgetItem* row = itemlistbox->item(i);
    const std::string name = keyof(row);
    const int16 index = itemindex(s, name);
    row->setData(Qt::AccessibleTextRole, Spoken::tr("%1, cost %2, power %3")
                                             .arg(row->text())
                                             .arg(buy ? itemcost(s, index) : saleprice(s, name))
                                             .arg(itempower(s, index)));
  }
}

bool frmBlacksmith::buying() const { return !sellmode_; }

bool frmBlacksmith::selling() const { return OptSell->isChecked(); }

QString frmBlacksmith::selectedtext() const { return selectedrow(itemlistbox); }

void frmBlacksmith::rowselected() {
  const std::string name = selectedtext().toStdString();
  // A cleared selection lands here too; the figures then stay as they are until a mode is entered
  // or another row is chosen.
  if (name.empty()) return;
  const GameState& s = game.state;
  const int16 index = itemindex(s, name);
  lblCost->setText(QString::number(buying() ? itemcost(s, index) : saleprice(s, name)));
  lblpower->setText(QString::number(itempower(s, index)));
}

void frmBlacksmith::pay() {
  const std::string name = selectedtext().toStdString();
  if (!name.empty()) {
    // Read once, before the trade, so the sound, the row's removal and the spoken words match what
    // the engine was asked to do.
    const bool buy = buying();
    intown(game);
    const play::Outcome& out = buy ? game.engine.buy(name) : game.engine.sell(name);
    if (out.done) game.sounds.play(buy ? Sound::Buy : Sound::Sell);
    tell(game, out);
    // Without a Refreshed in the outcome, the row stays, no trade is announced and no refresh
    // follows.
    if (!out.has<play::Refreshed>()) return;
    // takeItem() hands the row over without freeing it, hence the delete; name is a copy and
    // outlives it. A bought ware keeps its row.
    if (!buy && out.done) delete itemlistbox->takeItem(itemlistbox->currentRow());
    if (out.done) {
      const QString ware = shownitem(name, Fill::ItemObject);
      game.speech.say(
          (buy ? Spoken::tr("Bought %1; you have %2 gold") : Spoken::tr("Sold %1; you have %2 gold"))
              .arg(ware)
              .arg(game.state.gold));
    }
    showrefresh(game, out);
    refreshbackpack(game);
    return;
  }
  // With no row chosen no trade is tried, yet the engine rechecks and the backpack is still
  // refreshed.
  game.speech.say(nothingChosen());
  showrefresh(game, game.engine.recheck());
  refreshbackpack(game);
}

void frmBlacksmith::info() { showdescription(game, selectedtext()); }

void frmBlacksmith::leave() {
  // Rechecked while the counter is still open; open(Counter::None) follows once the window is
  // hidden.
  showrefresh(game, game.engine.recheck());
  hide();
  game.engine.open(play::Counter::None);
  game.nav.show(View::Town);
}

}  // namespace ef
