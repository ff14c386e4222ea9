#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lantern::net {

// The word filter for user names, applied to each one that is sent or shown.
class SensitiveWords {
 public:
  explicit SensitiveWords(std::vector<std::string> words = {}) : words_(std::move(words)) {}
  // The game's own list. `dataFolder` is assets/data. Throws `DataError`.
  static SensitiveWords Load(const std::string& dataFolder);

  // Replaces each occurrence of each word, in any letter case, by one "*". Later words see the earlier replacements.
  std::string RemoveSensitiveWords(std::string_view raw) const;

 private:
  std::vector<std::string> words_;
};

}  // namespace lantern::net
