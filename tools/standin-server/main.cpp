// The least server that ranked play needs, for one machine: it trusts its clients and listens on loopback only.

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>

#include "listener.h"
#include "net/db_client.h"
#include "net/frames.h"

int main(int argc, char** argv) {
  using namespace lantern;

  std::uint16_t port = net::kDefaultServerPort;
  std::string redisAddress = net::DbClient::kDefaultAddress;
  CLI::App app("A stand-in for the Lantern Road game server.");
  app.add_option("--port", port, "The loopback port to listen on")->capture_default_str();
  app.add_option("--redis", redisAddress, "HOST:PORT, or the path of a Unix socket")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  spdlog::set_default_logger(spdlog::stderr_logger_mt("server"));
  try {
    net::Redis(redisAddress).Run({"PING"});
    standin::Serve(port, redisAddress);
  } catch (const std::exception& error) {
    spdlog::error("Cannot serve on port {}: {}", port, error.what());
    return EXIT_FAILURE;
  }
}
