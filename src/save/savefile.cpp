// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/savefile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

#include "character/heroname.h"
#include "combat/skills.h"
#include "core/catalog.h"

namespace ef {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTrueText = "#TRUE#";
constexpr std::string_view kFalseText = "#FALSE#";

// ---- The order of the values -------------------------------------------------
// One list serves the writer and the reader, so the two cannot drift apart.

// Lines 2 to 12, the same in both formats.
template <class State, class Values>
void counters(State& s, Values& v) {
  for (auto* f : {&s.maxhp, &s.maxep, &s.hp, &s.ep, &s.attack, &s.defense, &s.experience, &s.nextlevel,
                  &s.level, &s.gold, &s.skillpoints}) {
    v.integer(*f);
  }
}

// From the hero's name to the last backpack slot: lines 25 to 52 of the current
// format, 27 to 54 of the older one.
template <class State, class Values>
void heroandgear(State& s, Values& v) {
  v.name(s.heroname);
  v.flag(s.treasuretaken);
  for (auto* slot : {&s.hat, &s.arms, &s.legs, &s.armor, &s.shield, &s.weapon}) v.item(*slot);
  for (auto& slot : s.backpack) v.item(slot);
}

// Lines 2 to 52 of the current format.
template <class State, class Values>
void currentformat(State& s, Values& v) {
  counters(s, v);
  // Every skill's practice, then every level, in the order of the skill table.
  for (auto& p : s.skillpractice) v.real(p);
  for (auto& l : s.skilllevels) v.integer(l);
  heroandgear(s, v);
}

// ---- Writing -----------------------------------------------------------------

class Writer {
 public:
  Writer() { out.reserve(1024); }
  void integer(int16 v) { number(v); }
  // The shortest text that reads back as the same float, always with a full stop.
  void real(float v) { number(v); }
  // Unescaped: the reader takes everything up to the last quotation mark. A line
  // break (CR LF, CR or LF) becomes a blank, or every later value would move a line.
  void text(std::string_view t) {
    out += '"';
    for (std::size_t i = 0; i < t.size(); ++i) {
      const char ch = t[i];
      if (ch != '\r' && ch != '\n') {
        out += ch;
        continue;
      }
      out += ' ';
      if (ch == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
    }
    out += '"';
    out += kLineEnd;
  }
  void name(std::string_view t) { text(t); }
  void item(std::string_view t) { text(t); }
  void flag(int16 f) {
    out += isset(f) ? kTrueText : kFalseText;
    out += kLineEnd;
  }

  std::string out;

 private:
  template <class T>
  void number(T v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    out.append(buf, end);
    out += kLineEnd;
  }
};

// ---- Reading -----------------------------------------------------------------

// The lines of a file, ended by LF or CR LF; the last one may lack its end.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  std::optional<std::string_view> next() {
    if (rest_.empty()) return std::nullopt;
    const auto end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
  }

 private:
  std::string_view rest_;
};

// Blanks, tabs and carriage returns around a number or a flag are no part of it: an
// editor padded the line, or its line ends were converted twice (CR CR LF).
std::string_view trimmed(std::string_view t) {
  constexpr std::string_view kAround = " \t\r";
  const auto first = t.find_first_not_of(kAround);
  if (first == std::string_view::npos) return {};
  return t.substr(first, t.find_last_not_of(kAround) - first + 1);
}

// A finite decimal number of type T, correctly rounded, as the file writes it: an
// optional minus sign, digits with an optional full stop (a leading zero may be
// missing), an optional exponent, with blanks around it. A blank inside it, a plus
// sign in front, "inf", "nan" and a number that does not fit T fail.
template <class T>
std::optional<T> decimal(std::string_view t) {
  t = trimmed(t);
  T v{};
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> number(std::string_view t) { return decimal<double>(t); }

std::optional<float> realnumber(std::string_view t) { return decimal<float>(t); }

// A whole number that fits a counter ("12", "-3", "1e2"); "2.5" or "40000" fails.
std::optional<int16> wholenumber(std::string_view t) {
  const auto v = decimal<double>(t);
  if (!v || *v != std::floor(*v) || *v < std::numeric_limits<int16>::min() ||
      *v > std::numeric_limits<int16>::max()) {
    return std::nullopt;
  }
  return static_cast<int16>(*v);
}

std::optional<int16> flagvalue(std::string_view t) {
  t = trimmed(t);
  if (t == kTrueText) return kTrue;
  if (t == kFalseText) return kFalse;
  return std::nullopt;
}

bool isutf8(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size()) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;
    if ((c & 0xE0) == 0xC0) {
      length = 2, code = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3, code = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4, code = c & 0x07, least = 0x10000;
    } else {
      return false;
    }
    if (t.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto follow = static_cast<unsigned char>(t[i + k]);
      if ((follow & 0xC0) != 0x80) return false;
      code = (code << 6) | (follow & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// Bytes 0x80 to 0x9F of Windows-1252: quotation marks, dashes, the euro sign. The
// five bytes it leaves unassigned stand for the control codes of the same number.
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Text that is not UTF-8 comes from a save written on Western Windows, in its code
// page; from 0xA0 on it is Latin-1.
std::string fromwindows1252(std::string_view t) {
  std::string out;
  out.reserve(t.size() * 3);
  for (const char ch : t) {
    const auto c = static_cast<unsigned char>(ch);
    const char32_t code = c >= 0x80 && c < 0xA0 ? kWindows1252[c - 0x80] : c;
    if (code < 0x80) {
      out += ch;
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

// The text between the first and the last quotation mark, so that a name holding
// a quotation mark reads back whole. A line with fewer than two is no string.
std::optional<std::string> quoted(std::string_view line) {
  const auto first = line.find('"');
  const auto last = line.rfind('"');
  if (first == std::string_view::npos || first == last) return std::nullopt;
  const std::string_view inner = line.substr(first + 1, last - first - 1);
  return isutf8(inner) ? std::string(inner) : fromwindows1252(inner);
}

// A name as a typed one is kept, and no longer than the prompt lets a player type:
// a crafted file's name of megabytes would stall every window that shows it.
std::optional<std::string> namevalue(std::string_view line) {
  auto text = quoted(line);
  if (text) text = cuttounits(heronamefrom(*text), kLongestName);
  return text;
}

// An item name longer than any the catalogue holds names no item; cut, it costs the
// lists nothing.
std::optional<std::string> itemvalue(std::string_view line) {
  auto text = quoted(line);
  if (text) text = cuttocharacters(std::move(*text), kLongestItemName);
  return text;
}

// The format the first line names: the tag in its quotation marks and nothing else
// but blanks around it, and a byte-order mark in front, which some editors add.
SaveFormat tagged(std::string_view line) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  line = trimmed(line);
  if (line.size() < 2 || !line.starts_with('"') || !line.ends_with('"')) return SaveFormat::Unrecognised;
  line = line.substr(1, line.size() - 2);
  if (line == kSaveTag) return SaveFormat::Current;
  if (line == kOlderSaveTag) return SaveFormat::Older;
  return SaveFormat::Unrecognised;
}

// Reads each value from its own line into its field; a line that does not read
// leaves the field alone.
class Reader {
 public:
  explicit Reader(Lines& lines) : lines_(lines) {}
  void integer(int16& field) { take(field, wholenumber); }
  void real(float& field) { take(field, realnumber); }
  void name(std::string& field) { take(field, namevalue); }
  void item(std::string& field) { take(field, itemvalue); }
  void flag(int16& field) { take(field, flagvalue); }
  void skip() { lines_.next(); }

  template <class T, class Parse>
  void take(T& field, Parse parse) {
    const auto line = lines_.next();
    if (!line) return;
    if (auto v = parse(*line)) {
      field = std::move(*v);
      ++read_;
    }
  }

  // How many values have been read so far.
  int values() const { return read_; }

 private:
  Lines& lines_;
  int read_ = 0;
};

// x div n: x rounded to a whole number (a half to the even one), then divided with
// the remainder dropped.
long long quotient(double x, long long n) {
  // Far beyond any counter, and keeps the conversion defined for any finite x.
  const double whole = std::clamp(nearest(x), -1e12, 1e12);
  return static_cast<long long>(whole) / n;
}

// The older format kept the pound and smite levels as points (A and B) and part of
// the stun level apart (C); they are turned into levels as they are read.
void olderformat(GameState& s, Reader& r) {
  counters(s, r);
  for (int i = 0; i < 3; ++i) r.skip();  // lines 13 to 15 hold nothing that is kept
  for (const Skill k : {Skill::Stun, Skill::Berserk, Skill::DoubleHit, Skill::Smite})
    r.real(skillpractice(s, k));
  double a = 0;
  int16 b = 0;
  int16 c = 0;
  r.take(a, number);
  r.integer(b);
  const double points = a + b;
  r.integer(c);
  int16& stun = skilllevel(s, Skill::Stun);
  r.integer(stun);
  stun = add16(stun, c);
  for (const Skill k : {Skill::Berserk, Skill::DoubleHit, Skill::Smite}) r.integer(skilllevel(s, k));
  int16& pound = skilllevel(s, Skill::Pound);
  int16& smite = skilllevel(s, Skill::Smite);
  pound = add16(pound, quotient(points, 4));
  smite = add16(smite, quotient(points, 6));
  heroandgear(s, r);
}

}  // namespace

std::string writesave(const GameState& s) {
  Writer w;
  w.text(kSaveTag);
  currentformat(s, w);
  return std::move(w.out);
}

SaveFormat readsave(std::string_view bytes, GameState& s) {
  Lines lines(bytes);
  const auto first = lines.next();
  const SaveFormat format = first ? tagged(*first) : SaveFormat::Unrecognised;
  // Nothing is written to a field before its own value has been read, and the
  // older format's conversion adds nothing then, so a file of which no value reads
  // has changed nothing either.
  Reader r(lines);
  if (format == SaveFormat::Current) currentformat(s, r);
  if (format == SaveFormat::Older) olderformat(s, r);
  return r.values() > 0 ? format : SaveFormat::Unrecognised;
}

}  // namespace ef
