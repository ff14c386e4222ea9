#pragma once

#include <string>
#include <vector>

#include "game/services/singleton.h"
#include "model/story_records.h"

namespace lantern::game {

// Starts and ends games, ranked and story alike, and knows which one is running. On TapTap no game starts unless the
// store's last answer allowed play.
class CampaignManager : public Singleton<CampaignManager> {
 public:
  // A ranked game, once the server and the version are in order. A player without a user record sees the opening story
  // instead, whose end calls this again.
  void NewCampaign();
  void NewStoryGame(int characterStoryIndex, int level);
  // Ends the running game, drops all that it had still to show, and returns to the main menu.
  void DealCampaignFinish(bool win);
  // Ends the running game as lost, and stops a start on its way, such as the opening story; the view is left to the
  // caller.
  void AbandonCampaign();
  // In a story game, saves that its hard level has been won.
  void FinishCurrentStoryHardLevel();
  void CheckDatabase();

  const ItemDetails* GetItemDetails(int id) const;
  // How the player's team is shown: as the story's in a story game, otherwise as the user.
  std::string PlayerTeamName() const;
  Sprite PlayerTeamHead() const;

  bool campaignIsOn() const { return campaignIsOn_; }
  bool isStoryMode() const { return isStoryMode_; }
  const std::vector<Site>& sites() const { return sites_; }
  int hardLevel() const { return hardLevel_; }

 private:
  void EndCampaign(bool win);

  bool campaignIsOn_ = false;
  bool isStoryMode_ = false;
  std::vector<Site> sites_;
  CharacterStory currentCharacterStory_;
  int storyIndex_ = 0;
  int hardLevel_ = 0;
};

}  // namespace lantern::game
