#include "town/frmhealer.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "core/Game.h"
#include "core/catalog.h"
#include "core/status.h"
#include "town/frmTown.h"
#include "town/healer.h"
#include "town/shopscreen.h"
#include "town/trade.h"
#include "ui/Names.h"

namespace ef {

frmhealer::frmhealer(Game& g)
    : Screen(g, "frmhealer", tr("Healer's"), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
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
  Items = shoplist("Items", tr("Potions and bombs"), 3000, 1800, this);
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
  fixSize();

  connect(Items, &QListWidget::itemSelectionChanged, this, [this] { rowselected(); });
  connect(buyitem, &QPushButton::clicked, this, [this] { buy(); });
  connect(CmdHeal, &QPushButton::clicked, this, [this] { heal(); });
  connect(CmdDonate, &QPushButton::clicked, this, [this] { donate(); });
  connect(CmdLeaveChurch, &QPushButton::clicked, this, [this] { leave(); });
}

void frmhealer::load() {
  // The status refresh soon writes the caption the player sees, without the blank.
  CmdHeal->setText(tr("Heal ($%1)").arg(game.state.healprice));
  Items->clear();
  for (const auto& name : healerwares(game.state)) Items->addItem(itemrow(name));
}

void frmhealer::showprice(int16 price) { CmdHeal->setText(shown(healcaption(price))); }

void frmhealer::rowselected() {
  const std::string name = selectedrow(Items).toStdString();
  if (name.empty()) return;
  const int16 index = itemindex(game.state, name);
  showcost->setText(QString::number(itemcost(game.state, index)));
  lblpower->setText(QString::number(itempower(game.state, index)));
}

void frmhealer::buy() {
  const std::string name = selectedrow(Items).toStdString();
  if (!name.empty() && !tell(game, ef::buyitem(game.state, name))) return;
  game.screen<frmInventory>().listrefresh();
  refreshstatus(game);
}

void frmhealer::heal() {
  if (tell(game, ef::heal(game.state))) refreshstatus(game);
}

void frmhealer::donate() {
  tell(game, ef::donate(game.state, game.rng));
  refreshstatus(game);
}

void frmhealer::leave() {
  hide();
  game.screen<frmTown>().show();
}

}  // namespace ef
