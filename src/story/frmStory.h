#pragma once
// The story pager: one page of a story at a time.

#include <QLabel>
#include <QPushButton>
#include <cstdint>

#include "ui/Screen.h"

namespace ef {

class frmStory : public Screen {
 public:
  explicit frmStory(Game& game);

  // 0 the opening story, 1 the victory story; always from its first page.
  void startstory(std::uint8_t pickstory);

  QLabel* storydisplay;
  QPushButton* Nextframe;
  QPushButton* Exitstory;

  std::uint8_t currentstory = 0;
  std::uint8_t currentframe = 0;

 private:
  void showframe();
  void nextframe();
  void exitstory();
};

}  // namespace ef
