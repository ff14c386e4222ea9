#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "model/settings.h"

namespace lantern {

// One number for each card of a stack. Every record has two such lists for each slot on screen, so the numbers lie
// inline and copy as plain bytes. What goes beyond a full stack is not kept.
class StackValues {
 public:
  StackValues() = default;
  StackValues(std::initializer_list<int> values) {
    for (const int value : values) push_back(value);
  }

  void push_back(int value) {
    if (size_ < Settings::ItemOverlapMax) values_[size_++] = value;
  }

  const int* begin() const { return values_.data(); }
  const int* end() const { return begin() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  int operator[](std::size_t index) const { return values_[index]; }

  operator std::vector<int>() const { return {begin(), end()}; }
  bool operator==(const StackValues&) const = default;

 private:
  std::array<int, Settings::ItemOverlapMax> values_{};
  int size_ = 0;
};

}  // namespace lantern
