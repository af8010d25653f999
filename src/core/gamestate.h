#pragma once
// The one record of everything the game shares. Handlers read and write its fields
// directly; the start values are all zero, empty or false.

#include <array>
#include <cstdint>
#include <string>

#include "core/int16.h"

namespace ef {

struct ItemRecord {
  std::string name;  // the key; empty = free entry
  std::string
      type;  // "weapon", "hat", "arms", "armor", "legs", "shield", "object", "heal", "bomb", "restore"
  int16 power = 0;
  int16 cost = 0;
  std::string desc;
  int16 special = kFalse;  // quest objects are never for sale
};

struct MonsterRecord {
  std::string name;  // empty = free entry
  int16 hp = 0;
  int16 attack = 0;
  int16 defense = 0;
  int16 fieldpic = 0;  // battle picture in the fields
  int16 cavepic = 0;   // battle picture in the mines
  int16 rating = 0;    // hp * defense * attack, the danger of an encounter
};

inline constexpr int kBackpackSlots = 20;
inline constexpr int kItemCapacity = 51;
inline constexpr int kMonsterCapacity = 20;
inline constexpr int kCaveMapSlots = 6;  // levels 1..4; 0 and 5 stay empty

struct GameState {
  std::array<std::string, kBackpackSlots> backpack;
  std::string hat;
  std::string arms;
  std::string legs;
  std::string armor;
  std::string shield;
  std::string weapon;
  int16 weaponbonus = 0;  // derived by the status refresh
  int16 armorbonus = 0;   // derived by the status refresh
  // Where the status refresh last found arms, hat, legs, armor, shield and weapon in
  // the item catalogue: a hint it checks against the name before trusting it, so
  // nothing that changes what is worn needs to touch it. Not saved.
  std::array<int16, 6> wornentries{};
  float poundpractice = 0;
  float stunpractice = 0;
  float berserkpractice = 0;
  float doublehitpractice = 0;
  float smitepractice = 0;
  float bandagepractice = 0;
  int16 poundlevel = 0;
  int16 stunlevel = 0;
  int16 berserklevel = 0;
  int16 doublehitlevel = 0;
  int16 smitelevel = 0;
  int16 bandagelevel = 0;
  std::array<int16, 2> heropos{};  // column, row
  int16 founditem = 0;
  std::string heroname;
  int16 maxhp = 0;
  int16 maxep = 0;
  int16 hp = 0;
  int16 ep = 0;
  int16 attack = 0;
  int16 defense = 0;
  int16 cavelevel = 0;
  int16 gold = 0;
  int16 experience = 0;
  int16 nextlevel = 0;
  int16 level = 0;
  int16 healprice = 0;  // derived by the status refresh
  int16 skillpoints = 0;
  int16 regencounter = 0;
  int16 berserkbonus = 0;
  int16 stunned = kFalse;
  int16 doublehit = kFalse;
  int16 skipattack = kFalse;
  std::string location;
  std::uint8_t difficulty = 0;  // 1 Easy, 2 Normal, 3 Hard; 0 plays as Normal
  int16 treasuretaken = kFalse;
  std::string fieldmap;
  std::array<std::string, kCaveMapSlots> cavemaps;
  std::array<ItemRecord, kItemCapacity> items;
  int16 rundie = 0;
  int16 monsterhp = 0;
  int16 monsterexp = 0;
  int16 monstermaxhp = 0;
  int16 monsterattack = 0;
  int16 monsterdefense = 0;
  int16 monsterindex = 0;
  std::array<MonsterRecord, kMonsterCapacity> monsters;
};

}  // namespace ef
