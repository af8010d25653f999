// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one record of everything the game shares. Handlers read and write its fields
// directly; the start values are all zero, empty or false.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/int16.h"
#include "core/maptext.h"

namespace ef {

// Where the hero is. The game knows each place by a word of its own ("fields",
// "frmDeath"), which locationname gives back; nothing else names a place.
enum class Location : std::uint8_t {
  None,      // "": the program has only just started
  Entrance,  // "Entrance": the entrance screen has loaded
  Fields,    // "fields"
  Caves,     // "caves": the mines, on level cavelevel
  Death,     // "frmDeath": the hero has died
};
constexpr std::string_view locationname(Location place) {
  switch (place) {
    case Location::Entrance:
      return "Entrance";
    case Location::Fields:
      return "fields";
    case Location::Caves:
      return "caves";
    case Location::Death:
      return "frmDeath";
    case Location::None:
      break;
  }
  return "";
}

// The Difficulty menu's three levels; Unset, before the menu is first used, plays
// as Normal.
enum class Difficulty : std::uint8_t { Unset = 0, Easy = 1, Normal = 2, Hard = 3 };

struct ItemRecord {
  std::string name;  // the key; empty = free entry
  std::string
      type;  // "weapon", "hat", "arms", "armor", "legs", "shield", "object", "heal", "bomb", "restore"
  int16 power = 0;
  int16 cost = 0;
  std::string desc;
  int16 special = kFalse;  // quest objects are never for sale
  bool operator==(const ItemRecord&) const = default;
};

struct MonsterRecord {
  std::string name;  // empty = free entry
  int16 hp = 0;
  int16 attack = 0;
  int16 defense = 0;
  int16 fieldpic = 0;  // battle picture in the fields
  int16 cavepic = 0;   // battle picture in the mines
  int16 rating = 0;    // hp * defense * attack, the danger of an encounter
  bool operator==(const MonsterRecord&) const = default;
};

inline constexpr int kBackpackSlots = 20;
inline constexpr int kItemCapacity = 51;
inline constexpr int kMonsterCapacity = 20;
inline constexpr int kCaveMapSlots = 6;  // levels 1..4; 0 and 5 stay empty
inline constexpr int kSkills = 6;        // the warrior skills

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
  // Each warrior skill's practice and level, in the order of the skill table
  // (combat/skills.h): Pound, Stun, Berserk, Double Hit, Smite, Bandage. Stun's and
  // Double Hit's practice exist but never change.
  std::array<float, kSkills> skillpractice{};
  std::array<int16, kSkills> skilllevels{};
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
  Location location = Location::None;
  Difficulty difficulty = Difficulty::Unset;
  int16 treasuretaken = kFalse;
  MapText fieldmap;
  std::array<MapText, kCaveMapSlots> cavemaps;
  std::array<ItemRecord, kItemCapacity> items;
  int16 rundie = 0;
  int16 monsterhp = 0;
  int16 monsterexp = 0;
  int16 monstermaxhp = 0;
  int16 monsterattack = 0;
  int16 monsterdefense = 0;
  int16 monsterindex = 0;
  std::array<MonsterRecord, kMonsterCapacity> monsters;
  bool operator==(const GameState&) const = default;
};

}  // namespace ef
