#pragma once

#include "game/services/config.h"
#include "game/services/singleton.h"

namespace lantern::game {

// The store login and its compliance check.
class TapTapVerify : public Singleton<TapTapVerify> {
 public:
  explicit TapTapVerify(const Config&) {}
};

}  // namespace lantern::game
