#pragma once

#include <stdexcept>

namespace lantern::engine {

// The game cannot start: no display, or a file that is missing or broken. The message names the file and the fault.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lantern::engine
