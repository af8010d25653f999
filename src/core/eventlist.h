// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What one rule call gives the screens to show, in order, in a list of fixed
// capacity, so that a step or an exchange allocates nothing.
//
// A list that is full keeps its first N events and ignores the rest: the player may
// miss a late line, but the game goes on. No rule of the game gives that many, so an
// overflow is a fault of the code; it is reported to the overflow handler, which the
// game leaves empty and the tests and the soak set to fail loudly.

#include <array>
#include <cstddef>
#include <utility>

namespace ef {

// Told the capacity of the list that overflowed.
using EventListOverflow = void (*)(std::size_t capacity);
// Installs the handler and returns the one it replaces; nullptr for none.
EventListOverflow setoverflowhandler(EventListOverflow handler);
// Tells the handler, if there is one.
void eventlistoverflowed(std::size_t capacity);

template <class T, std::size_t N>
class EventList {
 public:
  static constexpr std::size_t kCapacity = N;

  void add(const T& item) { push(item); }
  // An item made from its fields: add(kind, value).
  template <class... Fields>
  void add(Fields&&... fields) {
    push(T{std::forward<Fields>(fields)...});
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }

 private:
  void push(const T& item) {
    if (size_ < N) {
      items_[size_++] = item;
    } else {
      eventlistoverflowed(N);
    }
  }

  std::array<T, N> items_{};
  std::size_t size_ = 0;
};

}  // namespace ef
