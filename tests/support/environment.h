#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lantern::test {

// Puts the variables back as they were when it goes, so that a test that changes them leaves the tests after it, in a
// window or not, as they were started.
class KeptEnvironment {
 public:
  explicit KeptEnvironment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const char* value = std::getenv(name);
      kept_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~KeptEnvironment() {
    for (const auto& [name, value] : kept_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  KeptEnvironment(const KeptEnvironment&) = delete;
  KeptEnvironment& operator=(const KeptEnvironment&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> kept_;
};

}  // namespace lantern::test
