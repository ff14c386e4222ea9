#include "engine/system.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/error.h"
#include "engine/log.h"
#include "engine/render/sdl_ptr.h"

namespace lantern::engine {
namespace {

// An empty or relative folder in the environment is one that is not set.
std::optional<std::filesystem::path> FolderFrom(const char* value) {
  if (value == nullptr || *value != '/') return std::nullopt;
  return std::filesystem::path(value);
}

// The home of the environment, else the one that the user database gives.
std::optional<std::filesystem::path> HomeFolder() {
  if (auto home = FolderFrom(std::getenv("HOME"))) return home;
  const passwd* user = getpwuid(getuid());
  return user ? FolderFrom(user->pw_dir) : std::nullopt;
}

}  // namespace

Locale SystemLocale() {
  const SdlPtr<SDL_Locale> preferred(SDL_GetPreferredLocales());
  if (!preferred || !preferred->language) return {};
  return {preferred->language, preferred->country ? preferred->country : ""};
}

std::optional<std::string> UserDataFolder(const std::string& application) {
  if (auto data = FolderFrom(std::getenv("XDG_DATA_HOME"))) return (*data / application).lexically_normal();
  if (auto home = HomeFolder()) return (*home / ".local/share" / application).lexically_normal();
  return std::nullopt;
}

std::string DefaultAssetFolder() {
  const SdlPtr<char> programFolder(SDL_GetBasePath());
  if (!programFolder) throw StartError(fmt::format("Cannot find the program's folder: {}", SDL_GetError()));
  return (std::filesystem::path(programFolder.get()) / "../assets").lexically_normal();
}

}  // namespace lantern::engine
