// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds any bytes to the saved-game reader. Whatever it makes of them, the game it
// read must survive a save and a load unchanged, to the last bit of every float. The
// same bytes, cut into the texts of a game, bring line breaks and every other
// control character into them, which the reader alone never gives: the file still
// has its 52 lines, and they come back as a load keeps them (a blank for each line
// break; the name as a typed one, no longer than the prompt's; item names no longer
// than the catalogue's).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "character/heroname.h"
#include "core/catalog.h"
#include "save/savefile.h"
#include "support/savedfields.h"

namespace {

using ef::test::savedfields;

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "saved-game round trip broken: %s\n", what);
  std::abort();
}

std::vector<std::string*> items(ef::GameState& s) {
  std::vector<std::string*> all{&s.hat, &s.arms, &s.legs, &s.armor, &s.shield, &s.weapon};
  for (std::string& slot : s.backpack) all.push_back(&slot);
  return all;
}

std::vector<std::string*> texts(ef::GameState& s) {
  std::vector<std::string*> all = items(s);
  all.push_back(&s.heroname);
  return all;
}

// A text as the file gives it back: CR LF, a lone CR and a lone LF each a blank.
std::string blanked(const std::string& t) {
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t.compare(i, 2, "\r\n") == 0) ++i;
    out += t[i] == '\r' || t[i] == '\n' ? ' ' : t[i];
  }
  return out;
}

// Lines ended by CR LF, and no CR or LF anywhere else.
std::size_t lines(const std::string& file) {
  std::size_t ends = 0;
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (file.compare(i, 2, "\r\n") == 0) {
      ++ends, ++i;
    } else if (file[i] == '\r' || file[i] == '\n') {
      return 0;
    }
  }
  return file.ends_with("\r\n") ? ends : 0;
}

void roundtrip(const ef::GameState& game) {
  const std::string written = ef::writesave(game);
  require(lines(written) == 52, "a written file does not have 52 lines");
  ef::GameState back;
  require(ef::readsave(written, back) == ef::SaveFormat::Current, "a written file is not the current format");
  ef::GameState expected = game;
  expected.heroname = ef::cuttounits(ef::heronamefrom(blanked(expected.heroname)), ef::kLongestName);
  for (std::string* t : items(expected)) *t = ef::cuttocharacters(blanked(*t), ef::kLongestItemName);
  require(savedfields(back) == savedfields(expected), "a value changed on the way through the file");
  require(ef::writesave(back) == ef::writesave(expected), "the same game was written differently");
}

// The game with its texts cut from the bytes at each 0xFF, each byte without its
// top bit: plain ASCII, control characters and quotation marks included.
ef::GameState withtexts(ef::GameState s, std::string_view bytes) {
  for (std::string* t : texts(s)) {
    const std::size_t cut = std::min(bytes.find('\xFF'), bytes.size());
    t->clear();
    for (const char c : bytes.substr(0, cut)) t->push_back(static_cast<char>(c & 0x7F));
    bytes.remove_prefix(std::min(cut + 1, bytes.size()));
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  ef::GameState read;
  const ef::SaveFormat format = ef::readsave(bytes, read);
  if (format == ef::SaveFormat::Unrecognised) {
    require(savedfields(read) == savedfields(ef::GameState{}), "an unrecognised file changed the game");
  }
  roundtrip(read);
  roundtrip(withtexts(read, bytes));
  return 0;
}
