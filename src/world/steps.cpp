#include "world/steps.h"

#include <array>

#include "core/dice.h"
#include "core/itemnames.h"
#include "core/status.h"
#include "world/map.h"

namespace ef {

namespace {

struct Text {
  std::string_view text;
  std::string_view title;  // empty: the application title
  bool yesno = false;
};

// In the order of Words.
constexpr std::array<Text, 15> kWords = {{
    {"", ""},
    {"Enter Mines", ""},
    {"Down Stairs", ""},
    {"Exit Mines", ""},
    {"Climb Up", ""},
    {"Caves", ""},
    {"Fields", ""},
    {"You trip on barbed wire, the scratches incur ", "Ouch!"},
    {"You trip on barbed wire, but your armor protects you from any damage!", "Ouch!"},
    {"You find something,but you have no room in you backpack. Come back later.", ""},
    {"You find a key and store it in your backpack", "Found at Last"},
    {"You found ", ""},
    {"You spy a sign,\"Do not enter, monsters ahead,\"a huge door blocks your entry, there's a key hole, "
     "maybe "
     "there is a key somewhere?",
     "Keep looking in the fields"},
    {"You find a treasure box, it contained 50 gold.", "WOOT!"},
    {"This is obviously the home of a dragon. Enter?", "Danger", true},
}};

const Text& words(Words w) { return kWords[static_cast<std::size_t>(w)]; }

void hide(Steps& out, Control c) { out.add({Event::Kind::Hide, c}); }
void show(Steps& out, Control c) { out.add({Event::Kind::Show, c}); }
void message(Steps& out, Words w, int16 number = 0) {
  out.add({Event::Kind::Message, Control::Window, w, number});
}
void recaption(Steps& out, Control c, Words w) { out.add({Event::Kind::Caption, c, w}); }

// The refresh, and the redraw while the hero lives (the refresh never raises him).
void endstep(const GameState& s, Steps& out) {
  out.add({Event::Kind::Refresh});
  if (s.hp > 0) {
    out.add({Event::Kind::Redraw});
  } else {
    out.died = true;
  }
}

void barbedwire(GameState& s, Steps& out) {
  const int16 damage = wiredamage(showndefense(s));
  if (damage == 0) {
    message(out, Words::WireHarmless);
    return;
  }
  message(out, Words::WireHurts, damage);
  s.hp = sub16(s.hp, damage);
}

// One draw: a battle below 10, 10 to 14 pieces of gold, else nothing.
void randomevent(GameState& s, RandomSource& rng, Steps& out) {
  const int r = static_cast<int>(Int(static_cast<double>(rng.draw()) * 100));
  if (r < 10) {
    out.add({Event::Kind::Battle});
  } else if (r < 15) {
    message(out, Words::Gold, static_cast<int16>(r));
    s.gold = add16(s.gold, r);
  }
}

}  // namespace

std::string_view caption(Words w) { return words(w).text; }

MessageBox messagebox(const Event& e) {
  const Text& t = words(e.words);
  MessageBox box{std::string(t.text), t.title, t.yesno};
  if (e.words == Words::WireHurts) box.text += std::to_string(e.number) + " damage";
  if (e.words == Words::Gold) box.text += std::to_string(e.number) + " pieces of gold!";
  return box;
}

void regenerate(GameState& s) {
  s.regencounter = add16(s.regencounter, 1);
  if (s.regencounter != 5) return;
  s.ep = add16(s.ep, 2 + s.level / 5);
  if (s.ep > s.maxep) s.ep = s.maxep;
  s.hp = add16(s.hp, 3 + s.level / 3);
  if (s.hp > s.maxhp) s.hp = s.maxhp;
  s.regencounter = 0;
}

int16 wiredamage(int16 showndefense) {
  const double d = nearest(5 - showndefense * 2 * 0.02 * 5);
  if (d < 1) return 0;
  return toInt16(d);
}

void fieldstep(GameState& s, RandomSource& rng, Steps& out) {
  if (incaves(s)) {
    cavestep(s, rng, out);
    return;
  }
  hide(out, Control::cmdExitC);
  hide(out, Control::CmdCaves);
  hide(out, Control::PictureCaveDoor);
  hide(out, Control::CmdTown);
  regenerate(s);
  switch (tileat(s, 0, 0)) {
    case kWayUp:
      show(out, Control::CmdTown);
      hide(out, Control::CmdCaves);
      hide(out, Control::PictureCaveDoor);
      break;
    case kWayDown:
      show(out, Control::CmdCaves);
      show(out, Control::PictureCaveDoor);
      break;
    case kHazard:
      barbedwire(s, out);
      break;
    case kQuest:
      if (findinbackpack(s, kKey) != -1) break;
      if (const int16 free = findinbackpack(s, ""); free == -1) {
        // Nothing is lost: the Key stays where it lies for a later visit.
        message(out, Words::KeyNoRoom);
      } else {
        s.backpack[static_cast<std::size_t>(free)] = kKey;
        message(out, Words::KeyFound);
        out.add({Event::Kind::ListRefresh});
      }
      break;
    default:
      randomevent(s, rng, out);
      break;
  }
  endstep(s, out);
}

void cavestep(GameState& s, RandomSource& rng, Steps& out) {
  hide(out, Control::CmdCaves);
  hide(out, Control::cmdExitC);
  hide(out, Control::PictureCaveDoor);
  regenerate(s);
  switch (tileat(s, 0, 0)) {
    case kWayUp:
      recaption(out, Control::cmdExitC, s.cavelevel < 2 ? Words::ExitMines : Words::ClimbUp);
      show(out, Control::cmdExitC);
      break;
    case kWayDown:
      recaption(out, Control::CmdCaves, Words::DownStairs);
      show(out, Control::CmdCaves);
      break;
    case kHazard:
      if (s.treasuretaken != kFalse) break;
      message(out, Words::Treasure);
      s.treasuretaken = kTrue;
      s.gold = add16(s.gold, 50);
      break;
    case kQuest:
      // The step goes on with the answer (answerlair).
      out.add({Event::Kind::Ask, Control::Window, Words::LairQuestion});
      return;
    default:
      randomevent(s, rng, out);
      break;
  }
  endstep(s, out);
}

Steps answerlair(GameState& s, RandomSource& rng, bool enter) {
  Steps out;
  if (enter) {
    dragondice(s, rng);
    out.add({Event::Kind::DragonBattle});
  }
  endstep(s, out);
  return out;
}

void dragondice(GameState& s, RandomSource& rng) {
  s.monsterhp = rolldice(rng, 2, 70, 1);
  s.monsterattack = rolldice(rng, 4, 5, 1);
  s.monsterdefense = rolldice(rng, 5, 6, 1);
  s.monstermaxhp = s.monsterhp;
}

Steps cavesbutton(GameState& s, RandomSource& rng) {
  Steps out;
  if (!incaves(s)) {
    if (findinbackpack(s, kKey) == -1) {
      message(out, Words::DoorLocked);
      return out;
    }
    s.location = Location::Caves;
    recaption(out, Control::Window, Words::Caves);
    s.cavelevel = 1;
  } else {
    s.cavelevel = add16(s.cavelevel, 1);
  }
  placehero(s, '2');
  cavestep(s, rng, out);
  if (s.hp > 0) out.add({Event::Kind::Redraw});
  return out;
}

Steps exitcbutton(GameState& s, RandomSource& rng) {
  Steps out;
  if (s.cavelevel == 1) {
    s.cavelevel = 0;
    recaption(out, Control::Window, Words::Fields);
    recaption(out, Control::CmdCaves, Words::EnterMines);
    s.location = Location::Fields;
    placehero(s, '3');
    fieldstep(s, rng, out);
  } else {
    s.cavelevel = sub16(s.cavelevel, 1);
    placehero(s, '3');
    cavestep(s, rng, out);
  }
  if (s.hp > 0) out.add({Event::Kind::Redraw});
  return out;
}

Steps walk(GameState& s, RandomSource& rng, Direction d) {
  static constexpr std::array<std::array<int16, 2>, 4> kOffsets = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  const auto [dx, dy] = kOffsets[static_cast<std::size_t>(d)];
  Steps out;
  if (tileat(s, dx, dy) == kWall) return out;
  s.heropos[0] = add16(s.heropos[0], dx);
  s.heropos[1] = add16(s.heropos[1], dy);
  fieldstep(s, rng, out);
  return out;
}

void leavetown(GameState& s) {
  s.location = Location::Fields;
  placehero(s, '2');
}

}  // namespace ef
