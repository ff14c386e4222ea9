#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "net/server_client.h"
#include "support/files.h"

namespace lantern::test {

// "two-fighters.bin" and its like.
std::string Sample(const std::string& name);

TeamData TeamNamed(const std::string& name, int turn = 1, int hearts = 5);
std::string Int32(int value);
net::ServerOptions Impatient(net::ServerOptions options);

struct ShellResult {
  int status;
  std::string output;  // Both streams.
};
ShellResult Shell(const std::string& command);

// One installation of the game: its own save folder, and a client whose notices are collected. It filters "bad".
struct Player {
  explicit Player(net::ServerOptions options)
      : client(options, saves, net::SensitiveWords({"bad"}), [this](NoticeType notice) { notices.push_back(notice); }) {
  }
  // As one who has registered before.
  Player(net::ServerOptions options, const std::string& uid) : Player(options) {
    saves.userData = UserData{.uid = uid, .userName = "Wen"};
    saves.SaveUserData();
  }

  bool Register(const std::string& name) { return client.TryConnect() && client.NewUserData(name); }
  std::optional<UserData> SavedUser() const { return net::SaveFiles(folder.Path(), Language::English).userData; }
  // Empty when no team is held.
  std::string OpponentName() const;

  TempFolder folder;
  net::SaveFiles saves{folder.Path(), Language::English};
  std::vector<NoticeType> notices;
  net::ServerClient client;
};

}  // namespace lantern::test
