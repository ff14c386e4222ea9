#pragma once

#include "model/chance.h"
#include "net/db_client.h"

namespace lantern::standin {

// What the server remembers, all of it in Redis. Users and teams lie where `DbClient` looks for them. Beside them:
//   ranking               the identifiers, sorted by score
//   run/<uid>             the wins last reported, and the list that holds the team of the battle being fought
//   uploads/<uid>/<list>  the positions of that user's teams in a team list
class Store {
 public:
  explicit Store(const std::string& redisAddress) : db_(redisAddress) {}

  UserData NewUser(std::string_view name);
  std::optional<UserData> GetUser(std::string_view uid) { return db_.GetUser(uid); }
  void EditUserName(std::string_view name, std::string_view uid) { db_.EditUserName(name, uid); }

  // From 0 among the users that the ranking shows; -1 for a stranger.
  int Rank(std::string_view uid);
  // The best of the records that read. Those that do not are logged and passed over.
  std::vector<UserData> TopUsers();
  // Returns the score added.
  int Report(std::string_view uid, int wins);

  void AddTeam(const std::string& listKey, std::string_view uid, std::string_view stream);
  // The stream of another player's team, else of one of the asker's own, else nothing.
  std::optional<std::string> PickTeam(const std::string& listKey, std::string_view uid);

 private:
  // The record and its place in the ranking. Callers send it in a transaction, so that no user goes unranked.
  void Save(const UserData& user);
  // The first places of the ranking, each with its record or with nothing when that does not read.
  std::vector<std::optional<UserData>> RankedRecords(int count);
  // Nothing, and the fault logged, when the record is missing or damaged. Throws only when the store fails.
  std::optional<UserData> RankedRecord(const std::string& uid);

  net::DbClient db_;
  Random random_;
};

}  // namespace lantern::standin
