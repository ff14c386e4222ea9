#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "model/team_data.h"
#include "net/exchange.h"
#include "net/save_files.h"
#include "net/sensitive_words.h"

namespace lantern::net {

// The game's only link to its server: one blocking exchange for each request, on the main thread. Only the opponent
// prefetch runs beside it, on a thread and a connection of its own, and writes nothing but the received team.
class ServerClient {
 public:
  // Called on the main thread with `NoConnect` or `OldVersion`.
  using ShowNotice = std::function<void(NoticeType)>;

  // The user lives in `saves`, which must outlive this.
  ServerClient(ServerOptions options, SaveFiles& saves, SensitiveWords words, ShowNotice showNotice);

  // Opens the connection for the next exchange. A failure shows `NoConnect`, unless the server is switched off.
  bool TryConnect();
  void CloseConnect() { client_.reset(); }
  bool IsConnect() const { return client_.has_value(); }
  // Both do nothing without a connection. Receiving applies the reply, says which kind it was, and closes. A user
  // record in it is taken only when it is the player's own: no reply but that to a registration makes an account.
  void SendMsg(std::string_view msg);
  MsgType ReceiveMsg() { return Receive(UserReply::OwnOnly); }

  // The next two use the connection that the caller has just opened. A name that holds "%" is refused.
  // True when the server has made the user, who is then saved, whatever the player held before.
  bool NewUserData(std::string_view name);
  // True when the request went out. The server does not answer; `UpdateUserData` shows what it made of the name.
  bool EditUserName(std::string_view name);

  // The rest connect by themselves.
  // A record of another uid is no answer: the player's stays as it is, in memory and in its file.
  void UpdateUserData();
  // True only when the server answered that this version is the latest. Shows `OldVersion` when it answered no, and
  // `NoConnect` when no answer came, as for a server that cannot be reached.
  bool CheckVersion();
  // From 0; -1 without an answer.
  int GetUserRank();
  // The last list that arrived; empty without a connection.
  std::vector<UserData> GetRankingList();
  // The score added; 0 without an answer.
  int ReportBattleResult(int turn, int wins);
  void UploadTeamData(const TeamData& teamData);

  // Both forget the received team and ask for another. The first waits for it; the second returns at once.
  void GetTeamData(int turn, int heart);
  void PrefetchTeamData(int turn, int heart);
  // From now on a running prefetch stores nothing. The battle launch calls this first. Does not wait.
  void DiscardPrefetch();
  // The opponent for the coming battle: a whole team or null.
  std::shared_ptr<TeamData> TeamDataFromServer() const;
  // Also discards a running prefetch.
  void SetTeamDataFromServer(std::shared_ptr<TeamData> team);

  const SensitiveWords& WordFilter() const { return words_; }

 private:
  // Which user record a reply may bring.
  enum class UserReply { OwnOnly, NewAccount };

  bool ConnectAsUser();
  MsgType Ask(std::string_view request, UserReply users = UserReply::OwnOnly);
  MsgType Receive(UserReply users);
  // False when the reply was refused.
  bool Apply(const ServerReply& reply, UserReply users);
  bool TakeUser(std::string_view json, UserReply users);
  std::optional<std::string> FilterName(std::string_view name);
  std::string TeamRequest(int turn, int heart) const;
  void Prefetch(std::stop_token stop, const std::string& request);

  const ServerOptions options_;
  SaveFiles& saves_;
  SensitiveWords words_;
  ShowNotice showNotice_;
  std::optional<Exchange> client_;

  std::vector<UserData> topUsers_;
  int userRank_ = 0;
  int addScoreAfterBattle_ = 0;
  bool isLatestVersion_ = false;

  mutable std::mutex teamMutex_;
  std::shared_ptr<TeamData> teamDataFromServer_;
  std::jthread prefetch_;  // Last, so that it has stopped before anything it uses goes.
};

}  // namespace lantern::net
