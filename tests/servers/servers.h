#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "servers/sockets.h"
#include "support/files.h"

namespace lantern::test {

// Polls until `done` holds, for what happens on another thread or in another process. False after many seconds.
bool WaitUntil(const std::function<bool()>& done);

// A program that listens on a port. It is killed when this goes, and also when the test crashes or is killed itself.
class ServerProcess {
 public:
  // Returns once the port takes connections; throws when it never does.
  ServerProcess(std::vector<std::string> command, int port);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

 private:
  void Kill();

  int pid_;
};

// A real Redis and a real standin-server on it, private to one test and empty at first. Both run from construction.
class Servers {
 public:
  Servers();

  int Port() const { return serverPort_.Number(); }
  net::ServerOptions Options() const { return serverPort_.Options(); }
  std::string RedisAddress() const;

  // While the server is stopped its port refuses connections. It comes back on the same port, with all its data.
  void StopServer() { server_.reset(); }
  void StartServer();
  // The store comes back empty.
  void StopRedis() { redis_.reset(); }
  void StartRedis();

 private:
  TempFolder folder_;
  ReservedPort redisPort_;
  ReservedPort serverPort_;
  std::optional<ServerProcess> redis_;
  std::optional<ServerProcess> server_;
};

}  // namespace lantern::test
