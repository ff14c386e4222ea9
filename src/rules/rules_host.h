#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/team_data.h"
#include "model/user_records.h"
#include "model/view_data.h"

namespace lantern {

// The developer switches that the rules read.
struct RulesSwitches {
  bool useLocalData = false;       // fight packaged opponents in ranked games too
  bool upLoadData = false;         // upload the team before each ranked battle
  bool saveIntoLocalFile = false;  // capture the team before each battle of a run, without uploading it
};

// All that the rules need from outside. As it stands it suits an offline game with the tutorial finished and nobody
// watching; the game, the tests and the tools override what they care about. The rules call it on their own thread.
class RulesHost {
 public:
  virtual ~RulesHost() = default;

  // Takes one batch of records, in the order they happened. A batch is never empty. Must not send a command.
  virtual void TransferReply(std::vector<ViewData> /*records*/) {}
  virtual void ShowNotice(NoticeType /*notice*/) {}
  virtual void Log(std::string_view /*line*/) {}

  virtual RulesSwitches GetSwitches() const { return {}; }
  virtual bool IsTutorialFinished() const { return true; }
  // Null while there is no user record.
  virtual const UserData* GetUserData() const { return nullptr; }

  // Takes the player's team as captured for a battle. Without `upLoad` the game has no use for it.
  virtual void SaveTeamData(const TeamData& /*team*/, bool /*upLoad*/) {}
  // Tells the server how a ranked run stands, and gives the score it added.
  virtual int ReportBattleResult(int /*turn*/, int /*wins*/) { return 0; }

  // The host holds at most one team for the coming battle. These four are its whole life.

  // Drops the held team and starts asking the server for another. Does not wait.
  virtual void PrefetchTeamData(int /*turn*/, int /*heartNum*/) { heldTeam_.reset(); }
  // Holds a packaged team as if the server had sent it.
  virtual void HoldTeamData(const TeamData& team) { heldTeam_ = team; }
  // The held team, which stays held. A ranked launch begins with this: a prefetch still under way is to be discarded.
  virtual std::optional<TeamData> ClaimTeamData() { return heldTeam_; }
  // Asks the server now and waits for its answer.
  virtual std::optional<TeamData> GetTeamData(int /*turn*/, int /*heartNum*/) { return std::nullopt; }

 private:
  std::optional<TeamData> heldTeam_;
};

}  // namespace lantern
