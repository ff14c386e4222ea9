#pragma once

#include <string>

namespace lantern::engine {

// A sound file that is known to open. It holds no samples: those are read when a source plays it.
struct AudioClip {
  std::string name;
  std::string file;
  float length = 0;  // Seconds, at pitch 1.
};

}  // namespace lantern::engine
