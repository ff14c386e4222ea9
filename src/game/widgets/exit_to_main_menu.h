#pragma once

#include "game/common.h"

namespace lantern::engine {
class Label;
}

namespace lantern::game {

// While its node is shown, keeps a label saying how much score this run has added.
class ExitToMainMenu : public Component {
 public:
  explicit ExitToMainMenu(Label& scoreResult) : scoreResult_(scoreResult) {}

 private:
  void OnEnable() override;
  void Refresh();

  Label& scoreResult_;
};

}  // namespace lantern::game
