// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/catalog.h"

#include "core/itemnames.h"

namespace ef {

namespace {

// Returns a pointer into s.items, not a copy, so it lasts no longer than the state. Index -1,
// which itemindex gives for an unknown name, ends here as nullptr; a free slot within the range
// still returns its record.
const ItemRecord* itemat(const GameState& s, int index) {
  if (index < 0 || index >= kItemCapacity) return nullptr;
  return &s.items[static_cast<std::size_t>(index)];
}

}  // namespace

void additem(GameState& s, std::string_view name, std::string_view type, int16 power, int16 cost,
             std::string_view desc, int16 special) {
  for (auto& entry : s.items) {
    // An empty name marks a free slot. Duplicates are not looked for, and with no slot free
    // nothing is added.
    if (entry.name.empty()) {
      entry = ItemRecord{std::string(name), std::string(type), power, cost, std::string(desc), special};
      return;
    }
  }
}

void addmonster(GameState& s, std::string_view name, int16 hp, int16 attack, int16 defense, int16 fieldpic,
                int16 cavepic) {
  for (auto& entry : s.monsters) {
    if (entry.name.empty()) {
      // The rating is hp * defense * attack, taken from the unscaled figures: an Ant's is 15 * 1 *
      // 5 = 75, under the fields' limit of 150. With any of the three at 0 the rating is 0, and
      // pickmonster does not count the monster.
      entry = MonsterRecord{
          std::string(name), hp, attack, defense, fieldpic, cavepic, mul16(mul16(hp, defense), attack)};
      return;
    }
  }
}

int16 itemindex(const GameState& s, std::string_view name) {
  // Without this the empty name would match the first free slot.
  if (name.empty()) return -1;
  for (int i = 0; i < kItemCapacity; ++i) {
    const std::string& entry = s.items[static_cast<std::size_t>(i)].name;
    if (entry.size() == name.size() && samename(entry, name)) return static_cast<int16>(i);
  }
  return -1;
}

std::string itemname(const GameState& s, int index) {
  const auto* e = itemat(s, index);
  return e ? e->name : std::string();
}

std::string itemtype(const GameState& s, int index) {
  const auto* e = itemat(s, index);
  return e ? e->type : std::string();
}

std::string itemdesc(const GameState& s, int index) {
  const auto* e = itemat(s, index);
  return e ? e->desc : std::string();
}

int16 itempower(const GameState& s, int index) {
  const auto* e = itemat(s, index);
  return e ? e->power : int16{0};
}

int16 itemcost(const GameState& s, int index) {
  const auto* e = itemat(s, index);
  return e ? e->cost : int16{0};
}

int16 itemspecial(const GameState& s, int index) {
  const auto* e = itemat(s, index);
  return e ? e->special : int16{0};
}

}  // namespace ef
