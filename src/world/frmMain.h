#pragma once
// The map window: the hero walks the fields and the mines here.

#include "ui/Screen.h"

namespace ef {

class frmMain : public Screen {
 public:
  explicit frmMain(Game& game);

  // Redraws the 5 x 5 view around the hero from the current map; does not show the
  // window.
  void showlocation();
  // After a loaded game: the caption "Fields", CmdCaves reading "Enter Mines", the
  // door buttons and the door picture hidden, so nothing of the last walk shows.
  void resetdoors();
};

}  // namespace ef
