// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/strategy.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <tuple>

#include "character/backpack.h"
#include "combat/encounter.h"
#include "core/catalog.h"
#include "core/itemnames.h"
#include "town/guild.h"
#include "world/map.h"

namespace ef::sim {

namespace {

// ---------------------------------------------------------------------------------
// Finding the way: the maps as grids, read once through the game's own tileat, and
// the first step of a shortest way to a cell of a given code.

// The widest and the longest a map of the game is, and a margin.
constexpr int kGridWidth = 40;
constexpr int kGridHeight = 16;
constexpr int kGridCells = kGridWidth * kGridHeight;

struct Grid {
  int width = 0;
  int height = 0;
  std::vector<int16> cells;
  // Where (x, y), a cell of the grid, is kept in `cells`.
  std::size_t cell(int x, int y) const {
    const int i = y * width + x;
    return static_cast<std::size_t>(i);
  }
  int16 at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kWall;
    return cells[cell(x, y)];
  }
};

Grid readgrid(Location location, int16 level) {
  GameState s;
  initgame(s);
  s.location = location;
  s.cavelevel = level;
  s.heropos = {0, 0};
  Grid g;
  g.width = kGridWidth;
  g.height = kGridHeight;
  g.cells.resize(std::size_t{kGridCells});
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      g.cells[g.cell(x, y)] = tileat(s, static_cast<int16>(x), static_cast<int16>(y));
    }
  }
  return g;
}

constexpr int kGrids = 5;  // the fields, and the mines' levels 1 to 4

int gridindex(const GameState& s) {
  const bool caves = s.location == Location::Caves && s.cavelevel >= 1 && s.cavelevel <= 4;
  return caves ? s.cavelevel : 0;
}

const Grid& gridof(const GameState& s) {
  static const std::array<Grid, kGrids> grids = {readgrid(Location::Fields, 0), readgrid(Location::Caves, 1),
                                                 readgrid(Location::Caves, 2), readgrid(Location::Caves, 3),
                                                 readgrid(Location::Caves, 4)};
  return grids[static_cast<std::size_t>(gridindex(s))];
}

constexpr std::array<std::array<int, 2>, 4> kSteps = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// The first step toward the nearest cell holding `target`, avoiding the cells in
// `avoid` where another way exists; nothing when no way leads there.
std::optional<Direction> searchway(const GameState& s, int16 target, int16 avoid) {
  const Grid& g = gridof(s);
  for (const bool strict : {true, false}) {
    std::vector<int> first(g.cells.size(), -1);
    std::vector<bool> seen(g.cells.size(), false);
    std::deque<std::pair<int, int>> queue;
    const int hx = s.heropos[0];
    const int hy = s.heropos[1];
    if (g.at(hx, hy) == kWall && (hx < 0 || hy < 0 || hx >= g.width || hy >= g.height)) return std::nullopt;
    seen[g.cell(hx, hy)] = true;
    queue.emplace_back(hx, hy);
    while (!queue.empty()) {
      const auto [x, y] = queue.front();
      queue.pop_front();
      const int here = y * g.width + x;
      if (g.at(x, y) == target && (x != hx || y != hy))
        return static_cast<Direction>(first[static_cast<std::size_t>(here)]);
      for (int d = 0; d < 4; ++d) {
        const int nx = x + kSteps[static_cast<std::size_t>(d)][0];
        const int ny = y + kSteps[static_cast<std::size_t>(d)][1];
        const int16 code = g.at(nx, ny);
        if (code == kWall) continue;
        if (strict && code == avoid && code != target) continue;
        const int next = ny * g.width + nx;
        if (seen[static_cast<std::size_t>(next)]) continue;
        seen[static_cast<std::size_t>(next)] = true;
        first[static_cast<std::size_t>(next)] =
            (x == hx && y == hy) ? d : first[static_cast<std::size_t>(here)];
        queue.emplace_back(nx, ny);
      }
    }
  }
  return std::nullopt;
}

// The way from a cell is the same in every game, so each one is searched once and
// kept for every game and thread. Workers may race to fill an entry, but they all
// write the same answer: 0 not searched yet, 1 to 4 the direction + 1, 5 no way.
constexpr int kCodes = kQuest + 1;
constexpr std::size_t kWays = std::size_t{kGrids} * kCodes * (kCodes + 1) * kGridCells;
constexpr std::int8_t kNoWay = 5;
// Counted in int below, which holds them all.
static_assert(kWays <= std::size_t{std::numeric_limits<int>::max()});
std::array<std::atomic<std::int8_t>, kWays> knownways;

std::optional<Direction> wayto(const GameState& s, int16 target, int16 avoid = -1) {
  const int hx = s.heropos[0];
  const int hy = s.heropos[1];
  const bool onmap = hx >= 0 && hy >= 0 && hx < kGridWidth && hy < kGridHeight;
  if (!onmap || target < 0 || target >= kCodes || avoid < -1 || avoid >= kCodes)
    return searchway(s, target, avoid);
  const int way =
      ((gridindex(s) * kCodes + target) * (kCodes + 1) + avoid + 1) * kGridCells + hy * kGridWidth + hx;
  std::atomic<std::int8_t>& known = knownways[static_cast<std::size_t>(way)];
  std::int8_t step = known.load(std::memory_order_relaxed);
  if (step == 0) {
    const std::optional<Direction> d = searchway(s, target, avoid);
    step = d ? static_cast<std::int8_t>(static_cast<int>(*d) + 1) : kNoWay;
    known.store(step, std::memory_order_relaxed);
  }
  if (step == kNoWay) return std::nullopt;
  return static_cast<Direction>(step - 1);
}

int16 underhero(const GameState& s) { return gridof(s).at(s.heropos[0], s.heropos[1]); }
bool infield(const GameState& s) { return s.location == Location::Fields; }

Action move(Direction d) {
  Action a;
  a.kind = Action::Kind::Move;
  a.direction = d;
  return a;
}

Action act(Action::Kind kind, std::string item = {}) {
  Action a;
  a.kind = kind;
  a.item = std::move(item);
  return a;
}

// A step onto open ground next to the hero, at random: walking about for fights
// or to regenerate.
Action wander(const GameState& s, std::mt19937& rng) {
  const Grid& g = gridof(s);
  std::array<Direction, 4> open{};
  std::size_t n = 0;
  for (int d = 0; d < 4; ++d) {
    const int16 code = g.at(s.heropos[0] + kSteps[static_cast<std::size_t>(d)][0],
                            s.heropos[1] + kSteps[static_cast<std::size_t>(d)][1]);
    if (code == kOpen) open[n++] = static_cast<Direction>(d);
  }
  if (n == 0) return move(static_cast<Direction>(rng() % 4));
  return move(open[rng() % n]);
}

// The way back to the town from wherever the hero is: up the mines, out, to the gate.
Action towardtown(const GameState& s) {
  if (infield(s)) {
    if (underhero(s) == kWayUp) return act(Action::Kind::EnterTown);
    if (const auto d = wayto(s, kWayUp, kHazard)) return move(*d);
  } else {
    if (underhero(s) == kWayUp) return act(Action::Kind::ExitCaves);
    if (const auto d = wayto(s, kWayUp)) return move(*d);
  }
  return move(Direction::North);
}

// One level deeper: the Key, the mines door, the stairs.
Action deeper(const GameState& s) {
  if (underhero(s) == kWayDown) return act(Action::Kind::Caves);
  if (const auto d = wayto(s, kWayDown, infield(s) ? kHazard : -1)) return move(*d);
  return move(Direction::North);
}

Action shallower(const GameState& s) { return towardtown(s); }

bool haskey(const GameState& s) {
  for (const std::string& item : s.backpack) {
    if (samename(item, kKey)) return true;
  }
  return false;
}

// The catalogue entry of an item, or nothing for a name the catalogue does not know.
const ItemRecord* entryof(const GameState& s, std::string_view name) {
  const int16 i = itemindex(s, name);
  return i >= 0 ? &s.items[static_cast<std::size_t>(i)] : nullptr;
}

std::optional<std::string> findpotion(const GameState& s, std::string_view type) {
  std::optional<std::string> best;
  int16 power = 0;
  for (const std::string& item : s.backpack) {
    const ItemRecord* e = entryof(s, item);
    if (e && e->type == type && e->power > power) {
      best = item;
      power = e->power;
    }
  }
  return best;
}

// The power of what a body slot holds, looked up once for each slot.
class WornPowers {
 public:
  explicit WornPowers(const GameState& s) : s_(s) {}
  int16 of(const std::string* slot) {
    for (std::size_t i = 0; i < known_; ++i) {
      if (slots_[i] == slot) return powers_[i];
    }
    slots_[known_] = slot;
    powers_[known_] = itempower(s_, itemindex(s_, *slot));
    return powers_[known_++];
  }

 private:
  const GameState& s_;
  std::array<const std::string*, kBodyParts> slots_{};
  std::array<int16, kBodyParts> powers_{};
  std::size_t known_ = 0;
};

// The best piece the purse allows beyond `reserve`, by the bonus it adds over what
// is worn; ties go to the cheaper piece. The blacksmith's wares are the catalogue's
// pieces for a body slot not kept for the quest, in catalogue order.
std::optional<std::string> bestupgrade(const GameState& s, int16 reserve, bool weaponsonly) {
  const ItemRecord* best = nullptr;
  int gain = 0;
  int16 cost = 0;
  WornPowers worn(s);
  for (const ItemRecord& piece : s.items) {
    if (piece.name.empty() || piece.special != kFalse || piece.cost > s.gold - reserve) continue;
    if (weaponsonly && piece.type != "weapon") continue;
    const std::string* slot = slotfortype(s, piece.type);
    if (!slot) continue;
    const int g = piece.power - worn.of(slot);
    if (g <= 0) continue;
    if (g > gain || (g == gain && piece.cost < cost)) {
      best = &piece;
      gain = g;
      cost = piece.cost;
    }
  }
  if (!best) return std::nullopt;
  return best->name;
}

// The cost of the cheapest piece that would add to what is worn, whatever the purse;
// more than any purse holds when there is none. bestupgrade finds a piece exactly when
// this is within the gold.
int cheapestupgrade(const GameState& s) {
  int cheapest = std::numeric_limits<int>::max();
  WornPowers worn(s);
  for (const ItemRecord& piece : s.items) {
    if (piece.name.empty() || piece.special != kFalse || piece.cost >= cheapest) continue;
    const std::string* slot = slotfortype(s, piece.type);
    if (slot && piece.power - worn.of(slot) > 0) cheapest = piece.cost;
  }
  return cheapest;
}

// Buying a piece is three visits: buy it, wear it from the backpack, sell what it
// replaced. The player keeps the rest of the plan between actions.
class Shopper {
 public:
  bool busy() const { return !plan_.empty(); }
  Action nextplanned() {
    Action a = plan_.front();
    plan_.pop_front();
    return a;
  }
  void buyandwear(const GameState& s, const std::string& name) {
    const std::string* worn = slotfortype(s, itemtype(s, itemindex(s, name)));
    plan_.push_back(act(Action::Kind::Buy, name));
    plan_.push_back(act(Action::Kind::Wear, name));
    if (worn && !worn->empty()) plan_.push_back(act(Action::Kind::Sell, *worn));
  }

 private:
  std::deque<Action> plan_;
};

int potions(const GameState& s) {
  int n = 0;
  for (const std::string& item : s.backpack) {
    const ItemRecord* e = entryof(s, item);
    if (e && e->type == "heal") ++n;
  }
  return n;
}

bool hasfreeslot(const GameState& s) {
  for (const std::string& item : s.backpack) {
    if (item.empty()) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------
// Cautious: the best gear the purse allows, a full heal before every outing, two
// potions, back to town below half health, and one level deeper only once the last
// level has been easy.

class Cautious : public Player {
 public:
  Action next(const play::Engine& game) override {
    const GameState& s = game.state;
    switch (game.place()) {
      case Place::Town:
        return intown(s);
      case Place::Battle:
        return inbattle(game);
      case Place::Lair:
        return act(ready(s) ? Action::Kind::EnterLair : Action::Kind::AvoidLair);
      default:
        return onmap(game);
    }
  }

 private:
  bool ready(const GameState& s) const { return s.level >= 12 && s.hp * 10 >= s.maxhp * 9; }

  Action intown(const GameState& s) {
    if (shopper_.busy()) return shopper_.nextplanned();
    if (s.hp < s.maxhp && s.gold >= s.healprice && !healed_) {
      healed_ = true;
      return act(Action::Kind::Heal);
    }
    if (s.skillpoints > 0) {
      const auto offer = guildoffer(s);
      for (const ef::Skill k : {ef::Skill::Bandage, ef::Skill::DoubleHit, ef::Skill::Pound}) {
        if (offer[skillindex(k)]) {
          Action a = act(Action::Kind::Train);
          a.skill = k;
          return a;
        }
      }
    }
    if (hasfreeslot(s)) {
      if (const auto piece = bestupgrade(s, 0, false)) {
        shopper_.buyandwear(s, *piece);
        return shopper_.nextplanned();
      }
      if (potions(s) < 2 && s.gold >= 20) return act(Action::Kind::Buy, "Healing potion");
    }
    healed_ = false;
    levelfights_ = 0;
    return act(Action::Kind::LeaveTown);
  }

  Action inbattle(const play::Engine& game) {
    const GameState& s = game.state;
    if (game.fightwon()) {
      // A fight that cost little counts toward going deeper.
      if (s.hp * 10 >= s.maxhp * 7)
        ++levelfights_;
      else
        levelfights_ = 0;
      return act(Action::Kind::Run);
    }
    if (s.hp * 5 < s.maxhp * 2) {
      if (const auto potion = findpotion(s, "heal")) return act(Action::Kind::UseItem, *potion);
      if (skilllevel(s, ef::Skill::Bandage) > 0 && s.ep >= 4 && !s.skipattack) {
        Action a = act(Action::Kind::Skill);
        a.skill = ef::Skill::Bandage;
        return a;
      }
      if (game.monster() != kDragon) return act(Action::Kind::Run);
    }
    if (skilllevel(s, ef::Skill::DoubleHit) > 0 && s.ep >= 3 && !s.doublehit && !s.skipattack) {
      Action a = act(Action::Kind::Skill);
      a.skill = ef::Skill::DoubleHit;
      return a;
    }
    return act(Action::Kind::Attack);
  }

  Action onmap(const play::Engine& game) {
    const GameState& s = game.state;
    const bool hurt = s.hp * 5 < s.maxhp * 3;
    const bool shopping = wantstoshop(game);
    if ((hurt && s.gold >= s.healprice) || (shopping && hasfreeslot(s))) return towardtown(s);
    if (hurt) return wander(s, rng_);  // too poor to heal: walk and regenerate
    if (!haskey(s)) {
      if (const auto d = wayto(s, kQuest, kHazard)) return move(*d);
    }
    const int level = s.location == Location::Caves ? s.cavelevel : 0;
    const int wanted = std::min(4, s.level / 3);
    if (level == 4 && ready(s)) {
      if (const auto d = wayto(s, kQuest)) return move(*d);
    }
    if (level < wanted && levelfights_ >= 3 && (level > 0 || haskey(s))) {
      Action a = deeper(s);
      if (a.kind == Action::Kind::Caves) levelfights_ = 0;
      return a;
    }
    if (level > wanted) return shallower(s);
    return wander(s, rng_);
  }

  // Whether the town has something to buy: asked at every step. What the backpack and
  // the body hold changes only when the engine's count of changes to them moves, so
  // the cheapest upgrade and the potions carried are kept until then; the purse is
  // compared each time.
  struct ShopMemo {
    bool known = false;
    unsigned long kitchanges = 0;
    int cheapest = 0;  // the cost of the cheapest piece better than what is worn
    int potions = 0;
  };
  bool wantstoshop(const play::Engine& game) {
    const GameState& s = game.state;
    if (!shop_.known || shop_.kitchanges != game.kitchanges()) {
      shop_ = {true, game.kitchanges(), cheapestupgrade(s), potions(s)};
    }
    return shop_.cheapest <= s.gold || (shop_.potions < 2 && s.gold >= 40);
  }

  Shopper shopper_;
  ShopMemo shop_;
  bool healed_ = false;
  int levelfights_ = 0;
  std::mt19937 rng_{7};
};

// ---------------------------------------------------------------------------------
// Reckless: the best weapon only, no potions, a heal only when nearly dead, and
// straight down to the dragon.

class Reckless : public Player {
 public:
  Action next(const play::Engine& game) override {
    const GameState& s = game.state;
    switch (game.place()) {
      case Place::Town:
        if (shopper_.busy()) return shopper_.nextplanned();
        if (s.hp * 4 < s.maxhp && s.gold >= s.healprice && !healed_) {
          healed_ = true;
          return act(Action::Kind::Heal);
        }
        if (const auto weapon = bestupgrade(s, 0, true); weapon && hasfreeslot(s)) {
          shopper_.buyandwear(s, *weapon);
          return shopper_.nextplanned();
        }
        healed_ = false;
        return act(Action::Kind::LeaveTown);
      case Place::Battle:
        return act(game.fightwon() ? Action::Kind::Run : Action::Kind::Attack);
      case Place::Lair:
        return act(Action::Kind::EnterLair);
      default:
        break;
    }
    if (s.hp * 4 < s.maxhp && s.gold >= s.healprice) return towardtown(s);
    if (!haskey(s)) {
      if (const auto d = wayto(s, kQuest)) return move(*d);
    }
    if (s.location == Location::Caves && s.cavelevel == 4) {
      if (const auto d = wayto(s, kQuest)) return move(*d);
    }
    return deeper(s);
  }

 private:
  Shopper shopper_;
  bool healed_ = false;
};

template <class P>
class Named : public Strategy {
 public:
  Named(const char* name, const char* about) : name_(name), about_(about) {}
  const char* name() const override { return name_; }
  const char* about() const override { return about_; }
  std::unique_ptr<Player> start() const override { return std::make_unique<P>(); }

 private:
  const char* name_;
  const char* about_;
};

}  // namespace

const std::vector<const Strategy*>& allstrategies() {
  static const Named<Cautious> cautious(
      "cautious", "best affordable gear, heals below half health, deeper once a level is easy");
  static const Named<Reckless> reckless("reckless",
                                        "best weapon only, straight for the key, the mines and the dragon");
  static const std::vector<const Strategy*> all = {&cautious, &reckless};
  return all;
}

const Strategy* findstrategy(const std::string& name) {
  for (const Strategy* s : allstrategies()) {
    if (name == s->name()) return s;
  }
  return nullptr;
}

}  // namespace ef::sim
