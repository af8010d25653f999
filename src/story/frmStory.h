// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The story pager: one page of a story at a time.

#include <QLabel>
#include <QPushButton>
#include <cstdint>

#include "story/stories.h"
#include "ui/Screen.h"

namespace ef {

class frmStory : public Screen {
  Q_OBJECT

 public:
  explicit frmStory(Game& game);

  // Always from its first page.
  void startstory(Story pickstory);

  QLabel* storydisplay;
  QPushButton* Nextframe;
  QPushButton* Exitstory;

  Story currentstory = Story::Opening;
  std::uint8_t currentframe = 0;

 private:
  void showframe();
  void nextframe();
  void exitstory();
};

}  // namespace ef
