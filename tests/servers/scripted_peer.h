#pragma once

#include <functional>
#include <list>
#include <thread>

#include "servers/sockets.h"

namespace lantern::test {

// A server that does whatever the test says. Each connection runs the script on a thread of its own and is closed when
// the script returns. Destruction waits for the scripts, so the clients must go first.
class ScriptedPeer {
 public:
  using Script = std::function<void(RawSocket&)>;

  explicit ScriptedPeer(Script script);
  ~ScriptedPeer();

  net::ServerOptions Options() const { return port_.Options(); }

 private:
  void Serve();

  Script script_;
  ReservedPort port_;
  std::list<std::jthread> connections_;
  std::jthread acceptor_;
};

}  // namespace lantern::test
