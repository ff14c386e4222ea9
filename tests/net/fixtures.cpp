/*
 * Small helpers for the network tests: sample streams, teams, encoded lengths, short time-outs,
 * shell commands and the name of a held opponent.
 */
#include "net/fixtures.h"

#include <sys/wait.h>

#include "net/little_endian.h"

namespace lantern::test {

std::string Sample(const std::string& name) { return ReadBytes(SourcePath("tests/net/streams") / name); }

TeamData TeamNamed(const std::string& name, int turn, int hearts) {
  return {.turn = turn, .heartNum = hearts, .userName = name};
}

std::string Int32(int value) {
  std::string bytes;
  net::AppendInt32(bytes, value);
  return bytes;
}

net::ServerOptions Impatient(net::ServerOptions options) {
  options.silenceTimeout = std::chrono::milliseconds(100);
  return options;
}

ShellResult Shell(const std::string& command) {
  const TempFolder folder;
  const std::string output = folder.Path() / "output";
  // The exec redirects the shell itself, so all commands of the line write to the file, errors
  // included.
  const int status = std::system(("exec >'" + output + "' 2>&1; " + command).c_str());
  return {WEXITSTATUS(status), ReadBytes(output)};
}

std::string Player::OpponentName() const {
  const auto team = client.TeamDataFromServer();
  // A team without a name stays distinguishable from no team, which gives an empty text.
  return team ? team->userName.value_or("(nameless)") : "";
}

}  // namespace lantern::test
