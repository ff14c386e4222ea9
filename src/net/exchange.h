#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "net/frames.h"

namespace lantern::net {

// A longer reply ends the exchange.
inline constexpr std::size_t kMaxReplyBytes = 64 << 20;

// Where the game server is, and how long we wait for it.
struct ServerOptions {
  bool connectServer = true;  // When false, no connection is ever attempted.
  std::string serverIp = "127.0.0.1";
  int serverPort = kDefaultServerPort;
  std::chrono::milliseconds connectTimeout{3000};
  std::chrono::milliseconds silenceTimeout{6000};  // For one read, and for sending one message.
  // For all of one exchange, from the connection on: a server that trickles its reply holds the game no longer.
  std::chrono::milliseconds exchangeTimeout{15000};
};

// A complete reply: the data between a payload marker and "Finish%", or the second field of a single-frame reply.
struct ServerReply {
  MsgType kind = MsgType::None;
  std::string body;

  bool operator==(const ServerReply&) const = default;
};

// One request and its reply over a TCP connection of their own. Every call blocks, but never past its silence
// time-out nor past the end of the exchange's whole time, and returns at once when a stop is requested from another
// thread. Whatever ends it early, nothing of the reply is returned. Destruction closes the connection.
class Exchange {
 public:
  // Nothing when the server cannot be reached.
  static std::optional<Exchange> Connect(const ServerOptions& options, std::stop_token stop = {});

  Exchange(Exchange&&) noexcept;
  Exchange& operator=(Exchange&&) noexcept;
  ~Exchange();

  // False when the connection is lost.
  bool SendMsg(std::string_view message);
  // Reads up to the first closing frame. Nothing when the server hangs up, falls silent or breaks the framing first.
  std::optional<ServerReply> ReceiveMsg();

 private:
  class Socket;
  explicit Exchange(std::unique_ptr<Socket> socket);

  std::unique_ptr<Socket> socket_;
};

}  // namespace lantern::net
