/*
 * Runs a TCP listener on one thread and each accepted connection's script on another, until the
 * destructor shuts the listening socket down.
 */
#include "servers/scripted_peer.h"

#include <sys/socket.h>

namespace lantern::test {

ScriptedPeer::ScriptedPeer(Script script) : script_(std::move(script)) {
  listen(port_.Descriptor(), SOMAXCONN);
  // Starts after `listen`, so clients can connect as soon as the constructor returns.
  acceptor_ = std::jthread([this] { Serve(); });
}

// Makes the waiting `accept4` fail.
ScriptedPeer::~ScriptedPeer() { shutdown(port_.Descriptor(), SHUT_RDWR); }

void ScriptedPeer::Serve() {
  for (int accepted = 0; (accepted = accept4(port_.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    connections_.emplace_back([this, accepted] {
      RawSocket socket(accepted);
      script_(socket);
    });
  }
}

}  // namespace lantern::test
