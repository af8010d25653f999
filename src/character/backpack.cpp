#include "character/backpack.h"

#include "core/catalog.h"
#include "core/itemnames.h"

namespace ef {

namespace {

constexpr std::array<std::string_view, kBodyParts> kBodyPartTypes = {"hat",  "armor",  "arms",
                                                                     "legs", "shield", "weapon"};

void emptyslotholding(GameState& s, const std::string& name) {
  const int16 slot = findinbackpack(s, name);
  if (slot >= 0) s.backpack[static_cast<std::size_t>(slot)].clear();
}

// A potion restores up to the maximum; at the maximum it is kept and the counter is
// set to the maximum.
std::optional<std::string> drink(GameState& s, const std::string& name, int16& value, int16 max,
                                 const char* fullmessage) {
  if (value >= max) {
    value = max;
    return std::string(fullmessage);
  }
  value = add16(value, itempower(s, itemindex(s, name)));
  emptyslotholding(s, name);
  if (value > max) value = max;
  return std::nullopt;
}

}  // namespace

std::string* bodypart(GameState& s, int index) {
  std::string* const slots[kBodyParts] = {&s.hat, &s.armor, &s.arms, &s.legs, &s.shield, &s.weapon};
  return index >= 0 && index < kBodyParts ? slots[index] : nullptr;
}

std::string* slotfortype(GameState& s, std::string_view type) {
  for (int i = 0; i < kBodyParts; ++i) {
    if (kBodyPartTypes[static_cast<std::size_t>(i)] == type) return bodypart(s, i);
  }
  return nullptr;
}

const std::string* slotfortype(const GameState& s, std::string_view type) {
  return slotfortype(const_cast<GameState&>(s), type);  // only looks
}

std::optional<std::string> actionfor(std::string_view type) {
  if (type.empty() || type == "object" || type == "bomb") return std::nullopt;
  if (type == "weapon") return "Wield";
  if (type == "heal" || type == "restore") return "Use";
  return "Wear";
}

std::optional<std::string> useitem(GameState& s, const std::string& name) {
  const std::string type = itemtype(s, itemindex(s, name));
  if (type == "heal") return drink(s, name, s.hp, s.maxhp, "You are already at full health");
  if (type == "restore") return drink(s, name, s.ep, s.maxep, "You are already at full energy");

  std::string* slot = slotfortype(s, type);
  if (!slot) return "unknown type of" + type;  // the item stays where it is
  emptyslotholding(s, name);
  if (!slot->empty()) {
    // The slot the new item came from is free now, or a lower one is.
    const int16 free = findinbackpack(s, "");
    if (free >= 0) s.backpack[static_cast<std::size_t>(free)] = *slot;
  }
  *slot = name;
  return std::nullopt;
}

bool takeoff(GameState& s, int index) {
  std::string* slot = bodypart(s, index);
  if (!slot || slot->empty()) return false;
  const int16 free = findinbackpack(s, "");
  if (free < 0) return false;
  s.backpack[static_cast<std::size_t>(free)] = *slot;
  slot->clear();
  return true;
}

}  // namespace ef
