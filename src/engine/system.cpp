#include "engine/system.h"

#include <filesystem>

#include "engine/error.h"
#include "engine/log.h"
#include "engine/render/sdl_ptr.h"

namespace lantern::engine {

Locale SystemLocale() {
  const SdlPtr<SDL_Locale> preferred(SDL_GetPreferredLocales());
  if (!preferred || !preferred->language) return {};
  return {preferred->language, preferred->country ? preferred->country : ""};
}

std::string UserDataFolder(const std::string& application) {
  const SdlPtr<char> folder(SDL_GetPrefPath(nullptr, application.c_str()));
  if (!folder) throw StartError(fmt::format("No folder for saved games: {}", SDL_GetError()));
  return std::filesystem::path(folder.get()).parent_path();
}

std::string DefaultAssetFolder() {
  const SdlPtr<char> programFolder(SDL_GetBasePath());
  if (!programFolder) throw StartError(fmt::format("Cannot find the program's folder: {}", SDL_GetError()));
  return (std::filesystem::path(programFolder.get()) / "../assets").lexically_normal();
}

}  // namespace lantern::engine
