#pragma once

// What the game and its server say to each other. Every message travels in frames: a 4-byte little-endian length and
// that many bytes. Requests and markers are UTF-8 texts whose fields are separated by "%".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern::net {

inline constexpr int kDefaultServerPort = 8000;
inline constexpr char kFieldSeparator = '%';
// The most we put into one frame. Frames that arrive may be longer.
inline constexpr std::size_t kMaxFramePayload = 1024;

enum class MsgType {
  None,
  UploadTeamData,
  Finish,
  RequestTeamData,
  SendTeamData,
  SendUserData,
  NewUser,
  GetUser,
  GetRankingList,
  GetUserRank,
  ReportBattleResult,
  GetAddScore,
  EditUserName,
  CheckVersion,
};

// How a message of this kind begins, such as "GetUserRank%". Empty for `None`.
std::string_view Marker(MsgType type);

// Tells reply frames apart by the marker they contain anywhere. A frame without one is data: `None`.
MsgType GetMsgType(std::string_view packet);

std::vector<std::string_view> SplitFields(std::string_view text);
// Nothing unless the whole field is a decimal integer.
std::optional<int> ParseInt(std::string_view field);
// The same for a number that a server sends: one past either end of an int is held at that end.
std::optional<int> ParseSaturatedInt(std::string_view field);

// The message cut into frames. An empty message makes none.
std::string ToFrames(std::string_view message);

// Puts frames together again from bytes that arrive in any portions. It holds only what has really arrived, whatever
// a header promises.
class FrameReader {
 public:
  // `limit` is the most bytes that the peer may send in all.
  explicit FrameReader(std::size_t limit) : allowance_(limit) {}

  void Append(std::string_view bytes);
  // The payload of the next whole frame, valid until the next `Append`.
  std::optional<std::string_view> Next();
  // A length was negative or went past the limit; no further frame will come.
  bool Broken() const { return broken_; }

 private:
  std::string pending_;
  std::size_t taken_ = 0;
  std::size_t allowance_;
  bool broken_ = false;
};

}  // namespace lantern::net
