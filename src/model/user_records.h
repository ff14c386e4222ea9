#pragma once

#include <string>
#include <vector>

#include "model/enums.h"

namespace lantern {

// The most characters (code points) that a user name may have: what the name windows let one type, and what the
// server takes.
inline constexpr int kUserNameLimit = 16;

// Unicode's white space, control characters, the marks of no width and the fillers that are drawn as blanks (of
// Hangul, and the empty Braille cell): a name made only of these shows as nothing.
constexpr bool ShowsNothingInAName(char32_t character) {
  return character <= U' ' || (character >= U'\u007F' && character <= U'\u009F') || character == U'\u115F' ||
         character == U'\u1160' || character == U'\u2800' || character == U'\u3164' || character == U'\uFFA0' ||
         character == U'\u00A0' || character == U'\u1680' || character == U'\u180E' ||
         (character >= U'\u2000' && character <= U'\u200D') || character == U'\u2028' || character == U'\u2029' ||
         character == U'\u202F' || character == U'\u205F' || character == U'\u2060' || character == U'\u3000' ||
         character == U'\uFEFF';
}

// The player's account, as the server keeps it.
struct UserData {
  std::string uid;
  std::string userName;
  int score = 0;
  int tempScore = 0;
  std::string registerTime = "0001-01-01T00:00:00";  // ISO 8601
  int headIconIndex = 0;

  bool operator==(const UserData&) const = default;
  LANTERN_FIELDS(UserData, uid, userName, score, tempScore, registerTime, headIconIndex)
};

// The player's preferences and story progress.
struct UserSettings {
  bool finishTutorial = false;
  Language language{};
  DisplayMode displayMode = DisplayMode::FullScreen;
  int resolutionPresetIndex = 0;
  float itemAnimSpeed = 0;
  float battleSpeed = 0;
  float musicVolume = 0;  // decibels, like the next
  float effectVolume = 0;
  std::vector<bool> finishStoryList;          // by story: its board has been played
  std::vector<int> finishStoryHardLevelList;  // by story: the highest hard level won, -1 for none
  int displayQuality = 0;
  int rate = 0;  // frames a second

  bool operator==(const UserSettings&) const = default;
  LANTERN_FIELDS(UserSettings, finishTutorial, language, displayMode, resolutionPresetIndex, itemAnimSpeed, battleSpeed,
                 musicVolume, effectVolume, finishStoryList, finishStoryHardLevelList, displayQuality, rate)
};

}  // namespace lantern
