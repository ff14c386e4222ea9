// How long the game stands still at each step that asks the server, when the server falls silent after the request or
// answers a byte every 5 s. The version check is answered at once, so that a ranked run can start and fight. The
// game keeps its own limits: 6 s for one read, 15 s for a whole exchange.
#include <benchmark/benchmark.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "harness/test_game.h"
#include "net/save_files.h"
#include "servers/scripted_peer.h"
#include "support/files.h"

namespace lantern::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTrickleMilliseconds = 5000;

enum class Misbehaviour { Silent, Trickling };

// Answers the version check, then keeps everything else waiting until the client hangs up.
void Misbehave(RawSocket& client, Misbehaviour misbehaviour) {
  const std::optional<std::string> request = client.ReadFrame();
  if (!request) return;
  if (request->starts_with("CheckVersion%")) return void(client.SendFrame("CheckVersion%True"));
  if (misbehaviour == Misbehaviour::Silent) return void(client.ReadUntilClosed());

  // A frame so long that it never ends, a byte at a time, until the client has gone.
  const std::string bytes = RawSocket::Frame(std::string(1 << 20, 'x'));
  pollfd hangUp{.fd = client.Descriptor(), .events = POLLIN};
  for (char byte : bytes) {
    if (!client.SendBytes({&byte, 1}) || poll(&hangUp, 1, kTrickleMilliseconds) != 0) return;
  }
}

double SecondsOf(const std::function<void()>& step) {
  const Clock::time_point start = Clock::now();
  step();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// One player who has registered before, from the start of the program through a ranked fight, the ranking list and
// the return to the main menu.
void ServerFreeze(benchmark::State& state) {
  const auto misbehaviour = static_cast<Misbehaviour>(state.range(0));
  const ScriptedPeer peer([=](RawSocket& client) { Misbehave(client, misbehaviour); });
  const TempFolder folder;
  {
    net::SaveFiles saves(folder.Path(), Language::English);
    saves.userData = UserData{.uid = "u1", .userName = "Wen"};
    saves.SaveUserData();
  }
  GameSetup setup;
  setup.config = {.dataFolder = folder.Path(), .connectServer = true, .serverPort = peer.Options().serverPort};

  for (auto _ : state) {
    std::optional<TestGame> game;
    const double start = SecondsOf([&] { game.emplace(setup); });
    const double rankedStart = SecondsOf([] { CampaignManager::Instance()->NewCampaign(); });
    const double fight = SecondsOf([] {
      CommandCenter::Instance()->TransferCommand(Command::AddFighter, 101);
      CommandCenter::Instance()->TransferCommand(Command::EndTurn);
    });
    const double mainMenu = SecondsOf([] { CampaignManager::Instance()->DealCampaignFinish(false); });
    const double ranking = SecondsOf([&] { game->Find("MainMenu/Ranking").Show(); });
    game->errors.clear();

    state.counters["start_s"] = start;
    state.counters["ranked_start_s"] = rankedStart;
    state.counters["fight_s"] = fight;
    state.counters["main_menu_s"] = mainMenu;
    state.counters["ranking_s"] = ranking;
    state.counters["longest_s"] = std::max({start, rankedStart, fight, mainMenu, ranking});
  }
}
BENCHMARK(ServerFreeze)
    ->ArgName("trickling")
    ->Arg(static_cast<int>(Misbehaviour::Silent))
    ->Arg(static_cast<int>(Misbehaviour::Trickling))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lantern::test
