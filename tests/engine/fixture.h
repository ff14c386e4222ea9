#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver.h"
#include "engine/log.h"

namespace lantern::engine {

using Journal = std::vector<std::string>;

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

// A started headless engine with frames of a hundredth of a second, and a journal for what happens in it.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(const EngineOptions& options = {}) : engine_(options) { engine_.Start(); }

  // What has been written since the last call.
  Journal TakeJournal() { return std::exchange(journal_, {}); }

  Journal journal_;
  Journal logged_;
  LogHook hook_{[this](LogLevel, std::string_view message) { logged_.emplace_back(message); }};
  Engine engine_;
  Driver driver_{engine_, 0.01f};
  Node& world_ = engine_.World();
  Node& overlay_ = engine_.Overlay();
};

}  // namespace lantern::engine
