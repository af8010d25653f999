// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A map's text, rows separated by "/", with where each "/" stands found once when
// the text is set: reading a cell never scans the text.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ef {

class MapText {
 public:
  MapText() = default;
  MapText(std::string_view text) { *this = text; }  // NOLINT: a map is set from its text
  MapText& operator=(std::string_view text) {
    text_.assign(text);
    slashes_.clear();
    for (std::size_t i = 0; i < text_.size(); ++i) {
      if (text_[i] == '/') slashes_.push_back(static_cast<std::uint32_t>(i));
    }
    return *this;
  }

  const std::string& text() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT: reads as its text
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  char operator[](std::size_t i) const { return text_[i]; }
  std::string::const_iterator begin() const { return text_.begin(); }
  std::string::const_iterator end() const { return text_.end(); }

  // Rows are counted from 0: row r starts after the r-th "/" and ends at the next "/"
  // or the end of the text. There is one row more than there are "/".
  std::size_t rows() const { return slashes_.size() + 1; }
  std::size_t rowstart(std::size_t r) const { return r == 0 ? 0 : std::size_t{slashes_[r - 1]} + 1; }
  std::size_t rowend(std::size_t r) const {
    return r < slashes_.size() ? std::size_t{slashes_[r]} : text_.size();
  }

  bool operator==(const MapText& o) const { return text_ == o.text_; }
  friend bool operator==(const MapText& a, std::string_view b) { return a.text_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const MapText& m) { return out << m.text_; }

 private:
  std::string text_;
  std::vector<std::uint32_t> slashes_;  // the offset of every "/", in order
};

}  // namespace ef
