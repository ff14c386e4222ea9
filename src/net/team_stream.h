#pragma once

// The form in which a team travels and is stored on the server: an [MS-NRBF] object graph.

#include <stdexcept>
#include <string>
#include <string_view>

#include "model/team_data.h"

namespace lantern::net {

// The bytes are no team. The message is one line that says why.
class StreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The stream, padded with zeros to the size of a buffer that starts at 256 bytes and doubles.
std::string Object2Bytes(const TeamData& team);

// Safe for any bytes: time and memory are in proportion to their length. It returns what the stream holds, which need
// not make sense as a team; a card that is referenced twice is one object. Throws `StreamError`.
TeamData Bytes2Object(std::string_view bytes);

}  // namespace lantern::net
