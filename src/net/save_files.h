#pragma once

#include <optional>
#include <string>
#include <string_view>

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
  // Reads both files. The save folder lies in `dataFolder` and is created by the first write. An empty `dataFolder`
  // holds none: nothing is read, and every save fails.
  SaveFiles(const std::string& dataFolder, Language defaultLanguage, ClearSwitches switches = {});

  // False when the file is missing or gives no identifier, which leaves no user. Of a damaged file whose identifier
  // reads, every field that reads is kept and the others take their defaults.
  bool ReadUserData();
  void SaveUserData();
  void ClearUserData();

  bool ExistUserData() const { return userData.has_value(); }
  const std::optional<UserData>& GetUserData() const { return userData; }
  // Without a user these give empty texts and the first head.
  std::string GetUserName() const;
  std::string GetUid() const;
  int GetUserHeadIconIndex() const;

  // False when the file is missing or no settings can be read from it, which leaves the defaults. Of a damaged file
  // every value that reads is kept; one that does not, or is out of its range, takes its default, and a malformed
  // entry of a story list is a story not played.
  bool ReadSettingsData();
  // Neither save writes over a file that was not read whole before it has kept that file beside (`KeepBeside`), and
  // neither writes when that fails.
  void SaveSettingsData();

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

  // The path of a file of the save folder; empty when there is no save folder, which every file function takes as a
  // file that is not there and cannot be written.
  std::string PathOf(std::string_view file) const;

  const std::string jsonFolder;  // Ends with a slash; empty without a save folder.
  std::optional<UserData> userData;
  UserSettings userSettings;

 private:
  // Whether the file may be written over; clears `keep` once the damaged file is kept.
  bool KeptIfDamaged(const char* file, bool& keep) const;

  UserSettings defaults_;
  // The file on disk was not read whole, and is still to be kept.
  bool keepUserFile_ = false;
  bool keepSettingsFile_ = false;
};

}  // namespace lantern::net
