#pragma once

#include <optional>
#include <string>

namespace lantern::engine {

struct Locale {
  std::string language;  // "en", "zh"; empty when the system names none.
  std::string country;   // "US", "CN", "TW"; may be empty.
};

// The player's first choice of language.
Locale SystemLocale();

// The folder in which `application` keeps this user's files: in XDG_DATA_HOME, else in ~/.local/share, the home being
// HOME or, when that is empty, the user database's. Nothing is made here, so a home where no folder can be made is no
// failure until something is written there. Nothing when neither names a home.
std::optional<std::string> UserDataFolder(const std::string& application);

// The "assets" folder beside the folder that holds the running program.
std::string DefaultAssetFolder();

}  // namespace lantern::engine
