#pragma once

#include <optional>
#include <string>

#include "model/user_records.h"

namespace lantern::net {

// Developer switches that forget something at start-up.
struct ClearSwitches {
  bool clearUserData = false;
  bool clearTutorialFinish = false;
  bool clearFinishStory = false;
};

// The two records that outlive the program, the user and the settings, with their files in the save folder.
// Every setter writes its file before it returns, so nothing is left to write at exit. Main thread only.
class SaveFiles {
 public:
  // Reads both files. The save folder lies in `dataFolder` and is created by the first write.
  SaveFiles(const std::string& dataFolder, Language defaultLanguage, ClearSwitches switches = {});

  // False when the file is missing or damaged, which leaves no user.
  bool ReadUserData();
  void SaveUserData() const;
  void ClearUserData();

  bool ExistUserData() const { return userData.has_value(); }
  const std::optional<UserData>& GetUserData() const { return userData; }
  // Without a user these give empty texts and the first head.
  std::string GetUserName() const;
  std::string GetUid() const;
  int GetUserHeadIconIndex() const;

  // False when the file is missing or damaged, which leaves the defaults. So does a single value out of its range.
  bool ReadSettingsData();
  void SaveSettingsData() const;

  void ChangeTutorialFinishSettings(bool finish);
  // These two ignore a story that the lists do not have. A finished hard level is never lowered.
  void ChangeFinishStorySettings(int index, bool finish);
  void ChangeFinishStoryHardLevelSettings(int index, int finishLevel);
  void ChangeDisplaySettings(DisplayMode mode, int reindex);
  void ChangeLanguageSettings(Language language);
  void ChangeRateAndQualitySettings(int rate, int quality);
  void ChangeItemAnimSpeed(float speed);
  void ChangeVolumeSettings(float musicVolume, float effectVolume);
  void ChangeBattleSpeed(float speed);

  // Gives both story lists `num` entries, without writing. A list that is longer starts afresh.
  void UpdateFinishStoryList(int num);

  const std::string jsonFolder;  // Ends with a slash.
  std::optional<UserData> userData;
  UserSettings userSettings;

 private:
  UserSettings defaults_;
};

}  // namespace lantern::net
