#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"

namespace lantern {

// The most characters (code points) that a user name may have: what the name windows let one type, and what the
// server takes.
inline constexpr int kUserNameLimit = 16;

// Whether a character, alone or among others like it, leaves a name blank: white space and separators, control and
// format characters, the code points that are ignored by default, marks (but for the spacing ones, which take room
// and ink), code points not yet assigned and the fillers that are drawn as blanks (of Hangul, and the empty Braille
// cell).
bool ShowsNothingInAName(char32_t character);

// A name of UTF-8 whose every character shows nothing, as the empty name does; a broken byte shows. The game's name
// windows refuse it, and so does the server.
bool ShowsNothingAsAName(std::string_view name);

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
