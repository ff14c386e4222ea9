#pragma once

#include <vector>

#include "game/services/singleton.h"

namespace lantern::game {

// The pick-one panel.
class SelectItemUI : public Singleton<SelectItemUI> {
 public:
  void OpenSelectItemPage(const std::vector<int>& /*choices*/) {}
  void CloseSelectPage() {}
  bool isOpen() const { return false; }
};

}  // namespace lantern::game
