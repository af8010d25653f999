// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/status.h"

#include <array>
#include <cmath>

#include "core/catalog.h"
#include "core/dice.h"
#include "core/itemnames.h"
#include "core/translatable.h"

namespace ef {

namespace {

// The status panel's words. The figures are digits and a slash in every language.
constexpr const char* kStatus = "ef::status";
constexpr const char* kCaption = QT_TRANSLATE_NOOP("ef::status", "%1's Status");
constexpr const char* kHeal = QT_TRANSLATE_NOOP("ef::status", "Heal($%1)");

// The catalogue power of what a slot holds. Looking the name up on every refresh was
// most of a simulated step, so the entry found last time is tried first. When it
// still holds that name it is still the first that does: an entry is never emptied,
// so a new one never comes before it.
int16 powerof(const GameState& s, const std::string& slot, int16& hint) {
  if (slot.empty()) return 0;
  const ItemRecord* found =
      hint >= 0 && hint < kItemCapacity ? &s.items[static_cast<std::size_t>(hint)] : nullptr;
  if (!found || !samename(found->name, slot)) {
    hint = itemindex(s, slot);
    found = hint >= 0 ? &s.items[static_cast<std::size_t>(hint)] : nullptr;
  }
  return found ? found->power : int16{0};
}

std::string number(long long v) { return std::to_string(v); }

std::string ratio(long long a, long long b) { return number(a) + "/" + number(b); }

}  // namespace

void computebonuses(GameState& s) {
  const std::array<const std::string*, 5> armor = {&s.arms, &s.hat, &s.legs, &s.armor, &s.shield};
  long long sum = 0;
  for (std::size_t i = 0; i < armor.size(); ++i) sum += powerof(s, *armor[i], s.wornentries[i]);
  s.armorbonus = sat16(sum);
  s.weaponbonus = powerof(s, s.weapon, s.wornentries[armor.size()]);
}

double barwidth(int16 value, int16 max) {
  if (max <= 0) return 0;
  const double w = static_cast<double>(value) / max * kFullBarTwips;
  return std::isfinite(w) && w > 0 ? w : 0;
}

StatusPanelText statuspaneltext(const GameState& s) {
  StatusPanelText t;
  t.caption = statuscaption(s.heroname);
  t.hpwidth = barwidth(s.hp, s.maxhp);
  t.epwidth = barwidth(s.ep, s.maxep);
  t.hp = ratio(s.hp, s.maxhp);
  t.ep = ratio(s.ep, s.maxep);
  t.attack = number(add16(add16(s.attack, s.weaponbonus), s.berserkbonus));
  t.defense = number(showndefense(s));
  t.experience = ratio(s.experience, s.nextlevel);
  t.level = number(s.level);
  t.gold = number(s.gold);
  t.skillpoints = number(s.skillpoints);
  return t;
}

int16 showndefense(const GameState& s) { return add16(add16(s.defense, s.armorbonus), s.berserkbonus); }

bool levelup(GameState& s, RandomSource& rng) {
  if (s.nextlevel >= 0) return false;
  s.level = add16(s.level, 1);
  if (s.level % 3 == 0) {
    const double extra = Int(static_cast<double>(rng.draw()) * 2 + 1);  // 1 or 2
    s.skillpoints = add16(s.skillpoints, static_cast<long long>(extra));
  }
  s.nextlevel = add16(mul16(s.level, s.level), 100);
  for (int16* stat : {&s.maxhp, &s.maxep, &s.attack, &s.defense})
    *stat = add16(*stat, rolldice(rng, 3, 1, 0));
  return true;
}

int16 healprice(int16 maxhp, int16 hp) {
  return toInt16(nearest((static_cast<double>(maxhp) - hp) * 0.3 + 1));
}

Wording healcaption(int16 price) { return Wording(kStatus, kHeal).with(price); }

Wording statuscaption(const std::string& heroname) {
  return Wording(kStatus, kCaption).with(Fill::Text, heroname);
}

StatusRefresh statusrefresh(GameState& s, RandomSource& rng) {
  StatusRefresh r;
  computebonuses(s);
  if (s.hp >= 1) {
    // The panel shows a level gained at once; the new nextlevel is positive, so a
    // refresh gains one level at most. The bonuses do not depend on the level.
    const StatusRefresh::Gain before{s.level, s.maxhp, s.maxep, s.attack, s.defense, s.skillpoints};
    r.levelled = levelup(s, rng);
    if (r.levelled) {
      r.gained = {s.level,
                  sub16(s.maxhp, before.maxhp),
                  sub16(s.maxep, before.maxep),
                  sub16(s.attack, before.attack),
                  sub16(s.defense, before.defense),
                  sub16(s.skillpoints, before.skillpoints)};
    }
  } else {
    r.died = true;
    s.location = Location::Death;
  }
  s.healprice = healprice(s.maxhp, s.hp);
  r.healprice = s.healprice;
  return r;
}

}  // namespace ef
