// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/wording.h"

#include <stdexcept>

namespace ef {

Wording& Wording::with(Fill kind, std::string text) {
  if (count >= static_cast<int>(values.size()))
    throw std::logic_error("a wording takes three values at most");
  // The first call fills index 0, which english() reads for %1.
  values[static_cast<std::size_t>(count++)] = Value{kind, std::move(text)};
  return *this;
}

Wording& Wording::with(long number) { return with(Fill::Number, std::to_string(number)); }

Wording& Wording::counting(long number) {
  // A counted of -1 means the template counts nothing, so a negative number would leave %n
  // unreplaced in english().
  if (number < 0) throw std::logic_error("a wording counts from 0");
  counted = number;
  return *this;
}

std::string english(const Wording& w) {
  std::string out;
  for (const char* p = w.source; *p != '\0'; ++p) {
    const char next = p[1];
    // With one value set, %2 fails the test 1 < 1 and is copied as written. Inserted text is not
    // scanned again, so a name containing %1 stays literal.
    if (*p == '%' && next >= '1' && next <= '3' && next - '1' < w.count) {
      out += w.values[static_cast<std::size_t>(next - '1')].text;
      ++p;
    } else if (*p == '%' && next == 'n' && w.counted >= 0) {
      out += std::to_string(w.counted);
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

}  // namespace ef
