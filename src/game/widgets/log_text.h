#pragma once

#include <string>

#include "game/services/singleton.h"

namespace lantern::engine {
class Label;
}

namespace lantern::game {

// Writes the log's errors over the screen, for developers on a device without a console. The newest are at the bottom.
class LogText : public Singleton<LogText> {
 public:
  LogText();

  // Adds a line, which stays until the next error.
  void Log(std::string_view text);

 private:
  void OnEnable() override;
  void ShowError(std::string_view message);

  Label& logText_;
  std::string errorMessage_;
};

}  // namespace lantern::game
