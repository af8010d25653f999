// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/savefile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "combat/skills.h"
#include "support/savedfields.h"

namespace ef {
namespace {

using test::savedfields;

// Binary mode keeps the CR LF pairs intact on platforms that translate line ends, and the tests
// compare and cut at those pairs. A missing or empty file gives an empty string and a failure that
// names it, but EXPECT does not stop the test, so the caller goes on with no bytes.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(EMBERFALL_TESTS_DIR) + "/save/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_FALSE(bytes.str().empty()) << name;
  return bytes.str();
}

// The hero of hero.efs: commas and a quotation mark in the texts, empty slots, a
// negative and a largest counter, floats that need a fraction or an exponent.
GameState brom() {
  GameState s;
  s.maxhp = 31, s.maxep = 14, s.hp = 27, s.ep = -2, s.attack = 9, s.defense = 7;
  s.experience = 450, s.nextlevel = 38, s.level = 3, s.gold = 32767, s.skillpoints = 2;
  // Pound, Stun, Berserk, Double Hit, Smite, Bandage.
  s.skillpractice = {0.25f, 0, 1.75f, 0.1f, 0.3f, 100000};
  // No two neighbours are equal, so a level read from or written to the line next to its own would
  // show.
  s.skilllevels = {3, 1, 2, 0, 1, 4};
  s.heroname = "Brom \"the Bold\", of Ashford";
  s.treasuretaken = kTrue;
  s.arms = "Leather Gloves", s.armor = "Chain Mail", s.shield = "Round Shield, Oak", s.weapon = "Sword";
  s.backpack[0] = "Healing Potion";
  s.backpack[2] = "Rope, 50 ft";
  s.backpack[19] = "Key";
  return s;
}

// The game in memory before a load: every saved value differs from both fixtures,
// so a value that was kept shows.
GameState before() {
  GameState s;
  for (int16* f : {&s.maxhp, &s.maxep, &s.hp, &s.ep, &s.attack, &s.defense, &s.experience, &s.nextlevel,
                   &s.level, &s.gold, &s.skillpoints}) {
    *f = 11;
  }
  // Pound differs from the other levels because the older file holds no level for it: the
  // conversion adds to whatever is in memory, here 5.
  s.skilllevels = {5, 11, 11, 11, 11, 11};
  s.skillpractice.fill(0.75f);
  s.heroname = "Old";
  s.hat = "old hat", s.arms = "old arms", s.legs = "old legs", s.armor = "old armor";
  s.shield = "old shield", s.weapon = "old weapon";
  for (auto& slot : s.backpack) slot = "old";
  // The file has no line for these three, so a load must leave them alone. They are checked one by
  // one in the first test.
  s.location = Location::Caves;
  s.cavelevel = 3;
  s.difficulty = Difficulty::Hard;
  return s;
}

// Line n (from 1) of a file replaced by the given text.
std::string withline(const std::string& bytes, int n, const std::string& text) {
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
  return bytes.substr(0, start) + text + bytes.substr(bytes.find("\r\n", start));
}

// The first n lines of a file.
std::string firstlines(const std::string& bytes, int n) {
  // The cut falls behind the nth CR LF, so the last line kept is a complete one. The bytes must
  // hold n line ends: a failed find gives npos, and npos + 2 wraps round to 1, which would start
  // the search over.
  std::size_t end = 0;
  for (int i = 0; i < n; ++i) end = bytes.find("\r\n", end) + 2;
  return bytes.substr(0, end);
}

// The search goes on behind the inserted text, because that text may contain what is being
// replaced. Turning "\r\n" at offset 5 into "\r\r\n" resumes at 8; resuming at 6 would find the
// new pair again and never end. An empty `from` is not allowed for the same reason.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
  for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
    bytes.replace(at, from.size(), to);
  }
  return bytes;
}

// Comparing with the fixture first pins the layout itself: a writer and a reader that made the
// same mistake would still agree with each other in the second half. The tag and 51 values make 52
// lines.
TEST(SaveFile, WritesEachValueOnItsLineAndReadsAll51Back) {
  const std::string bytes = writesave(brom());
  EXPECT_EQ(bytes, fixture("hero.efs"));

  GameState s = before();
  EXPECT_EQ(readsave(bytes, s), SaveFormat::Current);
  EXPECT_EQ(savedfields(s), savedfields(brom()));
  // What the file does not hold stays as it was.
  EXPECT_EQ(s.location, Location::Caves);
  EXPECT_EQ(s.cavelevel, 3);
  EXPECT_EQ(s.difficulty, Difficulty::Hard);
}

// Starts from bytes rather than from a state, so it also shows that the load leaves nothing of the
// earlier game behind in a saved field.
TEST(SaveFile, ASavedGameLoadsAndSavesAgainByteForByte) {
  const std::string hero = fixture("hero.efs");
  GameState s = before();
  ASSERT_EQ(readsave(hero, s), SaveFormat::Current);
  EXPECT_EQ(writesave(s), hero);
}

// The values are the extremes of float and some that have no short exact decimal form, so the
// writer has to give enough digits to tell neighbouring floats apart.
TEST(SaveFile, FloatsReadBackAsTheSameBits) {
  for (const float v : {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::lowest(), -0.0f, 1.0f / 3, 0.1f, 16777215.0f, 1e-30f}) {
    GameState s;
    skillpractice(s, Skill::Smite) = v;
    GameState back;
    // Differs from the values under test, so a line that was refused on reading cannot pass as a
    // match.
    skillpractice(back, Skill::Smite) = 99;
    readsave(writesave(s), back);
    // Bits are compared because == takes -0.0f and 0.0f as equal and would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(skillpractice(back, Skill::Smite)),
              std::bit_cast<std::uint32_t>(v))
        << v;
  }
}

// One edit of the hero file and its effect. `edit` gets the file's bytes and returns the changed
// ones; `expect` gets the hero as the unedited file would load him and changes just the fields the
// edit should affect. An empty `expect` means that the edit must make no difference.
struct ValueCase {
  const char* name;
  std::function<std::string(const std::string&)> edit;
  // Turns the hero of the file into what the load must give; `old` is the game before.
  std::function<void(GameState& expected, const GameState& old)> expect;
};

// Gives an edit for the table that replaces one line. The text is captured by value because the
// returned function outlives the argument it was made from.
std::function<std::string(const std::string&)> line(int n, const std::string& text) {
  return [n, text](const std::string& bytes) { return withline(bytes, n, text); };
}

const ValueCase kValueCases[] = {
    {"cut after line 30", [](const std::string& b) { return firstlines(b, 30); },
     [](GameState& e, const GameState& o) {
       e.shield = o.shield, e.weapon = o.weapon, e.backpack = o.backpack;
     }},
    {"counter above its range", line(2, "32768"),
     [](GameState& e, const GameState& o) { e.maxhp = o.maxhp; }},
    {"counter below its range", line(4, "-32769"), [](GameState& e, const GameState& o) { e.hp = o.hp; }},
    {"lowest counter", line(4, "-32768"), [](GameState& e, const GameState&) { e.hp = -32768; }},
    {"word for a counter", line(6, "nine"), [](GameState& e, const GameState& o) { e.attack = o.attack; }},
    {"fraction for a counter", line(7, "5.5"),
     [](GameState& e, const GameState& o) { e.defense = o.defense; }},
    {"counter with an exponent", line(8, "4.5E2"), [](GameState&, const GameState&) {}},
    {"plus sign", line(9, "+38"), [](GameState& e, const GameState& o) { e.nextlevel = o.nextlevel; }},
    {"blanks and tabs around a number", line(10, " \t2 \t"),
     [](GameState& e, const GameState&) { e.level = 2; }},
    {"blank inside a number", line(10, "1 2"), [](GameState& e, const GameState& o) { e.level = o.level; }},
    {"blanks and a carriage return around a float", line(15, "  2.5\r"),
     [](GameState& e, const GameState&) { skillpractice(e, Skill::Berserk) = 2.5f; }},
    {"empty line for a counter", line(11, ""), [](GameState& e, const GameState& o) { e.gold = o.gold; }},
    {"quoted number", line(12, "\"2\""),
     [](GameState& e, const GameState& o) { e.skillpoints = o.skillpoints; }},
    {"float without its leading zero", line(13, "-.5e1"),
     [](GameState& e, const GameState&) { skillpractice(e, Skill::Pound) = -5; }},
    {"hexadecimal float", line(13, "0x1p3"),
     [](GameState& e, const GameState& o) {
       // Some library parsers would take this as 8. The format has decimal numbers alone, so the
       // practice stays at 0.75.
       skillpractice(e, Skill::Pound) = skillpractice(o, Skill::Pound);
     }},
    {"float too large", line(14, "1e39"),
     [](GameState& e, const GameState& o) { skillpractice(e, Skill::Stun) = skillpractice(o, Skill::Stun); }},
    {"infinite float", line(15, "inf"),
     [](GameState& e, const GameState& o) {
       // Refused although float can hold an infinity: a practice has to be finite.
       skillpractice(e, Skill::Berserk) = skillpractice(o, Skill::Berserk);
     }},
    {"float that is no number", line(16, "nan"),
     [](GameState& e, const GameState& o) {
       // A NaN let through would also upset the comparison below, as it is not equal to itself.
       skillpractice(e, Skill::DoubleHit) = skillpractice(o, Skill::DoubleHit);
     }},
    {"float with a comma", line(17, "0,3"),
     [](GameState& e, const GameState& o) {
       // The whole line has to be a number. Stopping at the comma would give 0, and taking it as a
       // decimal point 0.3; the expected value is the old 0.75.
       skillpractice(e, Skill::Smite) = skillpractice(o, Skill::Smite);
     }},
    {"name without quotes", line(25, "Brom"),
     [](GameState& e, const GameState& o) { e.heroname = o.heroname; }},
    {"one quotation mark", line(27, "\"Iron Helm"), [](GameState& e, const GameState& o) { e.hat = o.hat; }},
    {"empty string", line(28, "\"\""), [](GameState& e, const GameState&) { e.arms.clear(); }},
    {"flag in other letters", line(26, "#true#"),
     [](GameState& e, const GameState& o) { e.treasuretaken = o.treasuretaken; }},
    {"false flag", line(26, "#FALSE#"), [](GameState& e, const GameState&) { e.treasuretaken = kFalse; }},
    {"flag between blanks", line(26, "\t#FALSE# \r"),
     [](GameState& e, const GameState&) { e.treasuretaken = kFalse; }},
    {"Latin-1 name", line(25, "\"J\xF6rd\""),
     [](GameState& e, const GameState&) { e.heroname = "J\xC3\xB6rd"; }},
    {"UTF-8 name", line(25, "\"J\xC3\xB6rd\""),
     [](GameState& e, const GameState&) { e.heroname = "J\xC3\xB6rd"; }},
    // Windows-1252 where Latin-1 has control codes; the bytes it leaves unassigned
    // (0x81) stay those codes.
    {"Windows-1252 name", line(25, "\"\x93J\xFCrd\x94 \x96 \x80\x81\x9F\""),
     [](GameState& e, const GameState&) { e.heroname = "\u201CJ\u00FCrd\u201D \u2013 \u20AC\u0081\u0178"; }},
    {"line ends without CR", [](const std::string& b) { return replaced(b, "\r\n", "\n"); },
     [](GameState&, const GameState&) {}},
    {"line ends converted twice", [](const std::string& b) { return replaced(b, "\r\n", "\r\r\n"); },
     [](GameState&, const GameState&) {}},
    {"every line padded with blanks",
     [](const std::string& b) { return " " + replaced(b, "\r\n", " \t\r\n "); },
     [](GameState&, const GameState&) {}},
    {"no end after the last line", [](const std::string& b) { return b.substr(0, b.size() - 2); },
     [](GameState&, const GameState&) {}},
    {"byte-order mark", [](const std::string& b) { return "\xEF\xBB\xBF" + b; },
     [](GameState&, const GameState&) {}},
    {"10 MB after the last line", [](const std::string& b) { return b + std::string(10 << 20, '\x01'); },
     [](GameState&, const GameState&) {}},
};

// Because whole states are compared, a case fails both when its own field is wrong and when a bad
// line disturbs a neighbour. The format is still Current in each case: one bad value does not make
// the file unreadable.
TEST(SaveFile, EachValueThatDoesNotReadKeepsItsFieldAlone) {
  const std::string hero = fixture("hero.efs");
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(c.name);
    GameState s = before();
    EXPECT_EQ(readsave(c.edit(hero), s), SaveFormat::Current);
    GameState expected = brom();
    // A fresh before() stands for the old game, since `s` has been overwritten by the load.
    c.expect(expected, before());
    EXPECT_EQ(savedfields(s), savedfields(expected));
  }
}

// The first line must be the complete tag with its quotes, in the same letter case. Blanks around
// it are accepted, as the padded case above shows, but not inside the quotes, and text before or
// after it is refused. A refusal must leave the state untouched.
TEST(SaveFile, AnyOtherFirstLineReadsNothing) {
  const std::string hero = fixture("hero.efs");
  std::string junk(10 << 20, '\0');
  // A fixed seed gives the same junk on each run, so a failure can be repeated.
  std::mt19937 bits(7);
  for (char& c : junk) c = static_cast<char>(bits());
  const std::pair<const char*, std::string> cases[] = {
      {"empty file", ""},
      {"another version", withline(hero, 1, "\"EF2.1\"")},
      {"tag without quotes", withline(hero, 1, "EF2.0")},
      {"tag in small letters", withline(hero, 1, "\"ef2.0\"")},
      {"blank inside the quotes", withline(hero, 1, "\"EF2.0 \"")},
      {"older tag cut short", withline(hero, 1, "\"EF1.9\"")},
      {"tag inside other text", withline(hero, 1, "xx\"EF2.0\"yy")},
      {"tag followed by text", withline(hero, 1, "\"EF2.0\" x")},
      {"tag twice", withline(hero, 1, "\"EF2.0\"\"EF2.0\"")},
      {"blank line first", "\r\n" + hero},
      {"10 MB of binary junk", junk},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    GameState s = before();
    EXPECT_EQ(readsave(bytes, s), SaveFormat::Unrecognised);
    EXPECT_EQ(savedfields(s), savedfields(before()));
  }
}

// A correct tag is not enough. When no value reads, the result is the same as for a foreign file
// and the game in memory stays, so the caller is not told that a load succeeded which changed
// nothing.
TEST(SaveFile, ATagOfWhichNoValueReadsIsNoSavedGame) {
  // A blank line is not an empty string, which is written as two quotation marks, so these 51
  // lines hold no value of any type.
  std::string blanklines = "\"EF2.0\"\r\n";
  for (int i = 0; i < 51; ++i) blanklines += "\r\n";
  // "x y" fails as a counter, a float, a flag and a quoted text alike, so it can stand on any
  // line.
  std::string junk = "\"EF2.0\"\r\n";
  for (int i = 0; i < 51; ++i) junk += "x y\r\n";
  const std::pair<const char*, std::string> cases[] = {
      {"the tag alone", "\"EF2.0\""},
      {"the tag and blank lines", blanklines},
      {"the tag and junk", junk},
      {"the older tag and blank lines", replaced(blanklines, "EF2.0", "EF1.90") + "\r\n\r\n"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    GameState s = before();
    EXPECT_EQ(readsave(bytes, s), SaveFormat::Unrecognised);
    EXPECT_EQ(savedfields(s), savedfields(before()));
  }

  // One value that reads is enough: it is read, and the rest keep what they held.
  GameState s = before();
  EXPECT_EQ(readsave(withline(blanklines, 25, "\"Edda\""), s), SaveFormat::Current);
  GameState expected = before();
  expected.heroname = "Edda";
  EXPECT_EQ(savedfields(s), savedfields(expected));
}

// A loaded name goes through three steps: a run of control characters between words becomes one
// blank, such characters at the ends are dropped, and the rest is cut to 32767 UTF-16 units. The
// cleaning has to count before the cut: in the last case a cut of the raw text would lose the
// final "b".
TEST(SaveFile, ALoadedNameIsKeptAsATypedOneNoLongerThanThePromptTakes) {
  const std::string hero = fixture("hero.efs");
  // Four bytes in UTF-8, so the cases below tell units from bytes. 32765 letters and the dragon
  // make 32767 units and fit, though they take 32769 bytes. With 32766 letters the sum is 32768,
  // and the dragon is dropped whole, not split into half a pair.
  const std::string dragon = "\xF0\x9F\x90\x89";  // two UTF-16 units
  const std::string n(32767, 'n');
  const struct {
    const char* what;
    std::string written;
    std::string kept;
  } cases[] = {
      {"control characters between words", "Brom\x01\x02\tAsh", "Brom Ash"},
      {"a NUL and a tab at the ends", std::string("\tBrom\0", 6), "Brom"},
      {"the prompt's whole length", n, n},
      {"one unit more", n + "x", n},
      {"a character of two units that does not fit", n.substr(1) + dragon, n.substr(1)},
      {"a character of two units that fits", n.substr(2) + dragon, n.substr(2) + dragon},
      {"16 MiB", std::string(16 << 20, 'n'), n},
      {"16 MiB of control characters", "a" + std::string(16 << 20, '\x01') + "b", "a b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = before();
    EXPECT_EQ(readsave(withline(hero, 25, '"' + c.written + '"'), s), SaveFormat::Current);
    EXPECT_EQ(s.heroname, c.kept);
  }
}

// The limit is 20 characters, the length of "Super healing potion". The plural has 21 and loses
// its last letter. Items that are worn, wielded or carried are cut alike.
TEST(SaveFile, AnItemNameIsCutToTheLongestTheCatalogueHolds) {
  const std::string hero = fixture("hero.efs");
  // 40 bytes but 20 characters, so a limit counted in bytes would cut this text in half.
  std::string accents;  // 20 characters of two bytes each
  for (int i = 0; i < 20; ++i) accents += "\xC3\xA9";
  const struct {
    int line;
    std::string written;
    std::string kept;
  } cases[] = {
      {27, "Super healing potion", "Super healing potion"},
      {32, "Super healing potions", "Super healing potion"},
      {33, accents, accents},
      {52, accents + "\xC3\xA9", accents},
      {40, std::string(16 << 20, 'x'), std::string(20, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    GameState s = before();
    EXPECT_EQ(readsave(withline(hero, c.line, '"' + c.written + '"'), s), SaveFormat::Current);
    GameState expected = brom();
    if (c.line == 27) expected.hat = c.kept;
    if (c.line == 32) expected.weapon = c.kept;
    if (c.line >= 33) expected.backpack[static_cast<std::size_t>(c.line - 33)] = c.kept;
    EXPECT_EQ(savedfields(s), savedfields(expected));
  }
}

// The reader takes Windows-1252 as well as UTF-8, so it has to recognise these sequences as UTF-8.
// Read byte by byte, the three bytes of the euro sign would become three characters.
TEST(SaveFile, TextsOfThreeAndFourByteCharactersReadBackExactly) {
  GameState hero = brom();
  hero.heroname = "\u20AC\u2014\u6F22\U0001F409";  // euro sign, dash, a Chinese character, a dragon
  hero.backpack[3] = "\u00C9p\u00E9e \u2014 \u6F22\U0001F409";
  GameState back = before();
  EXPECT_EQ(readsave(writesave(hero), back), SaveFormat::Current);
  EXPECT_EQ(savedfields(back), savedfields(hero));
}

// A line break inside a text would shift the values after it to wrong lines. A CR LF pair becomes
// one blank, and a CR or LF that is not part of such a pair becomes one blank too.
TEST(SaveFile, ALineBreakInAStringIsWrittenAsABlank) {
  GameState hero = brom();
  hero.heroname = "Brom\r\nAsh\r\n";
  hero.hat = "\nIron\rHelm\n\r";
  hero.backpack[19] = "Key\r\n\r\n";
  const std::string bytes = writesave(hero);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 52);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 52);
  // The counts alone do not show that the 52 CRs and 52 LFs stand together. Once the pairs are
  // removed, neither may be left.
  EXPECT_EQ(replaced(bytes, "\r\n", "").find_first_of("\r\n"), std::string::npos);

  GameState back = before();
  EXPECT_EQ(readsave(bytes, back), SaveFormat::Current);
  GameState expected = brom();
  expected.heroname = "Brom Ash ";
  // "\n\r" is in the wrong order for a pair, so it counts as two breaks and gives two blanks.
  expected.hat = " Iron Helm  ";
  expected.backpack[19] = "Key  ";
  EXPECT_EQ(savedfields(back), savedfields(expected));
}

TEST(SaveFile, OlderFormatIsConvertedAsItIsRead) {
  GameState s = before();
  EXPECT_EQ(readsave(fixture("older.efs"), s), SaveFormat::Older);
  // Starting from the game before the load, not from an empty one, lets the values that the older
  // file lacks show as kept.
  GameState expected = before();
  expected.maxhp = 22, expected.maxep = 8, expected.hp = 20, expected.ep = 8, expected.attack = 7;
  expected.defense = 6, expected.experience = 120, expected.nextlevel = 80, expected.level = 1;
  expected.gold = 55, expected.skillpoints = 0;
  skillpractice(expected, Skill::Stun) = 0.5f, skillpractice(expected, Skill::Berserk) = 1.5f,
                          skillpractice(expected, Skill::DoubleHit) = 0;
  skillpractice(expected, Skill::Smite) = 2.25f;
  // A = 9, B = 2, C = 3: pound 5 + 11 div 4, stun 1 + 3, smite 2 + 11 div 6.
  skilllevel(expected, Skill::Pound) = 7, skilllevel(expected, Skill::Stun) = 4,
                       skilllevel(expected, Skill::Berserk) = 0, skilllevel(expected, Skill::DoubleHit) = 1;
  skilllevel(expected, Skill::Smite) = 3;
  expected.heroname = "Edda", expected.treasuretaken = kFalse;
  expected.hat = "Iron Helm", expected.arms = "", expected.legs = "", expected.armor = "Leather Breastplate";
  expected.shield = "", expected.weapon = "Rusty Knife";
  // The slots held "old" before, so the empty ones must have been cleared by the file.
  expected.backpack = {};
  expected.backpack[0] = expected.backpack[1] = "Healing Potion";
  // Pound's practice and Bandage's practice and level are not in the older file.
  EXPECT_EQ(savedfields(s), savedfields(expected));
}

// A and B are added, rounded, and divided by 4 for pound and by 6 for smite. 5.5 rounds to 6 and
// gives 1 and 1. 11.5 rounds to 12 and gives 3 and 2. -9 gives -2 and -1, where rounding down
// would give -3 and -2.
TEST(SaveFile, OlderFormatPointsRoundHalfToEvenThenDivideTowardZero) {
  const std::string older = fixture("older.efs");
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    int pound;  // over the level before the load
    int smite;  // over line 26 (2)
    int stun;   // over line 23 (1)
  };
  // A part that does not read counts as zero: with B at 40000, above the counter range, 9 alone
  // gives 2 and 1. 1e300 shows that a level stops at 32767 instead of overflowing, hence the start
  // levels 5 and 2 subtracted from it.
  const Case cases[] = {
      {"9", "2", "3", 2, 1, 3},
      {"1", "10", "0", 2, 1, 0},
      {"3.5", "0", "0", 1, 0, 0},
      {"5.5", "0", "0", 1, 1, 0},
      {"4.5", "0", "0", 1, 0, 0},
      {".115e2", "0", "0", 3, 2, 0},
      {"-9", "0", "0", -2, -1, 0},
      {"x", "2", "0", 0, 0, 0},
      {"9", "40000", "0", 2, 1, 0},
      {"9", "2", "c", 2, 1, 0},
      {"1e300", "0", "0", 32767 - 5, 32767 - 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("A ") + c.a + ", B " + c.b + ", C " + c.c);
    GameState s = before();
    readsave(withline(withline(withline(older, 20, c.a), 21, c.b), 22, c.c), s);
    EXPECT_EQ(skilllevel(s, Skill::Pound), skilllevel(before(), Skill::Pound) + c.pound);
    EXPECT_EQ(skilllevel(s, Skill::Smite), 2 + c.smite);
    EXPECT_EQ(skilllevel(s, Skill::Stun), 1 + c.stun);
  }
  // Cut after C: the conversions still run on what was read.
  GameState s = before();
  readsave(firstlines(older, 22), s);
  EXPECT_EQ(skilllevel(s, Skill::Pound), skilllevel(before(), Skill::Pound) + 2);
  EXPECT_EQ(skilllevel(s, Skill::Stun), skilllevel(before(), Skill::Stun) + 3);
  EXPECT_EQ(skilllevel(s, Skill::Smite), skilllevel(before(), Skill::Smite) + 1);
}

}  // namespace
}  // namespace ef
