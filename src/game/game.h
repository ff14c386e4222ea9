#pragma once

#include <cstdint>
#include <optional>

#include "engine/engine.h"
#include "game/services/config.h"

namespace lantern::game {

// Builds the game's one scene: the services, every view, and the layers above them. It opens on the title page once
// the engine starts. Only tests and tools give a seed. Throws `DataError` for a missing or broken data file.
void BuildGame(engine::Engine& engine, const Config& config, std::optional<std::uint64_t> seed = std::nullopt);

}  // namespace lantern::game
