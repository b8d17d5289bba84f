#pragma once
// A fixed array indexed by the numbers the rules count from 1: seats, hand slots, trick
// positions, cards, ranks.
#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>

namespace vantrel {

// A fixed array of N values indexed by `Key` numbered from 1: the offset is taken here
// and nowhere else, so no element stands unused. An aggregate, so `{a, b, c, d}` and `{}`
// initialise it as a plain array would.
template <class T, class Key, std::size_t N>
struct NumberedArray {
  std::array<T, N> items;

  static constexpr std::size_t indexOf(Key key) {
    const auto index = static_cast<std::size_t>(key) - 1;
    assert(index < N);
    return index;
  }
  // The key's own type only: a count from 0 converted on the way in is the slip to catch.
  constexpr T& operator[](std::same_as<Key> auto key) { return items[indexOf(key)]; }
  constexpr const T& operator[](std::same_as<Key> auto key) const { return items[indexOf(key)]; }

  static constexpr std::size_t size() { return N; }
  constexpr void fill(const T& value) { items.fill(value); }
  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
  friend bool operator==(const NumberedArray&, const NumberedArray&) = default;
};

}  // namespace vantrel
