#pragma once

// Card values come from strangers. Sums and products saturate, and entries that a list lacks read as zero.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>

namespace lantern {

constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

template <typename... Terms>
constexpr int Sum(Terms... terms) {
  return Saturate((std::int64_t{0} + ... + terms));
}

constexpr int Difference(int a, int b) { return Saturate(std::int64_t{a} - b); }
constexpr int Product(int a, int b) { return Saturate(std::int64_t{a} * b); }

// Returns the new value.
constexpr int Raise(int& value, int amount) { return value = Sum(value, amount); }
constexpr int Lower(int& value, int amount) { return value = Difference(value, amount); }

template <typename List>
constexpr int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <typename List>
constexpr bool HasIndex(const List& list, int index) {
  return index >= 0 && index < Count(list);
}

template <typename List>
constexpr typename List::value_type ValueAt(const List& list, int index) {
  return HasIndex(list, index) ? list[index] : typename List::value_type{};
}

template <typename List, typename Value>
constexpr bool Contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// For a list of pointers of any kind: the element at `index`, or null.
template <typename List>
auto* PointerAt(const List& list, int index) {
  return HasIndex(list, index) ? std::to_address(list[index]) : nullptr;
}

// For a list of pointers of any kind: where `element` is, or -1.
template <typename List, typename Element>
int PositionOf(const List& list, const Element* element) {
  for (int i = 0; i < Count(list); ++i) {
    if (std::to_address(list[i]) == element) return i;
  }
  return -1;
}

}  // namespace lantern
