// The game's content: the five maps, the monsters and the items, in catalogue order.

#include "core/catalog.h"
#include "core/itemnames.h"

namespace ef {

namespace {

constexpr const char* kFieldMap =
    "11111111111/"
    "11111511111/"
    "11111011111/"
    "11111001111/"
    "11111200011/"
    "11310000011/"
    "11000000011/"
    "11000000411/"
    "10000011111/"
    "10000111111/"
    "1000111111/"
    "10011111111/"
    "11111111111/";

constexpr const char* kMinesLevel1 =
    "111111111111111111/"
    "111100000100110001/"
    "100002000100000011/"
    "101111100000111111/"
    "100010000000400001/"
    "130010000100000001/"
    "111111111111111111/";

constexpr const char* kMinesLevel2 =
    "1111111111111111111111111111111111111/"
    "1020010000010000010000100001000010001/"
    "1000010000010000010000100001000010001/"
    "1000010000010000010000100001000010001/"
    "1101111110111101111101111011110111011/"
    "1000000000000000000000000000000000001/"
    "1000000000000000000000000000000000001/"
    "1000001000001003000100000001000001001/"
    "1000000000000000000000000000000000001/"
    "1000000000000000000000000000000000001/"
    "1111111111111111111111111111111111111/";

constexpr const char* kMinesLevel3 =
    "1111111111/"
    "1000111011/"
    "1100010001/"
    "1110000011/"
    "1120000111/"
    "1110001101/"
    "1300100001/"
    "1001100111/"
    "1111111111/";

constexpr const char* kMinesLevel4 =
    "111111111111111111111/"
    "100000000000000000001/"
    "100002000000000000001/"
    "111111111000111111111/"
    "115111000000000000001/"
    "110000000000000000001/"
    "111111111111111111111/";

void addmonsters(GameState& s) {
  addmonster(s, "Ant", 15, 5, 1, 0, 0);
  addmonster(s, "Spider", 10, 4, 2, 0, 0);
  addmonster(s, "Rat", 20, 4, 4, 0, 0);
  addmonster(s, "Snake", 30, 7, 3, 0, 1);
  addmonster(s, "Boar", 35, 8, 4, 0, 0);
  addmonster(s, "Slime", 90, 4, 3, 0, 0);
  addmonster(s, "Cave Bear", 60, 10, 3, 0, 0);
  addmonster(s, "Skeleton", 20, 9, 7, 0, 2);
  addmonster(s, "Warrior", 40, 10, 4, 0, 0);
}

void additems(GameState& s) {
  additem(s, "Rusty Knife", "weapon", 1, 5, "A rather useless knife", kFalse);
  additem(s, "Dagger", "weapon", 2, 15, "A small but useful dagger", kFalse);
  additem(s, "Short Sword", "weapon", 3, 35,
          "Longer than a dagger, but shorter than a longsword, a short sword is mainly used for stabbing",
          kFalse);
  additem(s, "Bastard Sword", "weapon", 4, 50,
          "Halfway between a one-handed sword and a two-handed sword, it can either be wielded with one or "
          "two hands",
          kFalse);
  additem(s, "Long Sword", "weapon", 5, 100, "", kFalse);
  additem(s, "Claymore", "weapon", 7, 250, "", kFalse);
  additem(s, "Flamebegche", "weapon", 6, 500, "", kFalse);
  additem(s, "Slasher Sword", "weapon", 9, 650,
          "Able to pass through almost all armor, the blade narrows to a pinpoint edge", kFalse);
  additem(s, "Flame Sword", "weapon", 12, 1100, "Flames run along the edge of the blade", kFalse);
  additem(s, "Leather Coif", "hat", 1, 5, "Just somthing to keep monsters from whacking you on the head",
          kFalse);
  additem(s, "Chainmail Coif", "hat", 2, 15, "Slightly more protective, but still. . .", kFalse);
  additem(s, "Helmet", "hat", 3, 50, "There are still some dents in this helmet from the previous owner",
          kFalse);
  additem(s, "Reinforced Helmet", "hat", 5, 160, "A helmet sporting some reinforcing bars", kFalse);
  additem(s, "Leather Sleeves", "arms", 1, 12, "", kFalse);
  additem(s, "Chainmail Sleeves", "arms", 2, 35, "", kFalse);
  additem(s, "Leather Breastplate", "armor", 2, 25, "", kFalse);
  additem(s, "Chain Breastplate", "armor", 4, 75, "", kFalse);
  additem(s, "Dragon Breastplate", "armor", 10, 200, "The scales glitter with power", kFalse);
  additem(s, "Leather Leggings", "legs", 1, 45, "", kFalse);
  additem(s, "Chainmail Leggings", "legs", 2, 60, "", kFalse);
  additem(s, "Small Shield", "shield", 2, 20, "", kFalse);
  additem(s, "Large Shield", "shield", 4, 45, "It leaves your legs exposed, but is great otherwise.", kFalse);
  additem(s, "Tower Shield", "shield", 6, 80, "A huge shield, large enough to completely hide behind",
          kFalse);
  additem(s, kKey, "object", 0, 0, "A small, rusty key that was lying in a field", kTrue);
  additem(s, "Light healing potion", "heal", 10, 12, "The healing liquid sloshes around in the container",
          kFalse);
  additem(s, "Healing potion", "heal", 25, 20, "Healing radiates out from the container", kFalse);
  additem(s, "Super healing potion", "heal", 80, 35,
          "Able to cure most anything, this should be saved for the most dire circumstances", kFalse);
  additem(s, "Poison bomb", "bomb", 30, 20, "A foul-looking potion enclosed in highly breakable glass",
          kFalse);
  additem(s, "Smoke bomb", "bomb", 10, 10, "Smoke billows inside the container", kFalse);
  additem(s, "Restoring potion", "restore", 15, 10, "A glowing liquid sits inside the glass", kFalse);
}

}  // namespace

void initgame(GameState& s) {
  s.fieldmap = kFieldMap;
  s.cavemaps[1] = kMinesLevel1;
  s.cavemaps[2] = kMinesLevel2;
  s.cavemaps[3] = kMinesLevel3;
  s.cavemaps[4] = kMinesLevel4;
  addmonsters(s);
  additems(s);
}

}  // namespace ef
