// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/frmStory.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "story/stories.h"
#include "ui/Game.h"
#include "ui/Names.h"

namespace ef {

// Pages through a story, with the current story and page number as its only state. startstory()
// sets both and showframe() draws from them; Next moves on by one page, and Exit Story closes the
// window from any page. Leaving the victory story, even early, leads on to the Won view.
frmStory::frmStory(Game& g)
    : Screen(g, Role::Other, "frmStory", tr("Story"),
             WindowOption::NoCloseBox | WindowOption::NotInTaskBar | WindowOption::NoMinMax) {
  auto* column = new QVBoxLayout(this);
  storydisplay = new QLabel(this);
  storydisplay->setObjectName(QStringLiteral("storydisplay"));
  storydisplay->setWordWrap(true);
  storydisplay->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The text wraps inside a fixed area, so the window and its buttons stay in place while pages of
  // different lengths go by.
  storydisplay->setFixedSize(twipsToPixels(4800), twipsToPixels(5400));
  storydisplay->setMargin(6);
  QFont text = storydisplay->font();
  text.setPointSize(text.pointSize() + 2);
  storydisplay->setFont(text);
  column->addWidget(storydisplay);

  auto* buttons = new QHBoxLayout;
  Exitstory = new QPushButton(tr("E&xit Story"), this);
  Exitstory->setObjectName(QStringLiteral("Exitstory"));
  Nextframe = new QPushButton(tr("&Next ->"), this);
  Nextframe->setObjectName(QStringLiteral("Nextframe"));
  setDefaultButton(Nextframe);
  setCancelButton(Exitstory);
  buttons->addWidget(Exitstory);
  buttons->addStretch();
  buttons->addWidget(Nextframe);
  column->addLayout(buttons);
  fixSize();

  connect(Nextframe, &QPushButton::clicked, this, [this] { nextframe(); });
  connect(Exitstory, &QPushButton::clicked, this, [this] { exitstory(); });
}

// Both fields are set before showframe(), which reads them. A call while a story is open starts
// again at page 0 of the one given.
void frmStory::startstory(Story pickstory) {
  currentstory = pickstory;
  currentframe = 0;
  show();
  raise();
  showframe();
}

void frmStory::showframe() {
  const auto story = static_cast<std::uint8_t>(currentstory);
  // The test guards the table lookup. Outside the table the old text stays, and hasnextframe()
  // returns false, so Next is disabled.
  if (story < kStories && currentframe < kFrames) {
    storydisplay->setText(shown(Wording(kStoryPages, storytexts()[story][currentframe].c_str())));
  }
  // This has to come before the focus is chosen, since that choice depends on whether Next is
  // enabled.
  Nextframe->setEnabled(hasnextframe(story, currentframe));
  // Keep Enter useful on the last page.
  (Nextframe->isEnabled() ? Nextframe : Exitstory)->setFocus();
  game.speech.say(storydisplay->text());
}

// There is no upper check here: the button that leads here is disabled on the last page, which
// keeps the page number within the story.
void frmStory::nextframe() {
  ++currentframe;
  showframe();
}

// Only the page number is reset. currentstory keeps its value, and the test after hide() relies on
// it.
void frmStory::exitstory() {
  currentframe = 0;
  hide();
  if (currentstory == Story::Victory) game.nav.show(View::Won);
}

}  // namespace ef
