#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "model/settings.h"

namespace lantern {

// A list with one number for each card of a stack. Every record has two for each slot on screen, and allocating them
// was a third of the rules' time, so the numbers lie inline. Only a stack that has outgrown its limit goes to the heap.
class StackValues {
 public:
  StackValues() = default;
  StackValues(std::initializer_list<int> values) {
    for (const int value : values) push_back(value);
  }

  void push_back(int value) {
    if (inlineCount_ < Settings::ItemOverlapMax) {
      inline_[inlineCount_++] = value;
      return;
    }
    if (all_.empty()) all_.assign(inline_.begin(), inline_.end());
    all_.push_back(value);
  }

  const int* begin() const { return all_.empty() ? inline_.data() : all_.data(); }
  const int* end() const { return begin() + size(); }
  std::size_t size() const { return all_.empty() ? inlineCount_ : all_.size(); }
  bool empty() const { return inlineCount_ == 0; }
  int operator[](std::size_t index) const { return begin()[index]; }

  operator std::vector<int>() const { return {begin(), end()}; }
  bool operator==(const StackValues&) const = default;

 private:
  std::array<int, Settings::ItemOverlapMax> inline_{};
  int inlineCount_ = 0;
  std::vector<int> all_;  // empty until the inline places run out
};

}  // namespace lantern
