#include "game/services/config.h"

#include "model/json_forms.h"

namespace lantern::game {

Config LoadConfig(const std::string& path, Config base) { return LoadJsonFile(path, std::move(base)); }

}  // namespace lantern::game
