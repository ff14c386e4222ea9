/*
 * Starts the programs a test needs as child processes and holds back until each takes connections
 * on its port. A ServerProcess owns one child from fork to the final wait, and Servers keeps two
 * of them on ports reserved beforehand, so that either can be stopped and started again at the
 * same address.
 */
#include "servers/servers.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace lantern::test {
namespace {

constexpr std::chrono::seconds kPatience{20};
constexpr std::chrono::milliseconds kPollInterval{2};

int Spawn(std::vector<std::string>& command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  // The array is complete before the fork, which leaves the child only system calls to make.
  // `execv` needs the null at its end.
  arguments.push_back(nullptr);

  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + command.front());
  if (child > 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A parent that died before the `prctl` call sends no signal, so the child checks that it still
  // has the same one.
  if (getppid() == parent) execv(arguments.front(), arguments.data());
  _exit(EXIT_FAILURE);
}

// Leaves the child to be waited for.
bool HasEnded(int pid) {
  siginfo_t info{};
  // While the child runs, this succeeds and leaves `si_pid` at zero.
  waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT);
  return info.si_pid != 0;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

ServerProcess::ServerProcess(std::vector<std::string> command, int port) : pid_(Spawn(command)) {
  // An early exit of the child also ends the wait, so a program that fails at once is reported
  // without using up the twenty seconds.
  if (WaitUntil([&] { return HasEnded(pid_) || RawSocket::Connect(port); }) && !HasEnded(pid_)) return;
  // No destructor runs for an object whose constructor throws, so the child is ended here.
  Kill();
  throw std::runtime_error(command.front() + " does not listen");
}

ServerProcess::~ServerProcess() { Kill(); }

void ServerProcess::Kill() {
  kill(pid_, SIGKILL);
  // Until this wait the system keeps the pid for the child, even an ended one, so the signal above
  // cannot reach another process.
  waitpid(pid_, nullptr, 0);
}

Servers::Servers() {
  StartRedis();
  StartServer();
}

std::string Servers::RedisAddress() const { return "127.0.0.1:" + std::to_string(redisPort_.Number()); }

void Servers::StartServer() {
  server_.emplace(std::vector<std::string>{BuildPath("bin/standin-server"), "--port", std::to_string(Port()), "--redis",
                                           RedisAddress()},
                  Port());
}

void Servers::StartRedis() {
  redis_.emplace(std::vector<std::string>{LANTERN_REDIS_SERVER, "--bind", "127.0.0.1", "--port",
                                          std::to_string(redisPort_.Number()), "--save", "", "--dir", folder_.Path(),
                                          "--logfile", "redis.log"},
                 redisPort_.Number());
}

}  // namespace lantern::test
