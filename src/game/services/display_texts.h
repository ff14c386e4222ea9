#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/enums.h"

namespace lantern::game {

// A keyword of a card's description.
struct Term {
  std::string name;
  std::string explanation;
};

// The texts by which enumeration values and small numbers are shown, in the language in use.
// A value that has none gives the empty text.
struct Enums {
  static std::string GetNoticeText(NoticeType type);
  static std::string GetItemTypeText(ItemType type);
  // The inline picture that follows a card's name.
  static std::string GetItemTypeEmoji(ItemType type);
  static std::string GetItemClassText(const std::vector<ItemType>& types);
  static std::string GetSiteText(Site site);
  static std::string GetEventOptionText(EventOption option);
  static std::string GetBuffText(BuffType type);
  static std::string GetBuffDes(BuffType type);
  // Below 100 the number of a condition; from 100 on the identifier of a card.
  static std::optional<Term> GetTermDes(int term);

  static std::string GetHardLevelText(int level);
  static std::string GetRankModeFinishText(bool win, int hardLevel);
  static std::string GetBattleResultText(int result);
  static std::string GetTurnText(int turn);
  static std::string GetRoundText(int round);
  static std::string GetLevelDesText(int level);
  // `dice` is 0 to 5.
  static std::string GetGambleResultText(int dice);
  static std::string GetLockUIText(GamePlatform platform);
  static std::string GetDisplayModeText(DisplayMode mode);
  static std::string GetDisplayQualityText(int quality);
  static std::string GetLanguageText(Language language);
  // Seconds for each typed character.
  static float GetLanguageSpeed(Language language);
  static std::string GetRandomUserName();
};

}  // namespace lantern::game
