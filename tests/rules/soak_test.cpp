// Random commands on random cards. For a long soak, set LANTERN_SOAK_RUNS and run it under the sanitizers.

#include <gtest/gtest.h>

#include <cstdlib>

#include "random_content.h"
#include "rules/cloud_handler.h"
#include "rules/command_dispatcher.h"

namespace lantern::test {
namespace {

// Seeds are dealt out by remainder: shard 1 plays 1, 5, 9 and so on, which makes ten of the forty
// default runs for each shard.
constexpr int kShards = 4;
constexpr int kDefaultRuns = 40;
constexpr int kCommandsPerRun = 150;

// Folds a sequence of numbers into 64 bits, sensitive to their order. The multiplier is odd, so a
// step loses nothing modulo 2^64, and two sequences that differ in a single value always get
// different digests.
class Digest {
 public:
  template <typename... Values>
  void Add(Values... values) {
    ((hash_ = (hash_ ^ static_cast<std::uint64_t>(values)) * 0x100000001b3), ...);
  }

  void AddSlots(const SlotList& slots) {
    for (const auto& slot : slots) AddSlot(*slot);
  }
  // Takes in the addresses of the cards, so that a card replaced by an equal one shows too.
  // Addresses differ from run to run, so such a digest is only good for comparing two moments of
  // one run and must not enter the digest that Play returns.
  void AddSlot(const Slot& slot) {
    Add(slot.locked, slot.takeUpItem != nullptr);
    for (const ItemPtr& item : slot.items()) Add(reinterpret_cast<std::uintptr_t>(item.get()));
  }

  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1;
};

// Where every card of the player's lies, and what the player can spend.
std::uint64_t Holdings(const CloudHandler& run) {
  Digest digest;
  digest.Add(run.counters.playerMoney, run.thisTurn.firstBuyFinish, run.player.fighters.size());
  run.player.ForEachSlot([&](const Slot& slot) { digest.AddSlot(slot); });
  for (const SlotList* row : {&run.offers.marketSlots, &run.offers.characterSlots, &run.offers.taskSlots})
    digest.AddSlots(*row);
  for (const InventoryItem& entry : run.offers.marketPool) digest.Add(entry.itemID, entry.amount);
  return digest.value();
}

// Digests the records as they arrive and notes whether the latest batch was a refusal: a single
// Move, Buy or ManualRefreshMarket record with an answer other than 0. Each batch overwrites
// `refused`, so Play clears it before every command.
class DigestingHost : public RulesHost {
 public:
  void TransferReply(std::vector<ViewData> records) override {
    // Relies on a batch holding at least one record.
    const ViewData& first = records.front();
    refused = records.size() == 1 && first.replyAnswer1 != 0 &&
              (first.reply == Reply::Move || first.reply == Reply::Buy || first.reply == Reply::ManualRefreshMarket);
    for (const ViewData& record : records) {
      digest.Add(record.reply, record.replyAnswer1, record.playerMoney, record.heartNum, record.exp);
      for (const auto* team : {&record.teammatesAnim, &record.enemiesAnim}) {
        for (const FighterAnimPiece& f : *team) digest.Add(f.fighterID, f.animType, f.AnimNumber, f.attack, f.life);
      }
      for (const auto* row : {&record.playerBagSlotsAnim, &record.playerEquipSlotsAnim, &record.marketSlotsAnim}) {
        for (const SlotAnimPiece& s : *row) digest.Add(s.itemID, s.animType, s.itemAmount, s.attack, s.life);
      }
    }
  }
  bool IsTutorialFinished() const override { return tutorialFinished; }
  RulesSwitches GetSwitches() const override { return {.saveIntoLocalFile = true}; }

  Digest digest;
  bool refused = false;
  bool tutorialFinished = true;
};

Command AnyCommand(Random& random) {
  // Uniform commands would hardly ever fill the bag or end a run.
  constexpr std::array kFrequent{Command::TestAddBagItem,  Command::BuyToBag, Command::BagToFighter,
                                 Command::RecruitTeammate, Command::AddMoney, Command::EndTurn};
  if (random.Range(0, 2) == 0) return kFrequent[random.Index(kFrequent)];
  // Includes one value below the first command and one past the last, which the dispatcher has to
  // survive.
  const Command command{random.Range(-1, kCommandCount + 1)};
  // Depends on the order of the enum: the commands that end a run must lie together between these
  // two. Nine times in ten such a command becomes a market refresh, so that runs grow long enough
  // to fill up.
  const bool endsTheRun = command >= Command::NewCloudHandler && command <= Command::BattleSimulate;
  return endsTheRun && random.Range(0, 10) != 0 ? Command::ManualRefreshMarket : command;
}

void AskAsAnEvent(CommandDispatcher& rules, Random& random) {
  // Draws 0 to 6, and the 6 goes to the default branch.
  switch (random.Range(0, 7)) {
    case 0: return rules.EventSaveMoney();
    case 1: return rules.WithdrawEventSaveMoney();
    case 2: return rules.FreeRandomShopItems(random.Range(-1, 7));
    case 3: return rules.EventSelectItem({ItemType::Weapon, ItemType::Food});
    case 4: return rules.EventSelectAdvancedItem();
    case 5: return rules.LaunchEventBattle(&rules.PickEnemy());
    default: rules.IfHasItem(0);
  }
}

void ExpectSound(const CloudHandler& run) {
  // A slot that is taken and empty could never be filled again.
  run.player.ForEachSlot([](const Slot& slot) { EXPECT_EQ(slot.takeUpItem == nullptr, slot.empty()); });
  // These hold between commands: a battle runs to its end within the command that starts it, and
  // each formula that was opened has been closed.
  EXPECT_FALSE(run.inBattle);
  EXPECT_TRUE(run.openFormulas.stack.empty());
}

// Mostly small. Draws in a fixed order, so that a seed plays the same in every build.
int AnyParameter(RandomContent& maker, Random& random) {
  const int number = maker.AnyNumber();
  // The divisor is 1 to 3, so the smallest int cannot overflow as it would with -1. Truncation
  // draws results towards 0, as in 5 / 3 = 1, which favours indexes that exist.
  return number / random.Range(1, 4);
}

// Returns a digest of the run's records.
std::uint64_t Play(std::uint64_t seed) {
  Random random(seed);
  // The maker and the rules draw from the same generator, so the one seed settles the content, the
  // commands and the battles.
  RandomContent maker(random);
  const Content content = maker.MakeContent();
  TeamData_SO teams;
  // Turn 4 has no team, so picks for it must fall back.
  for (const int turn : {1, 2, 3, 5}) teams.teamDataList.push_back(maker.MakeTeam(turn));
  DigestingHost host;
  // Dividing by 5 here and by 3 below lets the tutorial meet both game modes: seed 0 is ranked,
  // seed 5 is a story.
  host.tutorialFinished = seed % 5 != 0;
  CommandDispatcher rules(content, {{teams}}, host, random);
  rules.NewGame(seed % 3 == 0 ? GameMode::Ranked : GameMode::Story, {Site::Eat}, maker.AnyItemID());

  for (int i = 0; i < kCommandsPerRun; ++i) {
    if (random.Range(0, 30) == 0) AskAsAnEvent(rules, random);
    const Command command = AnyCommand(random);
    const bool namesACard =
        command == Command::TestAddBagItem || command == Command::TestAddMarketItem || command == Command::AddFighter;
    const int para1 = namesACard ? maker.AnyItemID() : AnyParameter(maker, random);
    const int para2 = AnyParameter(maker, random);

    // The run is looked up anew at each use, since a command may have replaced it.
    const std::uint64_t before = Holdings(*rules.cloudHandler());
    host.refused = false;
    rules.TransferCommand(command, para1, para2);
    if (host.refused) {
      EXPECT_EQ(Holdings(*rules.cloudHandler()), before) << "command " << static_cast<int>(command);
    }
    ExpectSound(*rules.cloudHandler());
  }
  host.digest.Add(rules.GetTeamDataBattleResult(teams.teamDataList[0], teams.teamDataList[1], {}));
  return host.digest.value();
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, NothingBreaksARefusalChangesNothingAndASeedRepeats) {
  const char* asked = std::getenv("LANTERN_SOAK_RUNS");
  const int runs = asked ? std::atoi(asked) : kDefaultRuns;
  // Stops at the first seed that fails, whose number the trace reports.
  for (int seed = GetParam(); seed < runs && !HasFailure(); seed += kShards) {
    SCOPED_TRACE(seed);
    const std::uint64_t digest = Play(seed);
    // Playing a seed again doubles its cost, so beyond the default runs only every 25th is
    // repeated.
    if (seed < kDefaultRuns || seed % 25 == 0) {
      EXPECT_EQ(Play(seed), digest);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, testing::Range(0, kShards));

}  // namespace
}  // namespace lantern::test
