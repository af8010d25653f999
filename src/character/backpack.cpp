// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character/backpack.h"

#include "core/catalog.h"
#include "core/itemnames.h"

namespace ef {

namespace {

// The two tables run in the same order, that of the index bodypart() takes: the type at place i is
// worn in the slot at place i of kBodySlots. "legs", for one, is place 3 in both. Reordering one
// table alone would put items on the wrong part of the body.
constexpr std::array<std::string_view, kBodyParts> kBodyPartTypes = {"hat",  "armor",  "arms",
                                                                     "legs", "shield", "weapon"};
constexpr std::array<std::string GameState::*, kBodyParts> kBodySlots = {
    &GameState::hat,  &GameState::armor,  &GameState::arms,
    &GameState::legs, &GameState::shield, &GameState::weapon};

// The body part an item of this type is worn on, or -1.
int bodypartfor(std::string_view type) {
  for (int i = 0; i < kBodyParts; ++i) {
    if (kBodyPartTypes[static_cast<std::size_t>(i)] == type) return i;
  }
  return -1;
}

// The backpack's words.
constexpr const char* kContext = "ef::backpack";
constexpr const char* kFullHealth = QT_TRANSLATE_NOOP("ef::backpack", "You are already at full health");
constexpr const char* kFullEnergy = QT_TRANSLATE_NOOP("ef::backpack", "You are already at full energy");
constexpr const char* kUnknownType = QT_TRANSLATE_NOOP("ef::backpack", "unknown type of%1");

// Clears at most one slot, the one findinbackpack() returns, so a second item of the same name
// stays in the backpack.
void emptyslotholding(GameState& s, const std::string& name) {
  const int16 slot = findinbackpack(s, name);
  if (slot >= 0) s.backpack[static_cast<std::size_t>(slot)].clear();
}

}  // namespace

Drink drink(GameState& s, std::string_view name) {
  // The empty name would find a free slot.
  const int16 slot = name.empty() ? int16{-1} : findinbackpack(s, name);
  if (slot < 0) return Drink::NoPotion;
  // Type and power are looked up by this index, not by backpack slot.
  const int16 index = itemindex(s, name);
  const std::string type = itemtype(s, index);
  const bool healing = type == "heal";
  if (!healing && type != "restore") return Drink::NoPotion;
  // Bound once to hit points or energy, so the refusal, the gain and the cap below serve both
  // kinds of potion.
  int16& value = healing ? s.hp : s.ep;
  const int16 max = healing ? s.maxhp : s.maxep;
  // A counter above its maximum is cut down here too: 52 of 50 hit points becomes 50, and the
  // potion stays.
  if (value >= max) {
    value = max;
    return healing ? Drink::FullHealth : Drink::FullEnergy;
  }
  // The gain may overshoot and is cut back two lines below: 45 of 50 with a power of 10 gives 55,
  // then 50.
  value = add16(value, itempower(s, index));
  s.backpack[static_cast<std::size_t>(slot)].clear();
  if (value > max) value = max;
  return Drink::Drunk;
}

Wording drinkmessage(Drink outcome) {
  switch (outcome) {
    case Drink::FullHealth:
      return {kContext, kFullHealth};
    case Drink::FullEnergy:
      return {kContext, kFullEnergy};
    case Drink::Drunk:
    case Drink::NoPotion:
      break;
  }
  return {};
}

std::string* bodypart(GameState& s, int index) {
  return index >= 0 && index < kBodyParts ? &(s.*kBodySlots[static_cast<std::size_t>(index)]) : nullptr;
}

// The -1 for a type that is not worn fails the range check in bodypart() and comes back as
// nullptr.
std::string* slotfortype(GameState& s, std::string_view type) { return bodypart(s, bodypartfor(type)); }

const std::string* slotfortype(const GameState& s, std::string_view type) {
  // bodypart() needs a GameState it may change, so this overload checks the index itself.
  const int index = bodypartfor(type);
  return index < 0 ? nullptr : &(s.*kBodySlots[static_cast<std::size_t>(index)]);
}

std::optional<ItemAction> actionfor(std::string_view type) {
  // Whatever the tests here do not name ends as Wear, even a type that kBodyPartTypes lacks;
  // useitem() then answers with the unknown type message.
  if (type.empty() || type == "object" || type == "bomb") return std::nullopt;
  if (type == "weapon") return ItemAction::Wield;
  if (type == "heal" || type == "restore") return ItemAction::Use;
  return ItemAction::Wear;
}

std::optional<Wording> useitem(GameState& s, const std::string& name) {
  const std::string type = itemtype(s, itemindex(s, name));
  if (type == "heal" || type == "restore") {
    const Drink drunk = drink(s, name);
    if (drunk != Drink::FullHealth && drunk != Drink::FullEnergy) return std::nullopt;
    return drinkmessage(drunk);
  }

  std::string* slot = slotfortype(s, type);
  if (!slot) return Wording(kContext, kUnknownType).with(Fill::Text, type);  // the item stays where it is
  // The item leaves the backpack before the worn one returns to it, so a swap works with all slots
  // full: a new hat from slot 7 frees slot 7 for the old one. `name` must not refer to a backpack
  // slot itself, since clearing that slot would empty it before it is copied below.
  emptyslotholding(s, name);
  if (!slot->empty()) {
    // The slot the new item came from is free now, or a lower one is.
    const int16 free = findinbackpack(s, "");
    if (free >= 0) s.backpack[static_cast<std::size_t>(free)] = *slot;
  }
  *slot = name;
  return std::nullopt;
}

void dropitem(GameState& s, int slot) {
  if (slot >= 0 && slot < kBackpackSlots) s.backpack[static_cast<std::size_t>(slot)].clear();
}

bool takeoff(GameState& s, int index) {
  std::string* slot = bodypart(s, index);
  if (!slot || slot->empty()) return false;
  // Room is looked for before anything is cleared, so a full backpack leaves the item on the hero.
  const int16 free = findinbackpack(s, "");
  if (free < 0) return false;
  s.backpack[static_cast<std::size_t>(free)] = *slot;
  slot->clear();
  return true;
}

}  // namespace ef
