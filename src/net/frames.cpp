/*
 * Cuts messages into length-prefixed frames, joins arriving bytes back into frames, and picks
 * apart the text fields inside them. FrameReader keeps unread bytes in one buffer: Append adds to
 * it, and Next hands out views into it until no whole frame is left. Its allowance shrinks with
 * each frame taken, headers included.
 */
#include "net/frames.h"

#include <charconv>
#include <limits>

#include "net/little_endian.h"

namespace lantern::net {
namespace {

constexpr std::size_t kHeaderSize = sizeof(std::int32_t);

// Where a frame holds several markers, the earliest of this list decides.
constexpr MsgType kReplyKinds[] = {MsgType::SendTeamData, MsgType::Finish,         MsgType::SendUserData,
                                   MsgType::GetUserRank,  MsgType::GetRankingList, MsgType::GetAddScore,
                                   MsgType::EditUserName, MsgType::CheckVersion};

struct Parsed {
  int value = 0;
  std::errc error = std::errc::invalid_argument;
};

// A number followed by anything else, such as 12a, keeps the default invalid_argument. An
// overflowing number still has all its digits consumed, so its out-of-range error gets through and
// ParseSaturatedInt can tell the two apart.
Parsed ParseWhole(std::string_view field) {
  Parsed parsed;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, parsed.value);
  if (stop == end) parsed.error = error;
  return parsed;
}

}  // namespace

std::string_view Marker(MsgType type) {
  switch (type) {
    case MsgType::None: break;
    case MsgType::UploadTeamData: return "UploadTeam%";
    case MsgType::Finish: return "Finish%";
    case MsgType::RequestTeamData: return "RequestTeamData%";
    case MsgType::SendTeamData: return "SendTeamData%";
    case MsgType::SendUserData: return "SendUserData%";
    case MsgType::NewUser: return "NewUser%";
    case MsgType::GetUser: return "GetUser%";
    case MsgType::GetRankingList: return "GetRankingList%";
    case MsgType::GetUserRank: return "GetUserRank%";
    case MsgType::ReportBattleResult: return "ReportBattleResult%";
    case MsgType::GetAddScore: return "GetAddScore%";
    case MsgType::EditUserName: return "EditUserName%";
    case MsgType::CheckVersion: return "CheckVersion%";
  }
  return {};
}

// Kinds that are missing from the list, such as UploadTeamData, come back as None even when their
// marker is present.
MsgType GetMsgType(std::string_view packet) {
  for (MsgType kind : kReplyKinds) {
    if (packet.find(Marker(kind)) != std::string_view::npos) return kind;
  }
  return MsgType::None;
}

// Empty fields are kept: a%b% gives a, b and an empty field, and an empty text gives one empty
// field. The views point into the caller's text.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t end = text.find(kFieldSeparator);
    fields.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return fields;
    text.remove_prefix(end + 1);
  }
}

std::optional<int> ParseInt(std::string_view field) {
  const Parsed parsed = ParseWhole(field);
  return parsed.error == std::errc() ? std::optional(parsed.value) : std::nullopt;
}

std::optional<int> ParseSaturatedInt(std::string_view field) {
  using Limits = std::numeric_limits<int>;
  const Parsed parsed = ParseWhole(field);
  // 99999999999 becomes 2147483647, while 99999999999x gives nothing.
  if (parsed.error == std::errc::result_out_of_range) return field.starts_with('-') ? Limits::min() : Limits::max();
  return parsed.error == std::errc() ? std::optional(parsed.value) : std::nullopt;
}

std::string ToFrames(std::string_view message) {
  std::string frames;
  // A message of 2500 bytes becomes frames of 1024, 1024 and 452 bytes, 2512 with the three
  // headers.
  for (std::size_t at = 0; at < message.size(); at += kMaxFramePayload) {
    const std::string_view piece = message.substr(at, kMaxFramePayload);
    AppendInt32(frames, static_cast<std::int32_t>(piece.size()));
    frames += piece;
  }
  return frames;
}

void FrameReader::Append(std::string_view bytes) {
  // Taken frames are erased here and not in Next, so that a payload just handed out stays in place
  // while its caller reads it.
  pending_.erase(0, taken_);
  taken_ = 0;
  pending_ += bytes;
}

std::optional<std::string_view> FrameReader::Next() {
  const std::string_view rest = std::string_view(pending_).substr(taken_);
  // A header counts only once a byte has followed it.
  if (rest.size() <= kHeaderSize) return std::nullopt;

  const std::int32_t length = LoadInt32(rest.data());
  const std::size_t frameSize = kHeaderSize + static_cast<std::size_t>(length);
  // The sign needs its own test, because a negative length wraps in the unsigned sum: -1 would
  // give a frame size of 3. An oversized length is refused before its payload arrives. As taken_
  // does not move then, later calls meet the same header and fail again.
  broken_ = length < 0 || frameSize > allowance_;
  if (broken_ || rest.size() < frameSize) return std::nullopt;

  taken_ += frameSize;
  allowance_ -= frameSize;
  return rest.substr(kHeaderSize, length);
}

}  // namespace lantern::net
