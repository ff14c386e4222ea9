#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lantern {

struct Color8 {
  std::uint8_t r, g, b;
};

// The fixed tuning values of the game, and the cards that the code knows by name.
struct Settings {
  static constexpr std::string_view version = "V1.0.2";

  static constexpr int winGoal = 10;
  static constexpr int propertyMax = 1000;  // of any attack or life
  static constexpr int playerMoneyMax = 100;
  static constexpr std::array levelUpExpList{6, 6, 8, 10, 12};
  static constexpr int BattleUnitLimit = 8;  // fighters a side
  static constexpr int ItemOverlapMax = 3;   // cards a stack

  static constexpr int MeatID = 8001;
  static constexpr int ZombieID = 3014;
  static constexpr int ChickID = 3017;
  static constexpr int YuanBaoID = 6011;
  static constexpr int WishWineID = 7002;
  static constexpr int WishCoinID = 6002;
  static constexpr int PickledChickenFeetID = 6006;
  static constexpr int OrangeTeaID = 7012;
  static constexpr int FlowerID = 4019;
  static constexpr int BadEggID = 4021;
  static constexpr int BadSpiritID = 3016;
  static constexpr int AddHeartCharacterID = 105;
  static constexpr std::array BearIDList{5007, 5004, 5012, 5016};

  static constexpr int kHeadIconBase = 6000;  // the icon index of head 0

  static constexpr Color8 COLOR_Cure{246, 247, 150};
  static constexpr Color8 COLOR_ORANGE{244, 56, 66};
  static constexpr Color8 COLOR_YELLOW{255, 189, 133};
  // In the order of `Site`, from `Eat`.
  static constexpr std::array<Color8, 6> COLOR_SITES{
      {{128, 79, 79}, {95, 84, 84}, {196, 137, 41}, {156, 67, 99}, {156, 73, 77}, {53, 135, 116}}};
  static constexpr float LensZoomDuration = 0.7f;

  // The experience needed to leave a level; nothing for the last level and for one that does not exist.
  static constexpr std::optional<int> ExpToLeave(int level) {
    if (level < 1 || level > static_cast<int>(levelUpExpList.size())) return std::nullopt;
    return levelUpExpList[level - 1];
  }

  static constexpr bool IsRunOver(int heartNum, int winProgress) { return heartNum <= 0 || winProgress >= winGoal; }
};

}  // namespace lantern
