// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/healer.h"

#include <cmath>

namespace ef {

// Changes the hero's state for gold: heal restores hp at the stored price, and donate takes a
// fixed sum, rolls for a blessing and passes the drawn kind and amount to bless. bless draws
// nothing itself, so it gives the same result for the same arguments. Each call hands back the
// notice to show, if there is one.
static_assert(texts::kBlessed.size() == kBlessings, "one message for each blessing");

namespace {

// floor(draw * n), a whole number 0..n-1.
int16 drawbelow(RandomSource& rng, int n) {
  // With n = 4 a draw of 0.6 gives floor(2.4) = 2. The clamp below keeps a draw of exactly 1.0 at
  // 3 instead of 4.
  const int v = static_cast<int>(std::floor(static_cast<double>(rng.draw()) * n));
  return static_cast<int16>(v < 0 ? 0 : (v >= n ? n - 1 : v));
}

}  // namespace

Outcome heal(GameState& s) {
  // Tested before health, so a hero at full hp who cannot pay still gets the notice.
  if (s.gold < s.healprice) {
    return {notice(texts::kHealTooDear), false, false};
  }
  // Above the maximum (a damaged saved game) counts as full too: a heal never lowers hp.
  if (s.hp >= s.maxhp) return {std::nullopt, false, false};
  s.hp = s.maxhp;
  s.gold = sub16(s.gold, s.healprice);
  return {std::nullopt, true};
}

Notice bless(GameState& s, Blessing which, int16 amount) {
  switch (which) {
    case Blessing::MaxHp:
      s.maxhp = add16(s.maxhp, amount);
      break;
    case Blessing::MaxEp:
      s.maxep = add16(s.maxep, amount);
      break;
    case Blessing::Attack:
      s.attack = add16(s.attack, amount);
      break;
    case Blessing::Defense:
      s.defense = add16(s.defense, amount);
      break;
    case Blessing::Experience:
      // The distance to the next level shrinks by what experience gains: 10 points turn 50 and 200
      // into 40 and 210.
      s.nextlevel = sub16(s.nextlevel, amount);
      s.experience = add16(s.experience, amount);
      break;
    case Blessing::Skill:
      s.skillpoints = add16(s.skillpoints, amount);
      break;
  }
  // The enum value is the row in kBlessed, so both must keep the same order; the static_assert
  // compares only sizes.
  const auto row = static_cast<std::size_t>(which);
  return row < texts::kBlessed.size() ? notice(texts::kBlessed[row]) : Notice{};
}

Donation donate(GameState& s, RandomSource& rng) {
  Donation d;
  if (s.gold < kDonation) {
    d.notice = notice(texts::kDonationTooDear);
    return d;
  }
  // Paid before the roll, so the gold is gone even when no blessing comes.
  s.gold = sub16(s.gold, kDonation);
  d.done = true;
  const int16 r = drawbelow(rng, 100);
  // 0 and 34 to 99 miss, leaving 33 chances in 100.
  if (r < 1 || r > 33) return d;
  const auto which = static_cast<Blessing>(drawbelow(rng, kBlessings));
  switch (which) {
    case Blessing::MaxHp:
    case Blessing::MaxEp:
      d.amount = static_cast<int16>(1 + drawbelow(rng, 4));
      break;
    case Blessing::Attack:
    case Blessing::Defense:
      d.amount = static_cast<int16>(1 + drawbelow(rng, 2));
      break;
    case Blessing::Experience:
      // 5 plus 0..24, so 5 to 29.
      d.amount = static_cast<int16>(5 + drawbelow(rng, 25));
      break;
    case Blessing::Skill:
      d.amount = 1;
      break;
  }
  d.blessing = which;
  d.notice = bless(s, which, d.amount);
  return d;
}

}  // namespace ef
