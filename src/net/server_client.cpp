/*
 * Turns each request into text fields behind a marker and runs it as one exchange. `Ask` sends and
 * then calls `Receive`, which closes the connection before `Apply` stores the reply in a member or
 * in the saves; the reply's kind tells the caller whether that member is fresh. `Prefetch` goes
 * round this path with an `Exchange` of its own on a second thread, and shares the received team
 * with the main thread under `teamMutex_`.
 */
#include "net/server_client.h"

#include <spdlog/spdlog.h>

#include "model/json.h"
#include "model/settings.h"
#include "net/team_stream.h"

namespace lantern::net {
namespace {

constexpr int kNoRank = -1;

// Null stands for a stream that holds no team. The error must not leave here: on the prefetch's
// thread it would end the program.
std::shared_ptr<TeamData> DecodeTeam(std::string_view stream) {
  try {
    return std::make_shared<TeamData>(Bytes2Object(stream));
  } catch (const StreamError& error) {
    spdlog::warn("The server sent no usable team: {}", error.what());
    return nullptr;
  }
}

// A record without an identifier would cut the player off from the account for good.
UserData DecodeUser(std::string_view json) {
  UserData user = FromJson<UserData>(json);
  if (user.uid.empty()) throw DataError("the user has no identifier");
  return user;
}

}  // namespace

ServerClient::ServerClient(ServerOptions options, SaveFiles& saves, SensitiveWords words, ShowNotice showNotice)
    : options_(std::move(options)), saves_(saves), words_(std::move(words)), showNotice_(std::move(showNotice)) {
  // The log comes into being where it is first used. Let that be here rather than on the prefetch's thread: the
  // library makes it safely, but out of sight of the thread sanitizer, which would then report every later line.
  spdlog::default_logger_raw();
}

bool ServerClient::TryConnect() {
  if (!options_.connectServer) return false;
  client_ = Exchange::Connect(options_);
  if (!client_) showNotice_(NoticeType::NoConnect);
  return IsConnect();
}

// Without a user no connection is tried, so no notice appears either.
bool ServerClient::ConnectAsUser() { return saves_.ExistUserData() && TryConnect(); }

void ServerClient::SendMsg(std::string_view msg) {
  // After a failed send the connection is gone, so later sends do nothing and `Receive` gives
  // `None`.
  if (client_ && !client_->SendMsg(msg)) CloseConnect();
}

MsgType ServerClient::Receive(UserReply users) {
  const std::optional<ServerReply> reply = client_ ? client_->ReceiveMsg() : std::nullopt;
  // Closed before the reply is applied, so that a body that throws leaves no connection open.
  CloseConnect();
  if (!reply) return MsgType::None;
  try {
    return Apply(*reply, users) ? reply->kind : MsgType::None;
  } catch (const DataError& error) {
    spdlog::warn("The server sent an unusable reply: {}", error.what());
    return MsgType::None;
  }
}

bool ServerClient::Apply(const ServerReply& reply, UserReply users) {
  switch (reply.kind) {
    case MsgType::SendTeamData: SetTeamDataFromServer(DecodeTeam(reply.body)); break;
    // A list that does not parse throws before the assignment, and the earlier list stays.
    case MsgType::GetRankingList: topUsers_ = FromJson<std::vector<UserData>>(reply.body); break;
    case MsgType::GetUserRank: userRank_ = ParseSaturatedInt(reply.body).value_or(0); break;
    case MsgType::GetAddScore: addScoreAfterBattle_ = ParseSaturatedInt(reply.body).value_or(0); break;
    // Any body but exactly "True" counts as an old version.
    case MsgType::CheckVersion: isLatestVersion_ = reply.body == "True"; break;
    case MsgType::SendUserData: return TakeUser(reply.body, users);
    default: break;
  }
  return true;
}

bool ServerClient::TakeUser(std::string_view json, UserReply users) {
  UserData user = DecodeUser(json);
  // Without a user the own uid is empty, and `DecodeUser` has refused an empty one, so such a
  // reply can never bring in a first user.
  if (users == UserReply::OwnOnly && user.uid != saves_.GetUid()) {
    spdlog::warn("The server sent the record of user \"{}\" to user \"{}\"; the player's own is kept", user.uid,
                 saves_.GetUid());
    return false;
  }
  saves_.userData = std::move(user);
  saves_.SaveUserData();
  return true;
}

MsgType ServerClient::Ask(std::string_view request, UserReply users) {
  SendMsg(request);
  return Receive(users);
}

// A refused name ends the exchange that the caller has opened for it.
std::optional<std::string> ServerClient::FilterName(std::string_view name) {
  std::string filtered = words_.RemoveSensitiveWords(name);
  // The filtered name is the one sent, so it is the one checked. A separator in it would shift the
  // fields: "a%b" with uid 7 would go out as "a%b%7", three fields for two.
  if (filtered.find(kFieldSeparator) == std::string::npos) return filtered;
  CloseConnect();
  return std::nullopt;
}

bool ServerClient::NewUserData(std::string_view name) {
  const std::optional<std::string> filtered = FilterName(name);
  return filtered &&
         Ask(fmt::format("{}{}%", Marker(MsgType::NewUser), *filtered), UserReply::NewAccount) == MsgType::SendUserData;
}

bool ServerClient::EditUserName(std::string_view name) {
  const std::optional<std::string> filtered = FilterName(name);
  // There is no uid to send without a user. Closing makes the `IsConnect` test below fail, and the
  // caller's connection does not stay open.
  if (!saves_.ExistUserData()) CloseConnect();
  if (!filtered || !IsConnect()) return false;
  Ask(fmt::format("{}{}%{}", Marker(MsgType::EditUserName), *filtered, saves_.GetUid()));
  return true;
}

void ServerClient::UpdateUserData() {
  if (ConnectAsUser()) Ask(fmt::format("{}{}%", Marker(MsgType::GetUser), saves_.GetUid()));
}

bool ServerClient::CheckVersion() {
  if (!TryConnect()) return false;
  const MsgType answer = Ask(fmt::format("{}{}%", Marker(MsgType::CheckVersion), Settings::version));
  // The kind is tested too, because `isLatestVersion_` still holds the answer of an earlier check
  // when this one brings none.
  if (answer == MsgType::CheckVersion && isLatestVersion_) return true;
  // Silence, a hang-up or garbage says nothing of the version: the player is told what a refused connection tells.
  showNotice_(answer == MsgType::CheckVersion ? NoticeType::OldVersion : NoticeType::NoConnect);
  return false;
}

int ServerClient::GetUserRank() {
  if (!ConnectAsUser()) return kNoRank;
  const MsgType answer = Ask(fmt::format("{}{}", Marker(MsgType::GetUserRank), saves_.GetUid()));
  // `userRank_` may be left from an earlier request, so it counts only when this reply was a rank.
  return answer == MsgType::GetUserRank ? userRank_ : kNoRank;
}

std::vector<UserData> ServerClient::GetRankingList() {
  if (!TryConnect()) return {};
  Ask(Marker(MsgType::GetRankingList));
  if (!topUsers_.empty()) spdlog::info("top uid:{}", topUsers_.front().uid);
  return topUsers_;
}

int ServerClient::ReportBattleResult(int turn, int wins) {
  if (!ConnectAsUser()) return 0;
  spdlog::info("report{} {} fffffffff", turn, wins);
  const MsgType answer = Ask(fmt::format("{}{}%{}%{}%{}", Marker(MsgType::ReportBattleResult), turn, wins,
                                         saves_.GetUid(), Settings::version));
  return answer == MsgType::GetAddScore ? addScoreAfterBattle_ : 0;
}

void ServerClient::UploadTeamData(const TeamData& teamData) {
  if (!ConnectAsUser()) return;
  // Three messages share one connection: the fields, the team's bytes, the end marker. No reply is
  // read, so this closes by itself.
  SendMsg(fmt::format("{}{}%{}%{}%{}", Marker(MsgType::UploadTeamData), teamData.turn, teamData.heartNum,
                      Settings::version, saves_.GetUid()));
  SendMsg(Object2Bytes(teamData));
  SendMsg(Marker(MsgType::Finish));
  CloseConnect();
}

std::string ServerClient::TeamRequest(int turn, int heart) const {
  return fmt::format("{}{}%{}%{}", Marker(MsgType::RequestTeamData), turn, heart, saves_.GetUid());
}

void ServerClient::GetTeamData(int turn, int heart) {
  // Forgotten first, so that a failed request leaves null and not the previous opponent.
  SetTeamDataFromServer(nullptr);
  if (ConnectAsUser()) Ask(TeamRequest(turn, heart));
}

void ServerClient::PrefetchTeamData(int turn, int heart) {
  SetTeamDataFromServer(nullptr);
  if (!options_.connectServer || !saves_.ExistUserData()) return;
  // The request is built here and captured by value, because the saves belong to the main thread.
  // The new thread starts before the assignment joins the old one; they may overlap, but the old
  // one was told to stop above and stores nothing.
  prefetch_ =
      std::jthread([this, request = TeamRequest(turn, heart)](std::stop_token stop) { Prefetch(stop, request); });
}

void ServerClient::Prefetch(std::stop_token stop, const std::string& request) {
  std::optional<Exchange> exchange = Exchange::Connect(options_, stop);
  // Each early return leaves the null that `PrefetchTeamData` has set, and shows no notice, since
  // notices belong to the main thread.
  if (!exchange || !exchange->SendMsg(request)) return;
  const std::optional<ServerReply> reply = exchange->ReceiveMsg();
  if (!reply || reply->kind != MsgType::SendTeamData) return;
  std::shared_ptr<TeamData> team = DecodeTeam(reply->body);

  // Asked under the lock: whoever discards the prefetch and then takes the lock is never overtaken by it.
  const std::lock_guard lock(teamMutex_);
  if (!stop.stop_requested()) teamDataFromServer_ = std::move(team);
}

// Does nothing when no prefetch was ever started.
void ServerClient::DiscardPrefetch() { prefetch_.request_stop(); }

std::shared_ptr<TeamData> ServerClient::TeamDataFromServer() const {
  const std::lock_guard lock(teamMutex_);
  // The caller gets a share of its own, so the team lives on when the member is replaced.
  return teamDataFromServer_;
}

void ServerClient::SetTeamDataFromServer(std::shared_ptr<TeamData> team) {
  // The stop must come before the lock. A prefetch that already holds the lock stores its team,
  // which is then overwritten here; one that takes the lock later sees the stop. The other way
  // round, it could replace the team just set.
  DiscardPrefetch();
  const std::lock_guard lock(teamMutex_);
  teamDataFromServer_ = std::move(team);
}

}  // namespace lantern::net
