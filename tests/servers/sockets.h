#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/exchange.h"

namespace lantern::test {

// One end of a TCP connection on loopback, written without the game's own client so that it can misbehave.
class RawSocket {
 public:
  explicit RawSocket(int descriptor) : descriptor_(descriptor) {}
  RawSocket(RawSocket&& other) noexcept;
  ~RawSocket();
  static std::optional<RawSocket> Connect(int port);
  // To a server that should be listening. Throws when none is, so that the test fails there and the others still run.
  static RawSocket Open(int port);

  int Descriptor() const { return descriptor_; }

  // False when the other end has gone.
  bool SendBytes(std::string_view bytes);
  // One frame, however long the payload.
  bool SendFrame(std::string_view payload) { return SendBytes(Frame(payload)); }
  static std::string Frame(std::string_view payload);

  // Nothing when the other end hangs up first.
  std::optional<std::string> ReadFrame();
  std::string ReadUntilClosed();

 private:
  std::string ReadUpTo(std::size_t size);

  int descriptor_;
};

// A loopback port that no other test can be given while this lives. It refuses connections until a server, which may
// be another process, listens on it.
class ReservedPort {
 public:
  ReservedPort();

  int Number() const { return number_; }
  int Descriptor() const { return socket_.Descriptor(); }
  // What a client needs to reach this port.
  net::ServerOptions Options() const { return {.serverPort = number_}; }

 private:
  RawSocket socket_;
  int number_ = 0;
};

}  // namespace lantern::test
