// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screens.h"

#include <functional>
#include <utility>

#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "story/frmAbout.h"
#include "story/frmDeath.h"
#include "story/frmEntrance.h"
#include "story/frmStory.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmTown.h"
#include "town/frmhealer.h"
#include "ui/Game.h"
#include "ui/Window.h"
#include "world/frmMain.h"

namespace ef {

namespace {

// The window of class T for `view`, brought up by `show` (shown, without one).
template <class T>
void add(
    Game& game, View view, std::function<void(T&)> show = [](T& s) { s.show(); }) {
  // The four callbacks hold no window or game of their own: each is handed the game when called
  // and finds the window by its type T.
  Navigator::Maker m;
  m.make = [](Game& g) -> Screen& { return g.screen<T>(); };
  m.existing = [](const Game& g) -> Screen* { return g.existing<T>(); };
  // The callback is moved into the closure because it has to outlive this call.
  m.show = [show = std::move(show)](Game& g) { show(g.screen<T>()); };
  // The lookup can give null, and then there is nothing to hide; going through screen here would
  // ask for a window just to hide it.
  m.hide = [](const Game& g) {
    if (T* s = g.existing<T>()) s->hide();
  };
  game.nav.add(view, std::move(m));
}

}  // namespace

// Views that name the same class, such as Story and Victory, share one lookup by type, so only
// their show callbacks tell them apart.
void registerscreens(Game& game) {
  add<frmEntrance>(game, View::Entrance);
  // A callback given here replaces the plain show() rather than adding to it.
  add<frmCreation>(game, View::Creation, [](frmCreation& s) { s.form_load(); });
  add<frmStory>(game, View::Story, [](frmStory& s) { s.startstory(Story::Opening); });
  add<frmStory>(game, View::Victory, [](frmStory& s) { s.startstory(Story::Victory); });
  add<frmTown>(game, View::Town);
  add<frmBlacksmith>(game, View::Blacksmith);
  add<frmhealer>(game, View::Healer);
  add<frmGuild>(game, View::Guild, [](frmGuild& s) { s.showguild(); });
  add<frmMain>(game, View::Fields);
  // Unlike Fields, which only shows the map, this resets the doors first and refreshes the
  // location last.
  add<frmMain>(game, View::Gate, [](frmMain& s) {
    s.resetdoors();  // he stands on the gate, whatever the last walk left shown
    s.show();
    s.showlocation();
  });
  add<FrmBattle>(game, View::Battle);
  // form_load runs at every showing, not just the first.
  add<FrmUse>(game, View::Use, [](FrmUse& s) {
    s.form_load();
    bringforward(s);
  });
  add<frmStatus>(game, View::Status);
  add<frmInventory>(game, View::Backpack, [](frmInventory& s) { bringforward(s); });
  add<frmDeath>(game, View::Death);
  add<frmDeath>(game, View::Won, [](frmDeath& s) { s.showwin(); });
  add<frmAbout>(game, View::About);
}

}  // namespace ef
