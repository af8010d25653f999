// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/frmAbout.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/version.h"
#include "ui/Game.h"

namespace ef {

namespace {

// Builds the about box: a two-column grid with the icon beside the title and version, then a rule,
// five lines of credits and the OK button. This helper makes each label and gives it an object
// name that matches its member. All the work happens in the constructor, and OK only hides the
// window, so the same object can be shown again.
QLabel* line(const QString& text, const char* name, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

}  // namespace

frmAbout::frmAbout(Game& g)
    : Screen(g, Role::Other, "frmAbout", tr("About Emberfall"),
             WindowOption::NotInTaskBar | WindowOption::NoMinMax) {
  auto* grid = new QGridLayout(this);

  picIcon = new PictureBox(game.pictures, Picture::Icon, this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setFixedSize(48, 48);
  // The icon spans rows 0 and 1 of the first column, so the title and the version share its height
  // in the second.
  grid->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);

  lblTitle = line(tr("Emberfall"), "lblTitle", this);
  // The title grows by 4 points from the label's own font, so it keeps its proportion to the other
  // labels.
  QFont bold = lblTitle->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 4);
  lblTitle->setFont(bold);
  grid->addWidget(lblTitle, 0, 1);
  lblVersion = line(tr("Version %1").arg(QStringLiteral(EMBERFALL_VERSION)), "lblVersion", this);
  lblVersion->setAlignment(Qt::AlignRight);
  grid->addWidget(lblVersion, 1, 1);

  Line1 = new QFrame(this);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);
  grid->addWidget(Line1, 2, 0, 1, 2);

  Label1 = line(tr("A small role-playing game of a mining town and its dragon."), "Label1", this);
  Label2 = line(tr("Written by the Emberfall developers."), "Label2", this);
  Label3 = line(tr("Built with Qt; pictures drawn for the game."), "Label3", this);
  Label4 = line(tr("Free to play, share and change."), "Label4", this);
  Label5 = line(tr("Thank you for playing!"), "Label5", this);
  // The credits take rows 3 to 7, which leaves row at 8 for the OK button below. Another label in
  // this list moves the button down by itself.
  int row = 3;
  for (QLabel* l : {Label1, Label2, Label3, Label4, Label5}) grid->addWidget(l, row++, 0, 1, 2);

  cmdOK = new QPushButton(tr("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  setDefaultButton(cmdOK);
  setCancelButton(cmdOK);
  grid->addWidget(cmdOK, row, 1, Qt::AlignRight);
  connect(cmdOK, &QPushButton::clicked, this, &QWidget::hide);
  sayOnShow({lblTitle, lblVersion, Label1, Label2, Label3, Label4, Label5});
  fixSize();
}

}  // namespace ef
