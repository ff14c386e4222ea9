#pragma once

#include <string>

#include "game/services/config.h"
#include "game/services/singleton.h"
#include "net/server_client.h"

namespace lantern::game {

// Holds what outlives a run of the program, and the link to the game server. The work is done in src/net; this adds
// the notices, the events and the pictures. Both are ready before any other component wakes.
class ClientManager : public Singleton<ClientManager> {
 public:
  // Throws `DataError` when the word list cannot be read.
  explicit ClientManager(const Config& config);

  const GamePlatform platform;

  // The user record and the settings, with the setters that save them.
  net::SaveFiles& Saves() { return saves_; }
  // Every request but the name change.
  net::ServerClient& Server() { return server_; }

  const UserSettings& userSettings() const { return saves_.userSettings; }
  Sprite GetUserHead() const;
  // Over the connection that the caller has just opened. False when the name was refused; otherwise the screens are
  // told to refresh.
  bool EditUserName(std::string_view name);
  std::string RemoveSensitiveWords(std::string_view name) const {
    return server_.WordFilter().RemoveSensitiveWords(name);
  }

 private:
  void Awake() override;

  net::SaveFiles saves_;
  net::ServerClient server_;
};

}  // namespace lantern::game
