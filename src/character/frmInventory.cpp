// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character/frmInventory.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/catalog.h"
#include "town/shopscreen.h"
#include "ui/Controls.h"
#include "ui/Game.h"
#include "ui/Lists.h"
#include "ui/Names.h"
#include "ui/SoundCues.h"

namespace ef {

namespace {

// Gives the texts that are only spoken a tr() of their own, in the context of this screen.
class Spoken {
  Q_DECLARE_TR_FUNCTIONS(ef::frmInventory)
};

}  // namespace

frmInventory::frmInventory(Game& g)
    : Screen(g, Role::Play, "frmInventory", tr("Inventory"),
             WindowOption::NoCloseBox | WindowOption::NoMinMax, Placement::BesidePlayWindow) {
  auto* column = new QVBoxLayout(this);
  auto* panes = new QHBoxLayout;
  column->addLayout(panes);

  auto* pack = new QVBoxLayout;
  Lblbackpack = heading(tr("Bac&kpack"), "Lblbackpack", this);
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setAccessibleName(tr("Backpack"));
  List1->setFixedSize(twipsToPixels(3300), twipsToPixels(5100));
  Lblbackpack->setBuddy(List1);
  pack->addWidget(Lblbackpack);
  pack->addWidget(List1);
  panes->addLayout(pack);

  auto* body = new QGridLayout;
  LblYou = heading(tr("You"), "LblYou", this);
  body->addWidget(LblYou, 0, 0, 1, 2);
  // Each pair holds a reference to a member pointer, so the assignment in the loop below fills
  // LblHead and the others. The order is that of the body part index, 0 head to 5 right hand, and
  // must match labelNames and the slots that ef::bodypart() returns.
  const std::array<std::pair<QLabel*&, QString>, kBodyParts> labels = {{{LblHead, tr("&Head:")},
                                                                        {Lblbody, tr("&Body:")},
                                                                        {Lblarms, tr("&Arms:")},
                                                                        {Lbllegs, tr("&Legs:")},
                                                                        {Lblleft, tr("L&eft hand:")},
                                                                        {Lblright, tr("&Right hand:")}}};
  const char* labelNames[kBodyParts] = {"LblHead", "Lblbody", "Lblarms", "Lbllegs", "Lblleft", "Lblright"};
  for (int i = 0; i < kBodyParts; ++i) {
    auto& [label, text] = labels[static_cast<std::size_t>(i)];
    label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(labelNames[i]));
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("bodypart(%1)").arg(i));
    b->setAccessibleDescription(tr("Take off"));
    b->setMinimumWidth(twipsToPixels(2700));
    label->setBuddy(b);
    bodypart[static_cast<std::size_t>(i)] = b;
    // Grid row 0 holds the "You" heading, so part i goes in row i + 1.
    body->addWidget(label, i + 1, 0);
    body->addWidget(b, i + 1, 1);
    // `i` is captured by value, so each button takes off its own part whatever the loop does
    // afterwards.
    connect(b, &QPushButton::clicked, this, [this, i] { takeoff(i); });
  }
  body->setRowStretch(kBodyParts + 1, 1);
  panes->addLayout(body);

  auto* buttons = new QHBoxLayout;
  CmdWW = button(tr("Wear"), "CmdWW", this);
  // Hidden until a row with a usable item is chosen; rowselected() then sets the caption and shows
  // it.
  CmdWW->hide();
  CmdInfo = button(tr("&Info"), "CmdInfo", this);
  CmdDrop = button(tr("&Drop"), "CmdDrop", this);
  Cmdclose = button(tr("&Close Backpack"), "Cmdclose", this);
  for (QPushButton* b : {CmdWW, CmdInfo, CmdDrop}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(Cmdclose);
  column->addLayout(buttons);
  chooseOnEntry(List1, game.speech);
  fixSize();

  connect(List1, &QListWidget::itemSelectionChanged, this, [this] { rowselected(); });
  connect(CmdWW, &QPushButton::clicked, this, [this] { wieldwearuse(); });
  connect(CmdDrop, &QPushButton::clicked, this, [this] { drop(); });
  connect(CmdInfo, &QPushButton::clicked, this, [this] { info(); });
  setCancelButton(Cmdclose);
  connect(Cmdclose, &QPushButton::clicked, this, [this] { closebackpack(); });
  // Every redraw comes through this subscription, whether this screen or another part of the game
  // announced the change.
  game.changed.on<change::Backpack>(this, [this](const change::Backpack&) { redraw(); });
}

void frmInventory::load() { listrefresh(); }

// Touches no widget itself: redraw() runs through the subscription made in the constructor.
// Calling redraw() directly instead would leave the other listeners with an old backpack.
void frmInventory::listrefresh() { game.changed.notify(change::Backpack{}); }

void frmInventory::redraw() {
  GameState& s = game.state;
  // Read before clear(), which removes the rows and the current row with them.
  const int keyboardAt = List1->currentRow();
  {
    // Without the block, emptying and refilling the list would run rowselected() on a half-filled
    // list. It ends with this inner scope.
    const QSignalBlocker quiet(List1);  // a refill is not a choice of the player
    List1->clear();
    for (const auto& slot : s.backpack) {
      // Empty slots get a row too, so the row number is the slot number; drop() passes it to the
      // engine as such.
      QListWidgetItem* row = itemrow(slot);
      if (slot.empty()) row->setData(Qt::AccessibleTextRole, Spoken::tr("empty"));
      List1->addItem(row);
    }
    List1->setCurrentRow(-1);
    // The keyboard stays on its slot, with nothing chosen.
    keepRow(List1, keyboardAt);
  }
  for (int i = 0; i < kBodyParts; ++i) {
    // The `ef::` is needed because the member array `bodypart`, which holds the buttons, hides the
    // function of that name.
    bodypart[static_cast<std::size_t>(i)]->setText(shownitem(*ef::bodypart(s, i)));
  }
  // The refill sent no selection signal, so the button is brought into line with the cleared
  // choice here.
  CmdWW->setVisible(!selecteditem().empty());
}

QString frmInventory::actioncaption(ItemAction action) {
  switch (action) {
    case ItemAction::Wield:
      return tr("&Wield");
    case ItemAction::Wear:
      return tr("&Wear");
    case ItemAction::Use:
      return tr("&Use");
  }
  return {};
}

std::string frmInventory::selecteditem() const {
  const QListWidgetItem* item = List1->currentItem();
  // The current row alone is not enough: after a redraw the keyboard stands on a row that is not
  // selected, and that counts as no choice.
  return item && item->isSelected() ? keyof(item) : std::string();
}

void frmInventory::rowselected() {
  const std::string type = itemtype(game.state, itemindex(game.state, selecteditem()));
  const auto action = actionfor(type);
  // With no action the old caption is left as it is, since the button is hidden on the next line.
  if (action) CmdWW->setText(actioncaption(*action));
  CmdWW->setVisible(action.has_value());
  showrefresh(game, game.engine.recheck());
}

void frmInventory::wieldwearuse() {
  // A copy of the key, since the refresh further down deletes the row it came from.
  const std::string name = selecteditem();
  if (name.empty()) return;
  // Asked now, because a button that gets hidden loses the focus and could no longer tell.
  const bool fromKeyboard = CmdWW->hasFocus();
  // worn() reads the captions of the equipment buttons, so this must be taken before the redraw
  // changes them.
  const Worn before = worn();
  const bool drinking = potion(itemtype(game.state, itemindex(game.state, name)));
  const play::Outcome& out = game.engine.use(name);
  if (out.refused()) return;
  const auto* message = out.find<play::Said>();
  if (drinking && !message) game.sounds.play(Sound::Potion);  // a refused potion says so instead
  if (message) game.dialogs.message(shown(message->text));
  showrefresh(game, out);
  // The order matters from here: the redraw renews the captions and clears the choice,
  // rowselected() runs by hand because the redraw kept the list silent, and saychanges() can then
  // compare the new captions with the old.
  listrefresh();
  rowselected();
  saychanges(before);
  // The button goes with the choice: the keyboard goes back to the row it was on.
  if (fromKeyboard && !CmdWW->isVisible()) List1->setFocus(Qt::OtherFocusReason);
}

frmInventory::Worn frmInventory::worn() const {
  Worn w{game.state.hp, game.state.ep, {}};
  // The parts are taken as shown on the buttons, so the comparison is between the words the player
  // sees. After an action they are current only once redraw() has run.
  for (std::size_t i = 0; i < w.parts.size(); ++i) w.parts[i] = bodypart[i]->text();
  return w;
}

void frmInventory::saychanges(const Worn& before) {
  const QLabel* labels[kBodyParts] = {LblHead, Lblbody, Lblarms, Lbllegs, Lblleft, Lblright};
  const Worn now = worn();
  for (std::size_t i = 0; i < now.parts.size(); ++i) {
    // Only what changed is spoken: swapping one hat for another says the head and leaves the other
    // five parts out.
    if (now.parts[i] == before.parts[i]) continue;
    const QString item = now.parts[i].isEmpty() ? Spoken::tr("nothing") : now.parts[i];
    // The "&" that marks the shortcut key is taken out of the label: "L&eft hand:" with its shield
    // gone is spoken as "Left hand: nothing".
    game.speech.say(Spoken::tr("%1 %2", "a part of the body and what it wears")
                        .arg(labels[i]->text().remove(QLatin1Char('&')), item));
  }
  const GameState& s = game.state;
  // Compared with the value before, so a potion that lifts 30 hit points to 45 says "Hit points 45
  // of 50", and putting on a hat says nothing here.
  if (now.hp != before.hp) game.speech.say(Spoken::tr("Hit points %1 of %2").arg(s.hp).arg(s.maxhp));
  if (now.ep != before.ep) game.speech.say(Spoken::tr("Energy %1 of %2").arg(s.ep).arg(s.maxep));
}

void frmInventory::takeoff(int index) {
  // Taken before the engine acts, and compared only after listrefresh() has renewed the captions.
  const Worn before = worn();
  const play::Outcome& out = game.engine.takeoff(index);
  if (out.refused()) return;  // nothing worn there
  showrefresh(game, out);
  listrefresh();
  saychanges(before);
}

void frmInventory::drop() {
  const QListWidgetItem* line = List1->currentItem();
  // Three cases count as nothing chosen: no current row, a row that has only the keyboard on it,
  // and an empty slot, whose text is empty.
  if (!line || !line->isSelected() || line->text().isEmpty()) {
    game.speech.say(nothingChosen());  // no row chosen names no slot
    return;
  }
  // Copied before listrefresh(), which deletes the list's rows; `line` must not be used after
  // that.
  const std::string key = keyof(line);
  // The row number serves as the slot number, because redraw() adds one row for each slot in
  // order.
  if (game.engine.drop(List1->currentRow()).refused()) return;
  listrefresh();
  if (!key.empty()) game.speech.say(Spoken::tr("Dropped %1").arg(shownitem(key, Fill::ItemObject)));
}

void frmInventory::info() { showdescription(game, QString::fromStdString(selecteditem())); }

void frmInventory::showEvent(QShowEvent* event) {
  // It opens with the keyboard on its list, where the player left it.
  List1->setFocus(Qt::OtherFocusReason);
  Screen::showEvent(event);
}

void frmInventory::closebackpack() {
  hide();
  showrefresh(game, game.engine.recheck());
}

}  // namespace ef
