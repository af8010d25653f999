#include "character/frmInventory.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/Game.h"
#include "core/catalog.h"
#include "core/frmStatus.h"
#include "town/frmBlacksmith.h"
#include "ui/Accessible.h"
#include "ui/Controls.h"

namespace ef {

namespace {

class Spoken {
  Q_DECLARE_TR_FUNCTIONS(ef::frmInventory)
};

}  // namespace

frmInventory::frmInventory(Game& g)
    : Screen(g, "frmInventory", QStringLiteral("Inventory"),
             WindowOption::NoCloseBox | WindowOption::NoMinMax, Placement::LeftOfCentre) {
  auto* column = new QVBoxLayout(this);
  auto* panes = new QHBoxLayout;
  column->addLayout(panes);

  auto* pack = new QVBoxLayout;
  Lblbackpack = heading("Backpack", "Lblbackpack", this);
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setAccessibleName(QStringLiteral("Backpack"));
  List1->setFixedSize(twipsToPixels(3300), twipsToPixels(5100));
  Lblbackpack->setBuddy(List1);
  pack->addWidget(Lblbackpack);
  pack->addWidget(List1);
  panes->addLayout(pack);

  auto* body = new QGridLayout;
  LblYou = heading("You", "LblYou", this);
  body->addWidget(LblYou, 0, 0, 1, 2);
  const std::array<std::pair<QLabel*&, const char*>, kBodyParts> labels = {{{LblHead, "Head:"},
                                                                            {Lblbody, "Body:"},
                                                                            {Lblarms, "Arms:"},
                                                                            {Lbllegs, "Legs:"},
                                                                            {Lblleft, "Left hand:"},
                                                                            {Lblright, "Right hand:"}}};
  const char* labelNames[kBodyParts] = {"LblHead", "Lblbody", "Lblarms", "Lbllegs", "Lblleft", "Lblright"};
  for (int i = 0; i < kBodyParts; ++i) {
    auto& [label, text] = labels[static_cast<std::size_t>(i)];
    label = new QLabel(QString::fromLatin1(text), this);
    label->setObjectName(QString::fromLatin1(labelNames[i]));
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("bodypart(%1)").arg(i));
    b->setAccessibleDescription(QStringLiteral("Take off"));
    b->setMinimumWidth(twipsToPixels(2700));
    label->setBuddy(b);
    bodypart[static_cast<std::size_t>(i)] = b;
    body->addWidget(label, i + 1, 0);
    body->addWidget(b, i + 1, 1);
    connect(b, &QPushButton::clicked, this, [this, i] { takeoff(i); });
  }
  body->setRowStretch(kBodyParts + 1, 1);
  panes->addLayout(body);

  auto* buttons = new QHBoxLayout;
  CmdWW = button("Wear", "CmdWW", this);
  CmdWW->hide();
  CmdInfo = button("&Info", "CmdInfo", this);
  CmdDrop = button("&Drop", "CmdDrop", this);
  Cmdclose = button("&Close Backpack", "Cmdclose", this);
  for (QPushButton* b : {CmdWW, CmdInfo, CmdDrop}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(Cmdclose);
  column->addLayout(buttons);
  // The labels keep their words as they are; their letters focus what they label.
  const std::pair<QWidget*, char> keys[] = {{List1, 'K'},       {bodypart[0], 'H'}, {bodypart[1], 'B'},
                                            {bodypart[2], 'A'}, {bodypart[3], 'L'}, {bodypart[4], 'E'},
                                            {bodypart[5], 'R'}};
  for (const auto& [target, letter] : keys) addMnemonic(this, QLatin1Char(letter), target, false);
  chooseFirstOnEntry(List1);
  fixSize();

  connect(List1, &QListWidget::itemSelectionChanged, this, [this] { rowselected(); });
  connect(CmdWW, &QPushButton::clicked, this, [this] { wieldwearuse(); });
  connect(CmdDrop, &QPushButton::clicked, this, [this] { drop(); });
  connect(CmdInfo, &QPushButton::clicked, this, [this] { info(); });
  connect(Cmdclose, &QPushButton::clicked, this, [this] { closebackpack(); });
}

void frmInventory::load() { listrefresh(); }

void frmInventory::listrefresh() {
  GameState& s = game.state;
  {
    const QSignalBlocker quiet(List1);  // a refill is not a choice of the player
    List1->clear();
    for (const auto& slot : s.backpack) List1->addItem(QString::fromStdString(slot));
    List1->setCurrentRow(-1);
  }
  for (int i = 0; i < kBodyParts; ++i) {
    bodypart[static_cast<std::size_t>(i)]->setText(QString::fromStdString(*ef::bodypart(s, i)));
  }
  CmdWW->setVisible(!selectedtext().isEmpty());
  if (auto* smith = game.existing<frmBlacksmith>(); smith && smith->OptSell->isChecked())
    smith->entersellmode();
}

QString frmInventory::selectedtext() const {
  const QListWidgetItem* item = List1->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

void frmInventory::rowselected() {
  const std::string type = itemtype(game.state, itemindex(game.state, selectedtext().toStdString()));
  const auto action = actionfor(type);
  if (action) CmdWW->setText(QLatin1Char('&') + QString::fromStdString(*action));
  CmdWW->setVisible(action.has_value());
  refreshstatus(game);
}

void frmInventory::wieldwearuse() {
  const std::string name = selectedtext().toStdString();
  if (name.empty()) return;
  const Worn before = worn();
  if (const auto message = useitem(game.state, name)) game.dialogs.message(QString::fromStdString(*message));
  refreshstatus(game);
  listrefresh();
  rowselected();
  saychanges(before);
}

frmInventory::Worn frmInventory::worn() const {
  Worn w{game.state.hp, game.state.ep, {}};
  for (std::size_t i = 0; i < w.parts.size(); ++i) w.parts[i] = bodypart[i]->text();
  return w;
}

void frmInventory::saychanges(const Worn& before) {
  const QLabel* labels[kBodyParts] = {LblHead, Lblbody, Lblarms, Lbllegs, Lblleft, Lblright};
  const Worn now = worn();
  for (std::size_t i = 0; i < now.parts.size(); ++i) {
    if (now.parts[i] == before.parts[i]) continue;
    const QString item = now.parts[i].isEmpty() ? Spoken::tr("nothing") : now.parts[i];
    game.speech.say(Spoken::tr("%1 %2", "a part of the body and what it wears").arg(labels[i]->text(), item));
  }
  const GameState& s = game.state;
  if (now.hp != before.hp) game.speech.say(Spoken::tr("Hit points %1 of %2").arg(s.hp).arg(s.maxhp));
  if (now.ep != before.ep) game.speech.say(Spoken::tr("Energy %1 of %2").arg(s.ep).arg(s.maxep));
}

void frmInventory::takeoff(int index) {
  if (bodypart[static_cast<std::size_t>(index)]->text().isEmpty()) return;
  const Worn before = worn();
  ef::takeoff(game.state, index);
  refreshstatus(game);
  listrefresh();
  saychanges(before);
}

void frmInventory::drop() {
  const int row = List1->currentRow();
  if (row < 0 || row >= kBackpackSlots || !List1->currentItem()->isSelected()) return;
  const QString name = List1->currentItem()->text();
  game.state.backpack[static_cast<std::size_t>(row)].clear();
  listrefresh();
  if (!name.isEmpty()) game.speech.say(Spoken::tr("Dropped %1").arg(name));
}

void frmInventory::info() {
  const std::string desc = itemdesc(game.state, itemindex(game.state, selectedtext().toStdString()));
  if (!desc.empty()) game.dialogs.message(QString::fromStdString(desc));
}

void frmInventory::closebackpack() {
  hide();
  refreshstatus(game);
}

}  // namespace ef
