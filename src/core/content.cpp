// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's content: the five maps, the monsters and the items, in catalogue order.

#include <string_view>

#include "core/catalog.h"
#include "core/itemnames.h"
#include "core/translatable.h"

namespace ef {

namespace {

// Neighbouring literals join into one string, so the '/' at the end of a row is all that parts it
// from the next; leave one out and two rows run together. The last row carries one too.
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

// The maps differ in size: this one has 7 rows of 18 digits, while the one for level 3 has 9 rows
// of 10.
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

// The deepest map set up by initgame. At this level ratinglimit gives 1900, which lets in the
// whole monster table, as its highest rating is 1800.
constexpr const char* kMinesLevel4 =
    "111111111111111111111/"
    "100000000000000000001/"
    "100002000000000000001/"
    "111111111000111111111/"
    "115111000000000000001/"
    "110000000000000000001/"
    "111111111111111111111/";

// A monster's name is the key of its catalogue entry; the screens show it in the
// player's language, bare on the battle's label and in the two forms the move-list
// lines put it in (ui/Names.h). In English all three are the name.
struct MonsterRow {
  // Must not be empty: addmonster would store the row, but its slot would still count as free and
  // the next monster would overwrite it.
  const char* name;
  MarkedText subject;  // opening a line: "Ant hits you for 3"
  MarkedText object;   // inside one: "You miss Ant"
  // The order has to match the rows below, where these are bare numbers. Swapping attack and
  // defense would compile and even leave the rating the same, since that is their product with hp,
  // but the fight would change. The two pictures are the ones for the fields and for the mines.
  int16 hp, attack, defense, fieldpic, cavepic;
};

// Position is the monster's index when the catalogue starts out empty, and index 0, the Ant, is
// what pickmonster falls back on. The rows need not be sorted by strength, because pickmonster
// tests each rating against the limit: Ant 75, Spider 80, Rat 320, Snake 630, Boar 1120, Slime
// 1080, Cave Bear 1800, Skeleton 1260, Warrior 1600. So the fields offer Ant and Spider, level 1
// adds the Rat, level 2 the Snake, level 3 nothing new, and level 4 the other five.
constexpr MonsterRow kMonsters[] = {
    {QT_TRANSLATE_NOOP("ef::monster", "Ant"), QT_TRANSLATE_NOOP3("ef::monster", "Ant", "subject"),
     QT_TRANSLATE_NOOP3("ef::monster", "Ant", "object"), 15, 5, 1, 0, 0},
    {QT_TRANSLATE_NOOP("ef::monster", "Spider"), QT_TRANSLATE_NOOP3("ef::monster", "Spider", "subject"),
     QT_TRANSLATE_NOOP3("ef::monster", "Spider", "object"), 10, 4, 2, 0, 0},
    {QT_TRANSLATE_NOOP("ef::monster", "Rat"), QT_TRANSLATE_NOOP3("ef::monster", "Rat", "subject"),
     QT_TRANSLATE_NOOP3("ef::monster", "Rat", "object"), 20, 4, 4, 0, 0},
    {QT_TRANSLATE_NOOP("ef::monster", "Snake"), QT_TRANSLATE_NOOP3("ef::monster", "Snake", "subject"),
     QT_TRANSLATE_NOOP3("ef::monster", "Snake", "object"), 30, 7, 3, 0, 1},
    {QT_TRANSLATE_NOOP("ef::monster", "Boar"), QT_TRANSLATE_NOOP3("ef::monster", "Boar", "subject"),
     QT_TRANSLATE_NOOP3("ef::monster", "Boar", "object"), 35, 8, 4, 0, 0},
    {QT_TRANSLATE_NOOP("ef::monster", "Slime"), QT_TRANSLATE_NOOP3("ef::monster", "Slime", "subject"),
     QT_TRANSLATE_NOOP3("ef::monster", "Slime", "object"), 90, 4, 3, 0, 0},
    {QT_TRANSLATE_NOOP("ef::monster", "Cave Bear"), QT_TRANSLATE_NOOP3("ef::monster", "Cave Bear", "subject"),
     QT_TRANSLATE_NOOP3("ef::monster", "Cave Bear", "object"), 60, 10, 3, 0, 0},
    {QT_TRANSLATE_NOOP("ef::monster", "Skeleton"), QT_TRANSLATE_NOOP3("ef::monster", "Skeleton", "subject"),
     QT_TRANSLATE_NOOP3("ef::monster", "Skeleton", "object"), 20, 9, 7, 0, 2},
    {QT_TRANSLATE_NOOP("ef::monster", "Warrior"), QT_TRANSLATE_NOOP3("ef::monster", "Warrior", "subject"),
     QT_TRANSLATE_NOOP3("ef::monster", "Warrior", "object"), 40, 10, 4, 0, 0},
};

// Each name is typed three times, since the translation macros need a literal in each place. Being
// constexpr, this check runs while compiling, so a form misspelt or copied from another row stops
// the build.
constexpr bool formsnametheirmonster() {
  for (const MonsterRow& m : kMonsters) {
    // As a string_view the name is compared by its characters; two plain char pointers would be
    // compared by address.
    const std::string_view name = m.name;
    if (name != m.subject.source || name != m.object.source) return false;
  }
  return true;
}
static_assert(formsnametheirmonster(), "each monster's forms translate its own name");

// Only the name, the figures and the pictures enter the state; the subject and object forms stay
// in the table for the translators. The rating is worked out by addmonster, so a changed figure
// here also changes the levels where the monster is met.
void addmonsters(GameState& s) {
  for (const MonsterRow& m : kMonsters)
    addmonster(s, m.name, m.hp, m.attack, m.defense, m.fieldpic, m.cavepic);
}

// The form an item's name takes inside a sentence ("You toss a Poison bomb", "Bought
// Dagger"), where a language declines it or writes it in lower case. In English it is
// the name.
constexpr MarkedText kItemObjects[] = {
    QT_TRANSLATE_NOOP3("ef::item", "Rusty Knife", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Dagger", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Short Sword", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Bastard Sword", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Long Sword", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Claymore", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Flamebegche", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Slasher Sword", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Flame Sword", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Leather Coif", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Chainmail Coif", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Helmet", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Reinforced Helmet", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Leather Sleeves", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Chainmail Sleeves", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Leather Breastplate", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Chain Breastplate", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Dragon Breastplate", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Leather Leggings", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Chainmail Leggings", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Small Shield", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Large Shield", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Tower Shield", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Key", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Light healing potion", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Healing potion", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Super healing potion", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Poison bomb", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Smoke bomb", "object"),
    QT_TRANSLATE_NOOP3("ef::item", "Restoring potion", "object"),
};

// An item's name is the key of the catalogue, the backpack, the equipment and the
// saved game; the screens show it, and its description, in the player's language.
void additems(GameState& s) {
  // After the name come type, power, cost, description and the special flag: this knife has power
  // 1 and costs 5. The macro only marks the text for translation and yields it unchanged, so the
  // catalogue holds the English name whatever the player's language.
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Rusty Knife"), "weapon", 1, 5,
          QT_TRANSLATE_NOOP("ef::item", "A rather useless knife"), kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Dagger"), "weapon", 2, 15,
          QT_TRANSLATE_NOOP("ef::item", "A small but useful dagger"), kFalse);
  additem(
      s, QT_TRANSLATE_NOOP("ef::item", "Short Sword"), "weapon", 3, 35,
      QT_TRANSLATE_NOOP(
          "ef::item",
          "Longer than a dagger, but shorter than a longsword, a short sword is mainly used for stabbing"),
      kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Bastard Sword"), "weapon", 4, 50,
          QT_TRANSLATE_NOOP("ef::item",
                            "Halfway between a one-handed sword and a two-handed sword, it can either be "
                            "wielded with one or two hands"),
          kFalse);
  // An item may go without a description. itemdesc then returns the same empty string as for an
  // unknown item, so it cannot serve to test whether an item exists.
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Long Sword"), "weapon", 5, 100, "", kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Claymore"), "weapon", 7, 250, "", kFalse);
  // The weapons run by rising cost, not by power: this one costs 500 for power 6 and follows the
  // Claymore, which costs 250 for power 7.
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Flamebegche"), "weapon", 6, 500, "", kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Slasher Sword"), "weapon", 9, 650,
          QT_TRANSLATE_NOOP("ef::item",
                            "Able to pass through almost all armor, the blade narrows to a pinpoint edge"),
          kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Flame Sword"), "weapon", 12, 1100,
          QT_TRANSLATE_NOOP("ef::item", "Flames run along the edge of the blade"), kFalse);
  // The type is free text that additem stores unchecked, so a misspelt one compiles and simply
  // fails to match wherever types are compared. Protective items use "hat", "arms", "armor",
  // "legs" and "shield".
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Leather Coif"), "hat", 1, 5,
          QT_TRANSLATE_NOOP("ef::item", "Just somthing to keep monsters from whacking you on the head"),
          kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Chainmail Coif"), "hat", 2, 15,
          QT_TRANSLATE_NOOP("ef::item", "Slightly more protective, but still. . ."), kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Helmet"), "hat", 3, 50,
          QT_TRANSLATE_NOOP("ef::item", "There are still some dents in this helmet from the previous owner"),
          kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Reinforced Helmet"), "hat", 5, 160,
          QT_TRANSLATE_NOOP("ef::item", "A helmet sporting some reinforcing bars"), kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Leather Sleeves"), "arms", 1, 12, "", kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Chainmail Sleeves"), "arms", 2, 35, "", kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Leather Breastplate"), "armor", 2, 25, "", kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Chain Breastplate"), "armor", 4, 75, "", kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Dragon Breastplate"), "armor", 10, 200,
          QT_TRANSLATE_NOOP("ef::item", "The scales glitter with power"), kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Leather Leggings"), "legs", 1, 45, "", kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Chainmail Leggings"), "legs", 2, 60, "", kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Small Shield"), "shield", 2, 20, "", kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Large Shield"), "shield", 4, 45,
          QT_TRANSLATE_NOOP("ef::item", "It leaves your legs exposed, but is great otherwise."), kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Tower Shield"), "shield", 6, 80,
          QT_TRANSLATE_NOOP("ef::item", "A huge shield, large enough to completely hide behind"), kFalse);
  // The name comes from a shared constant instead of a literal, so code that asks for the key by
  // that constant finds this entry. It is the one item with the special flag set, and its type
  // "object" is not among those usableinbattle accepts.
  additem(s, kKey, "object", 0, 0,
          QT_TRANSLATE_NOOP("ef::item", "A small, rusty key that was lying in a field"), kTrue);
  // The types "heal", "bomb" and "restore" are matched letter for letter by usableinbattle and
  // usebattleitem. This name and "Super healing potion" are both 20 characters, exactly
  // kLongestItemName; a longer item name needs that constant raised as well, or a saved game's
  // copy of it would be cut and no longer match.
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Light healing potion"), "heal", 10, 12,
          QT_TRANSLATE_NOOP("ef::item", "The healing liquid sloshes around in the container"), kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Healing potion"), "heal", 25, 20,
          QT_TRANSLATE_NOOP("ef::item", "Healing radiates out from the container"), kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Super healing potion"), "heal", 80, 35,
          QT_TRANSLATE_NOOP(
              "ef::item", "Able to cure most anything, this should be saved for the most dire circumstances"),
          kFalse);
  // A bomb's power comes straight off the monster's hit points, with no dice and no regard for its
  // defense. An Ant in the fields whose draw is 0 has 15 * 7 / 8 = 13.125, so 13 hit points: this
  // bomb takes it to -17 and the reward is paid, while the Smoke bomb leaves it 3 and the bar is
  // redrawn.
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Poison bomb"), "bomb", 30, 20,
          QT_TRANSLATE_NOOP("ef::item", "A foul-looking potion enclosed in highly breakable glass"), kFalse);
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Smoke bomb"), "bomb", 10, 10,
          QT_TRANSLATE_NOOP("ef::item", "Smoke billows inside the container"), kFalse);
  // In a fight this type takes the same path through drink as "heal", but it can be refused for
  // full energy where a healing potion is refused for full health.
  additem(s, QT_TRANSLATE_NOOP("ef::item", "Restoring potion"), "restore", 15, 10,
          QT_TRANSLATE_NOOP("ef::item", "A glowing liquid sits inside the glass"), kFalse);
}

}  // namespace

// Searches kItemObjects, not the catalogue, and wants the exact spelling, capitals included; an
// empty or unknown name gives false. The table has a row for each item additems adds, so a new
// item needs its row there too. Unlike the monsters' forms, no check in this file compares the two
// lists.
bool hasobjectform(std::string_view item) {
  for (const MarkedText& form : kItemObjects) {
    if (item == form.source) return true;
  }
  return false;
}

// Expects empty catalogues. A second run would merely set the maps again, but the monsters and
// items would be appended once more while free slots last: itemindex would still find the first
// copy, and pickmonster would count the monsters twice.
void initgame(GameState& s) {
  s.fieldmap = kFieldMap;
  // The index is the mines level itself. Level 0 stands for the fields, whose map is kept in
  // fieldmap, so cavemaps[0] is not set here.
  s.cavemaps[1] = kMinesLevel1;
  s.cavemaps[2] = kMinesLevel2;
  s.cavemaps[3] = kMinesLevel3;
  s.cavemaps[4] = kMinesLevel4;
  // Monsters and items fill separate arrays, so these two calls could trade places; only the order
  // within each list decides the indexes.
  addmonsters(s);
  additems(s);
}

}  // namespace ef
