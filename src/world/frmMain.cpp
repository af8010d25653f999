#include "world/frmMain.h"

#include "core/Game.h"

namespace ef {

frmMain::frmMain(Game& g) : Screen(g, "frmMain", QStringLiteral("Fields"), WindowOption::NoMinMax) {}

void frmMain::showlocation() {}

void frmMain::resetdoors() { setWindowTitle(QStringLiteral("Fields")); }

}  // namespace ef
