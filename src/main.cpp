/*
 * Reads the option and the configuration, builds the game on an engine and runs it; an exception
 * on the way becomes a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/system.h"
#include "game/game.h"

int main(int argc, char** argv) {
  using namespace lantern;

  CLI::App app("Lantern Road, a shop-and-auto-battle roguelike");
  std::string overrides;
  app.add_option("--config", overrides, "A JSON file whose keys override those of assets/config.json");
  // This macro returns from main by itself, for --help as well as for a wrong option.
  CLI11_PARSE(app, argc, argv);

  try {
    game::Config config = game::LoadConfig(engine::DefaultAssetFolder() + "/config.json");
    if (!overrides.empty()) config = game::LoadConfig(overrides, config);
    // Without a home the game plays all the same, and every save fails.
    if (config.dataFolder.empty()) config.dataFolder = engine::UserDataFolder("lantern-road").value_or("");

    engine::Engine engine({.headless = false, .title = "Lantern Road 提灯行"});
    engine.GetWindow().SetIcon(engine.GetAssets().PathOf("art/ui/window_icon.png"));
    game::BuildGame(engine, config);
    engine.Run();
    return 0;
  } catch (const std::exception& error) {
    // Leaving the try block has already destroyed the engine, if there was one.
    std::cerr << "Lantern Road cannot start: " << error.what() << '\n';
    return 1;
  }
}
