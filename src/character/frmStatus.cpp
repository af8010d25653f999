// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character/frmStatus.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/status.h"
#include "ui/AccessibleInterfaces.h"
#include "ui/Game.h"
#include "ui/Names.h"
#include "ui/Window.h"

namespace ef {

namespace {

constexpr double kBarHeightTwips = 300;

// Gives the sentences read aloud a tr() of their own, in the context of this panel.
class Spoken {
  Q_DECLARE_TR_FUNCTIONS(ef::frmStatus)
};

QLabel* caption(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(Qt::AlignCenter);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

QLabel* value(const char* name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAlignment(Qt::AlignCenter);
  l->setMinimumWidth(twipsToPixels(900));
  return l;
}

// The red bar, the green bar over it from the same left edge, and the number on top.
QWidget* bar(QWidget* parent, Rectangle*& red, Rectangle*& green, QLabel*& number, const char* redName,
             const char* greenName, const char* numberName) {
  // The area is the fixed frame in which the three parts lie on top of each other. Red, green and
  // number are handed back through the reference parameters, which are members of the panel.
  auto* area = new QWidget(parent);
  const QSize size(twipsToPixels(kFullBarTwips), twipsToPixels(kBarHeightTwips));
  area->setFixedSize(size);
  red = new Rectangle(QColor(200, 0, 0), area);
  red->setObjectName(QString::fromLatin1(redName));
  red->setGeometry(QRect(QPoint(0, 0), size));
  // The red bar stays at full width; showpanel() changes only the green one, and the red that
  // shows beside it is what the hero lacks.
  red->setWidthTwips(kFullBarTwips);
  // Qt stacks children in the order they are made, so green must come after red and the number
  // after both, or it would be covered.
  green = new Rectangle(QColor(0, 170, 0), area);
  green->setObjectName(QString::fromLatin1(greenName));
  green->setGeometry(QRect(QPoint(0, 0), size));
  number = new QLabel(area);
  number->setObjectName(QString::fromLatin1(numberName));
  // The number spans the whole bar, not the green part, so it stays centred as the green shrinks.
  number->setGeometry(QRect(QPoint(0, 0), size));
  number->setAlignment(Qt::AlignCenter);
  number->setAttribute(Qt::WA_TranslucentBackground);
  number->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  // A dark edge keeps the white figures readable over red and green alike.
  auto* edge = new QGraphicsDropShadowEffect(number);
  edge->setOffset(1, 1);
  edge->setBlurRadius(2);
  edge->setColor(QColor(0, 0, 0, 220));
  number->setGraphicsEffect(edge);
  // The panel's bars are read when asked for (Ctrl+H, or reading the window), not at
  // every change.
  setAccessibleRole(area, QAccessible::StatusBar);
  return area;
}

}  // namespace

frmStatus::frmStatus(Game& g)
    : Screen(g, Role::Play, "frmStatus", tr("Status"),
             WindowOption::NoCloseBox | WindowOption::NotInTaskBar | WindowOption::NoMinMax |
                 WindowOption::Beside,
             Placement::TopCentre) {
  auto* row = new QHBoxLayout(this);

  auto* bars = new QGridLayout;
  Label1 = caption(tr("HP"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = caption(tr("EP"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  bars->addWidget(Label1, 0, 0);
  // bar() fills HPbarRed, HPbargreen and Label6, so the calls on the green bars further down must
  // come after it.
  bars->addWidget(bar(this, HPbarRed, HPbargreen, Label6, "HPbarRed", "HPbargreen", "Label6"), 0, 1);
  bars->addWidget(Label2, 1, 0);
  bars->addWidget(bar(this, EPbarRed, EPbarGreen, Label7, "EPbarRed", "EPbarGreen", "Label7"), 1, 1);
  row->addLayout(bars);
  HPbargreen->setBarFull(kFullBarTwips);
  HPbargreen->setAccessibleName(Label1->text());
  EPbarGreen->setBarFull(kFullBarTwips);
  EPbarGreen->setAccessibleName(Label2->text());

  // Each line holds references to two member pointers, which the loop fills. The order here is the
  // order of the columns from left to right, not that of the label numbers. QT_TR_NOOP only marks
  // a heading for translation; the tr() in the loop translates it.
  const struct {
    QLabel*& head;
    const char* headName;
    const char* text;
    QLabel*& number;
    const char* numberName;
  } columns[] = {
      {Label3, "Label3", QT_TR_NOOP("Attack"), Label8, "Label8"},
      {Label4, "Label4", QT_TR_NOOP("Defense"), Label9, "Label9"},
      {Label12, "Label12", QT_TR_NOOP("Exp"), Label11, "Label11"},
      {Label13, "Label13", QT_TR_NOOP("Level"), Label14, "Label14"},
      {Label5, "Label5", QT_TR_NOOP("Gold"), Label10, "Label10"},
  };
  for (const auto& c : columns) {
    auto* column = new QVBoxLayout;
    c.head = caption(tr(c.text), this);
    c.head->setObjectName(QString::fromLatin1(c.headName));
    c.number = value(c.numberName, this);
    column->addWidget(c.head);
    column->addWidget(c.number);
    row->addLayout(column);
  }
  // Stands in the Level column until showpanel() writes the first figure from the game.
  Label14->setText(QStringLiteral("1"));

  Picture1 = new PictureBox(game.pictures, Picture::Backpack, this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFixedSize(twipsToPixels(720), twipsToPixels(720));
  Picture1->setToolTip(tr("Backpack (Ctrl+B)"));
  // Shared by the click on the picture and the shortcut, so both open the backpack the same way.
  const auto openbackpack = [this] { game.nav.show(View::Backpack); };
  Picture1->setOnClick(openbackpack);
  // The panel is a helper window that the keyboard seldom reaches, so the backpack
  // opens from any window of the game while the panel is up.
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this, openbackpack);
  shortcut->setContext(Qt::ApplicationShortcut);
  // Likewise the whole panel is read out, for a player who cannot see it.
  auto* readout =
      new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this, [this] { game.speech.say(summary()); });
  readout->setContext(Qt::ApplicationShortcut);
  row->addWidget(Picture1);
  fixSize();

  game.changed.on<change::Status>(this, [this](const change::Status& c) {
    // For a hero who died the panel keeps its last figures, and no level is spoken.
    if (c.refresh.died) return;  // the death screen stands alone
    // The texts are worked out afresh from the game state; the notice itself supplies only whether
    // he died or rose a level and what he gained. The figures are written before the level is
    // spoken.
    showpanel(statuspaneltext(game.state));
    if (c.refresh.levelled) saylevel(c.refresh.gained);
  });
}

void frmStatus::load() {
  // The title is set here as well as in showpanel(), because the status handler writes nothing for
  // a dead hero.
  setWindowTitle(shown(statuscaption(game.state.heroname)));
  refreshstatus(game);
}

void frmStatus::showpanel(const StatusPanelText& t) {
  setWindowTitle(shown(t.caption));
  // Both widths are in twips, on the scale where kFullBarTwips is a full bar.
  HPbargreen->setWidthTwips(t.hpwidth);
  EPbarGreen->setWidthTwips(t.epwidth);
  Label6->setText(QString::fromStdString(t.hp));
  Label7->setText(QString::fromStdString(t.ep));
  Label8->setText(QString::fromStdString(t.attack));
  Label9->setText(QString::fromStdString(t.defense));
  Label10->setText(QString::fromStdString(t.gold));
  Label11->setText(QString::fromStdString(t.experience));
  Label14->setText(QString::fromStdString(t.level));
}

QString frmStatus::summary() const {
  // Headings and figures are paired by hand and must match the constructor's columns: Exp is
  // Label12 with Label11, Gold is Label5 with Label10. The order is the order of reading.
  const std::pair<const QLabel*, const QLabel*> figures[] = {
      {Label1, Label6},   {Label2, Label7},   {Label3, Label8}, {Label4, Label9},
      {Label12, Label11}, {Label13, Label14}, {Label5, Label10}};
  QStringList parts;
  for (const auto& [head, figure] : figures) {
    const QStringList gathered = figure->text().split(QLatin1Char('/'));
    // The heading is known by its widget, not its text, so this works in every language. "105/101"
    // splits into "105" and "101" and is read as "Exp 105, 101 still needed". Without exactly two
    // pieces the figure is read as it stands, as are the other headings' figures even when they
    // hold a slash.
    if (head == Label12 && gathered.size() == 2) {
      // "105/101" would sound like 105 of 101.
      parts << Spoken::tr("%1 %2, %3 still needed", "experience gathered, then still needed")
                   .arg(head->text(), gathered[0], gathered[1]);
      continue;
    }
    parts << Spoken::tr("%1 %2", "a heading of the status panel and its figure")
                 .arg(head->text(), figure->text());
  }
  // Caption and figures go in through a single arg() call, so a "%2" inside the window title is
  // left as text and not filled in.
  return Spoken::tr("%1: %2", "the status panel's caption and its figures")
      .arg(windowTitle(), parts.join(Spoken::tr(", ", "between two figures")));
}

void frmStatus::saylevel(const StatusRefresh::Gain& g) {
  // Makes strings of the numbers, so that one arg() call can fill all five places at once.
  const auto rise = [](int16 n) { return QString::number(n); };
  game.speech.say(Spoken::tr("Level %1! Maximum hit points +%2, maximum energy +%3, attack +%4, defense +%5")
                      .arg(rise(g.level), rise(g.maxhp), rise(g.maxep), rise(g.attack), rise(g.defense)));
  // A level that gave no skill points leaves this sentence out, so "+0" is never spoken for them.
  if (g.skillpoints > 0) game.speech.say(Spoken::tr("Skill points +%1").arg(g.skillpoints));
}

}  // namespace ef
