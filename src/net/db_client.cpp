/*
 * Reads and writes users and team lists in Redis. A team passes through three layers, JSON string,
 * Base64 and binary stream, which DecodeElement peels off in turn. Each command goes through Db,
 * so after CloseConnectDb they throw until ConnectDb is called again.
 */
#include "net/db_client.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "model/json.h"
#include "model/settings.h"
#include "net/base64.h"
#include "net/team_stream.h"

namespace lantern::net {
namespace {

constexpr int kLastDownloadedTurn = 19;
constexpr int kMostDownloadedHearts = 6;

// Bad JSON or Base64 arrives here as an empty optional and a malformed stream as a StreamError.
// Both end in one warning and no team, so a single bad element does not stop a download.
std::optional<TeamData> DecodeElement(std::string_view element) {
  try {
    if (const auto stream = DbClient::FromListElement(element)) return Bytes2Object(*stream);
  } catch (const StreamError& error) {
    spdlog::debug("{}", error.what());
  }
  spdlog::warn("Invalid Data");
  return std::nullopt;
}

}  // namespace

Redis& DbClient::Db() {
  if (!redis_) throw RedisError("the connection to Redis is closed");
  return *redis_;
}

std::optional<UserData> DbClient::GetUser(std::string_view uid) {
  const std::optional<std::string> json = Db().Text({"GET", uid});
  if (!json || json->empty()) return std::nullopt;
  return FromJson<UserData>(*json);
}

void DbClient::PutUser(std::string_view uid, const UserData& user) {
  Db().Run({"SET", uid, ToJson(user, JsonStyle::Indented)});
}

std::optional<UserData> DbClient::EditUserName(std::string_view name, std::string_view uid) {
  std::optional<UserData> user = GetUser(uid);
  if (!user) return std::nullopt;
  user->userName = name;
  PutUser(uid, *user);
  return user;
}

std::string DbClient::GetListKey(int turn, int heart, std::string_view version) {
  return fmt::format("{}/turn{}/heart{}", version, turn, heart);
}

// Base64 comes first because dump throws on text that is not UTF-8, which raw stream bytes may
// well be.
std::string DbClient::ToListElement(std::string_view stream) { return nlohmann::json(ToBase64(stream)).dump(); }

std::optional<std::string> DbClient::FromListElement(std::string_view element) {
  // With exceptions off, a parse failure yields a discarded value, which is not a string and so
  // gives nothing.
  const auto json = nlohmann::json::parse(element, nullptr, /*allow_exceptions=*/false);
  return json.is_string() ? FromBase64(json.get_ref<const std::string&>()) : std::nullopt;
}

void DbClient::DownLoadAllTeamData(TeamData_SO& asset) {
  // Teams gather in a local list and reach the asset in one move after the last of the 20 times 7
  // keys, so an exception on the way leaves the asset untouched.
  std::vector<TeamData> teams;
  for (int turn = 0; turn <= kLastDownloadedTurn; ++turn) {
    for (int heart = 0; heart <= kMostDownloadedHearts; ++heart) {
      const std::string key = GetListKey(turn, heart, Settings::version);
      // One at a time: a popular list is far larger than the teams it decodes to.
      for (int i = 0; const auto element = Db().Text({"LINDEX", key, std::to_string(i)}); ++i) {
        if (std::optional<TeamData> team = DecodeElement(*element)) teams.push_back(std::move(*team));
      }
    }
  }
  asset.teamDataList = std::move(teams);
}

}  // namespace lantern::net
