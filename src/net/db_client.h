#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/team_data.h"
#include "model/user_records.h"
#include "net/redis.h"

namespace lantern::net {

// A developer's way into the game server's Redis store, and the one place that knows its layout: a user is indented
// JSON under the identifier, and the teams of a version, turn and hearts are a list. A store that cannot be reached
// makes any call throw `RedisError`.
class DbClient {
 public:
  static constexpr char kDefaultAddress[] = "127.0.0.1:6379";

  // `address` is "HOST:PORT" or the path of a Unix socket.
  explicit DbClient(const std::string& address = kDefaultAddress) { ConnectDb(address); }

  void ConnectDb(const std::string& address) { redis_.emplace(address); }
  void CloseConnectDb() { redis_.reset(); }
  Redis& Db();

  // Throws `DataError` when the key holds some other text.
  std::optional<UserData> GetUser(std::string_view uid);
  void PutUser(std::string_view uid, const UserData& user);
  std::optional<UserData> EditUserName(std::string_view name, std::string_view uid);

  static std::string GetListKey(int turn, int heart, std::string_view version);
  // An element of a team list is a JSON string that holds the team's stream in Base64.
  static std::string ToListElement(std::string_view stream);
  static std::optional<std::string> FromListElement(std::string_view element);

  // Replaces the asset's list with every team of this version. When it throws, the list is as it was.
  void DownLoadAllTeamData(TeamData_SO& asset);

 private:
  std::optional<Redis> redis_;
};

}  // namespace lantern::net
