#pragma once

#include <string>

namespace lantern::engine {

struct Locale {
  std::string language;  // "en", "zh"; empty when the system names none.
  std::string country;   // "US", "CN", "TW"; may be empty.
};

// The player's first choice of language.
Locale SystemLocale();

// The folder, made when missing, in which `application` keeps this user's files. Throws StartError when there is none.
std::string UserDataFolder(const std::string& application);

// The "assets" folder beside the folder that holds the running program.
std::string DefaultAssetFolder();

}  // namespace lantern::engine
