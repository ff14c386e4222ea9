#include "store.h"

#include <fmt/chrono.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <unordered_set>

#include "model/json.h"
#include "model/settings.h"
#include "net/frames.h"

namespace lantern::standin {
namespace {

constexpr std::string_view kRankingKey = "ranking";
constexpr int kRankingLength = 50;
constexpr int kScorePerWin = 10;
constexpr int kScoreForWonRun = 50;
constexpr int kHeadCount = 18;
constexpr int kUidWords = 4;

std::string RunKey(std::string_view uid) { return fmt::format("run/{}", uid); }

std::string UploadsKey(std::string_view uid, std::string_view listKey) {
  return fmt::format("uploads/{}/{}", uid, listKey);
}

std::string RandomUid() {
  std::random_device entropy;
  std::string uid;
  for (int i = 0; i < kUidWords; ++i) uid += fmt::format("{:08x}", entropy());
  return uid;
}

int ScoreOfRun(int wins) { return wins * kScorePerWin + (wins == Settings::winGoal ? kScoreForWonRun : 0); }

// What a log line may quote of a stored text: printable ASCII, the rest escaped, and not much of it.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongest = 160;
  std::string quoted;
  for (const char byte : text.substr(0, kLongest)) {
    const auto code = static_cast<unsigned char>(byte);
    quoted += code >= 0x20 && code < 0x7F ? std::string(1, byte) : fmt::format("\\x{:02x}", code);
  }
  return text.size() > kLongest ? quoted + "..." : quoted;
}

// Every opening of the ranking reads the same records again: each that does not read is logged once, and only so
// many of them.
class UnreadableRecords {
 public:
  void Note(std::string_view uid, std::string_view fault) {
    constexpr std::size_t kMostLogged = 1000;
    const std::scoped_lock lock(mutex_);
    if (logged_.size() > kMostLogged || !logged_.emplace(Quoted(uid)).second) return;
    if (logged_.size() > kMostLogged) {
      spdlog::warn("More ranked records do not read; they are left out of the ranking unlogged");
    } else {
      spdlog::warn("The ranked record \"{}\" is left out of the ranking: {}", Quoted(uid), Quoted(fault));
    }
  }

 private:
  std::mutex mutex_;
  std::unordered_set<std::string> logged_;
};

UnreadableRecords unreadable;

}  // namespace

void Store::Save(const UserData& user) {
  db_.PutUser(user.uid, user);
  db_.Db().Run({"ZADD", kRankingKey, std::to_string(user.score), user.uid});
}

UserData Store::NewUser(std::string_view name) {
  UserData user{.uid = RandomUid(),
                .userName = std::string(name),
                .registerTime = fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr))),
                .headIconIndex = random_.Range(0, kHeadCount)};
  net::Redis::Transaction together(db_.Db());
  Save(user);
  together.Commit();
  return user;
}

std::optional<UserData> Store::RankedRecord(const std::string& uid) {
  try {
    if (std::optional<UserData> user = GetUser(uid)) return user;
    unreadable.Note(uid, "there is no record");
  } catch (const DataError& error) {
    unreadable.Note(uid, error.what());
  } catch (const net::RedisError&) {
    // A store that still answers has refused the key, which then holds no text.
    unreadable.Note(uid, "the key holds a " + db_.Db().Text({"TYPE", uid}).value_or("?"));
  }
  return std::nullopt;
}

std::vector<std::optional<UserData>> Store::RankedRecords(int count) {
  std::vector<std::optional<UserData>> records;
  if (count <= 0) return records;
  for (const std::string& uid : db_.Db().List({"ZREVRANGE", kRankingKey, "0", std::to_string(count - 1)})) {
    records.push_back(RankedRecord(uid));
  }
  return records;
}

// The places above that the ranking leaves empty do not count, so that the player's place agrees with the list.
int Store::Rank(std::string_view uid) {
  const std::optional<long long> place = db_.Db().Number({"ZREVRANK", kRankingKey, uid});
  if (!place) return -1;
  const std::vector<std::optional<UserData>> above =
      RankedRecords(static_cast<int>(std::min<long long>(*place, kRankingLength)));
  return static_cast<int>(*place - std::ranges::count_if(above, [](const auto& user) { return !user; }));
}

std::vector<UserData> Store::TopUsers() {
  std::vector<UserData> users;
  for (std::optional<UserData>& user : RankedRecords(kRankingLength)) {
    if (user) users.push_back(std::move(*user));
  }
  return users;
}

// A report carries the wins of the whole run, so what counts is the rise since the last one. A new run reports 0.
int Store::Report(std::string_view uid, int wins) {
  std::optional<UserData> user = GetUser(uid);
  if (!user) return 0;
  wins = std::clamp(wins, 0, Settings::winGoal);
  const int winsBefore = net::ParseInt(db_.Db().Text({"HGET", RunKey(uid), "wins"}).value_or("")).value_or(0);
  const int added = std::max(0, ScoreOfRun(wins) - ScoreOfRun(winsBefore));
  user->score += added;

  // The wins that count as scored, and the score: a store that fails between them would lose the battle's score.
  net::Redis::Transaction together(db_.Db());
  db_.Db().Run({"HSET", RunKey(uid), "wins", std::to_string(wins), "fighting", ""});
  Save(*user);
  together.Commit();
  return added;
}

void Store::AddTeam(const std::string& listKey, std::string_view uid, std::string_view stream) {
  net::Redis& db = db_.Db();
  const long long length = db.Number({"RPUSH", listKey, net::DbClient::ToListElement(stream)}).value();
  db.Run({"RPUSH", UploadsKey(uid, listKey), std::to_string(length - 1)});
  if (db.Number({"EXISTS", RunKey(uid)}) == 1) db.Run({"HSET", RunKey(uid), "fighting", listKey});
}

std::optional<std::string> Store::PickTeam(const std::string& listKey, std::string_view uid) {
  net::Redis& db = db_.Db();
  std::vector<std::string> own = db.List({"LRANGE", UploadsKey(uid, listKey), "0", "-1"});
  std::vector<std::string> others;
  for (long long i = db.Number({"LLEN", listKey}).value(); i-- > 0;) {
    if (std::count(own.begin(), own.end(), std::to_string(i)) == 0) others.push_back(std::to_string(i));
  }
  // A battle launch uploads before it asks. A lone player would fight a mirror in every turn of the first run.
  if (!own.empty() && db.Text({"HGET", RunKey(uid), "fighting"}) == listKey) own.pop_back();

  const std::vector<std::string>& offered = others.empty() ? own : others;
  if (offered.empty()) return std::nullopt;
  return net::DbClient::FromListElement(db.Text({"LINDEX", listKey, offered[random_.Index(offered)]}).value_or(""));
}

}  // namespace lantern::standin
