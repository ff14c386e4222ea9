/*
 * Collects the frames of one request and turns them into the framed bytes of its reply. The
 * listener calls Add for each frame until it returns true; then AnswerWithoutStore settles what
 * needs no store, and Answer does the rest over a store connection of its own. The first frame is
 * text split into numbered fields, and its start tells the kind of request. A missing field or an
 * unknown kind throws, and the listener then closes the connection without sending anything.
 */
#include "requests.h"

#include <fmt/format.h>

#include "model/json.h"
#include "model/settings.h"
#include "names.h"
#include "net/exchange.h"
#include "net/frames.h"
#include "net/team_stream.h"
#include "store.h"

namespace lantern::standin {
namespace {

using net::Marker;
using net::MsgType;
using net::ToFrames;

// The fields of a request's text. Number 0 is its word.
class Fields {
 public:
  // `text_` is only a view, so the text must outlive this object.
  explicit Fields(std::string_view text) : text_(text), fields_(net::SplitFields(text)) {}

  bool Is(MsgType kind) const { return text_.starts_with(Marker(kind)); }

  std::string_view Text(std::size_t index) const {
    if (index >= fields_.size()) throw std::invalid_argument("a field is missing");
    return fields_[index];
  }

  int Number(std::size_t index) const {
    if (const std::optional<int> number = net::ParseInt(Text(index))) return *number;
    throw std::invalid_argument("a field is no number");
  }

  std::string ListKey(std::string_view version) const {
    return net::DbClient::GetListKey(Number(1), Number(2), version);
  }

 private:
  std::string_view text_;
  std::vector<std::string_view> fields_;
};

std::string SingleFrame(MsgType kind, const auto& value) { return ToFrames(fmt::format("{}{}", Marker(kind), value)); }

std::string Payload(MsgType kind, std::string_view body) {
  return ToFrames(Marker(kind)) + ToFrames(body) + ToFrames(Marker(MsgType::Finish));
}

std::string NotFound() { return ToFrames(Marker(MsgType::Finish)); }

std::string UserReply(const std::optional<UserData>& user) {
  return user ? Payload(MsgType::SendUserData, ToJson(*user)) : NotFound();
}

// What frames of this many bytes of payload take up on the wire.
std::size_t FramedSize(std::size_t payload) {
  // Rounds up: if a frame held 1000 bytes, 2001 bytes would take three frames, and so 12 bytes on
  // top of the payload.
  const std::size_t frames = (payload + net::kMaxFramePayload - 1) / net::kMaxFramePayload;
  return payload + frames * sizeof(std::int32_t);
}

// As many of the best as the game reads in one reply, under names that it can show, whatever the store holds.
std::string RankingReply(std::vector<UserData> users) {
  const std::size_t markers =
      FramedSize(Marker(MsgType::GetRankingList).size()) + FramedSize(Marker(MsgType::Finish).size());
  std::string list = "[";
  for (UserData& user : users) {
    user.userName = ShortenedName(user.userName);
    const std::string entry = (list.size() > 1 ? "," : "") + ToJson(user);
    // The 1 is for the closing bracket. The list is measured whole, since its frame count depends
    // on its total size, and the first entry that would not fit ends it.
    if (markers + FramedSize(list.size() + entry.size() + 1) > net::kMaxReplyBytes) break;
    list += entry;
  }
  return Payload(MsgType::GetRankingList, list + "]");
}

std::string TeamReply(const std::optional<std::string>& stream) {
  return stream ? Payload(MsgType::SendTeamData, *stream) : NotFound();
}

}  // namespace

bool Request::Add(std::string_view frame) {
  if (!text_) {
    text_ = frame;
    // Only an upload goes on past its first frame; for the others this text is the whole request.
    return !frame.starts_with(Marker(MsgType::UploadTeamData));
  }
  if (frame == Marker(MsgType::Finish)) return true;
  stream_ += frame;
  return false;
}

// Nothing means that the store is needed. An empty string is an answer too: the exchange ends with
// no bytes sent.
std::optional<std::string> Request::AnswerWithoutStore() const {
  const Fields ask(text_.value());
  if (ask.Is(MsgType::CheckVersion)) {
    return SingleFrame(MsgType::CheckVersion, ask.Text(1) == Settings::version ? "True" : "False");
  }
  if (ask.Is(MsgType::NewUser) && !IsUserName(ask.Text(1))) return NotFound();
  // A rename gets no bytes back whether it is refused here or carried out in Answer, while a
  // refused new user is sent Finish.
  if (ask.Is(MsgType::EditUserName) && !IsUserName(ask.Text(1))) return std::string();
  return std::nullopt;
}

std::string Request::Answer(const std::string& redisAddress) const {
  // Asked again here so that Answer holds on its own, and a refused name does not reach the store.
  if (std::optional<std::string> reply = AnswerWithoutStore()) return *reply;

  const Fields ask(text_.value());
  // A connection for each request costs little on one machine, and outlives a restart of Redis.
  Store store(redisAddress);
  if (ask.Is(MsgType::NewUser)) return UserReply(store.NewUser(ask.Text(1)));
  if (ask.Is(MsgType::GetUser)) return UserReply(store.GetUser(ask.Text(1)));
  if (ask.Is(MsgType::GetUserRank)) return SingleFrame(MsgType::GetUserRank, store.Rank(ask.Text(1)));
  if (ask.Is(MsgType::GetRankingList)) return RankingReply(store.TopUsers());
  // Teams are sought under this program's version, while an upload is filed under the version in
  // its own field 3.
  if (ask.Is(MsgType::RequestTeamData)) return TeamReply(store.PickTeam(ask.ListKey(Settings::version), ask.Text(3)));
  if (ask.Is(MsgType::ReportBattleResult)) {
    return SingleFrame(MsgType::GetAddScore, store.Report(ask.Text(3), ask.Number(2)));
  }
  if (ask.Is(MsgType::EditUserName)) {
    store.EditUserName(ask.Text(1), ask.Text(2));
    return {};
  }
  if (ask.Is(MsgType::UploadTeamData)) {
    net::Bytes2Object(stream_);  // What is no team must not be handed to other players.
    store.AddTeam(ask.ListKey(ask.Text(3)), ask.Text(4), stream_);
    return {};
  }
  throw std::invalid_argument("the request is unknown");
}

}  // namespace lantern::standin
