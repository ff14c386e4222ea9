#include "net/save_files.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "model/json.h"
#include "model/settings.h"
#include "net/whole_file.h"

namespace lantern::net {
namespace {

constexpr char kSaveFolder[] = "/SAVE DATA/";
constexpr char kUserFile[] = "data.sav";
constexpr char kSettingsFile[] = "settings.sav";

template <class T>
struct Range {
  T low, high;
  T Keep(T value, T otherwise) const { return value >= low && value <= high ? value : otherwise; }
};

constexpr int kNoHardLevel = -1;
constexpr Range<int> kHardLevels{kNoHardLevel, 1};
constexpr Range<int> kResolutionPresets{0, 3};
constexpr Range<int> kDisplayQualities{0, 2};
constexpr Range<int> kHeads{0, 999};  // The positions of one icon sheet.
constexpr Range<float> kItemSpeeds{0.5f, 8};
constexpr Range<float> kBattleSpeeds{1, 3};
constexpr Range<float> kDecibels{-80, 20};
constexpr int kFrameRates[] = {30, 60};
constexpr Language kLanguages[] = {Language::Chinese, Language::English, Language::ChineseSimplified};

template <class T, std::size_t N>
T KeepListed(const T (&allowed)[N], T value, T otherwise) {
  return std::count(allowed, allowed + N, value) > 0 ? value : otherwise;
}

void Repair(UserSettings& stored, const UserSettings& defaults) {
  stored.language = KeepListed(kLanguages, stored.language, defaults.language);
  if (!IsMember(stored.displayMode)) stored.displayMode = defaults.displayMode;
  stored.resolutionPresetIndex = kResolutionPresets.Keep(stored.resolutionPresetIndex, defaults.resolutionPresetIndex);
  stored.itemAnimSpeed = kItemSpeeds.Keep(stored.itemAnimSpeed, defaults.itemAnimSpeed);
  stored.battleSpeed = kBattleSpeeds.Keep(stored.battleSpeed, defaults.battleSpeed);
  stored.musicVolume = kDecibels.Keep(stored.musicVolume, defaults.musicVolume);
  stored.effectVolume = kDecibels.Keep(stored.effectVolume, defaults.effectVolume);
  for (int& level : stored.finishStoryHardLevelList) level = kHardLevels.Keep(level, kNoHardLevel);
  stored.displayQuality = kDisplayQualities.Keep(stored.displayQuality, defaults.displayQuality);
  stored.rate = KeepListed(kFrameRates, stored.rate, defaults.rate);
}

template <class T>
void FitStoryList(std::vector<T>& list, int num, T unplayed) {
  if (std::ssize(list) > num) list.clear();
  list.resize(std::max(num, 0), unplayed);
}

bool HasEntry(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

}  // namespace

SaveFiles::SaveFiles(const std::string& dataFolder, Language defaultLanguage, ClearSwitches switches)
    : jsonFolder(dataFolder + kSaveFolder),
      defaults_{.language = defaultLanguage,
                .resolutionPresetIndex = kResolutionPresets.high,
                .itemAnimSpeed = 1,
                .battleSpeed = 1} {
  for (const char* file : {kUserFile, kSettingsFile}) RemoveStaleCopies(jsonFolder + file);
  if (switches.clearUserData) ClearUserData();
  ReadUserData();
  ReadSettingsData();
  if (switches.clearTutorialFinish) ChangeTutorialFinishSettings(false);
  if (switches.clearFinishStory) ChangeFinishStorySettings(0, false);
}

bool SaveFiles::ReadUserData() {
  userData.reset();
  const std::string path = jsonFolder + kUserFile;
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return false;
  spdlog::info("UserDataPath: {}", path);
  try {
    userData = FromJson<UserData>(*text);
  } catch (const DataError& error) {
    spdlog::warn("{}: {}", path, error.what());
  }
  return ExistUserData();
}

void SaveFiles::SaveUserData() const {
  if (userData) ReplaceWholeFile(jsonFolder + kUserFile, ToJson(*userData));
}

void SaveFiles::ClearUserData() {
  userData.reset();
  RemoveFile(jsonFolder + kUserFile);
}

std::string SaveFiles::GetUserName() const { return userData ? userData->userName : ""; }

std::string SaveFiles::GetUid() const { return userData ? userData->uid : ""; }

int SaveFiles::GetUserHeadIconIndex() const {
  return Settings::kHeadIconBase + (userData ? kHeads.Keep(userData->headIconIndex, 0) : 0);
}

bool SaveFiles::ReadSettingsData() {
  userSettings = defaults_;
  const std::optional<std::string> text = ReadWholeFile(jsonFolder + kSettingsFile);
  if (!text) return false;
  try {
    userSettings = FromJson<UserSettings>(*text);
  } catch (const DataError& error) {
    spdlog::warn("{} True", error.what());  // "True": no settings were read.
    return false;
  }
  Repair(userSettings, defaults_);
  return true;
}

void SaveFiles::SaveSettingsData() const { ReplaceWholeFile(jsonFolder + kSettingsFile, ToJson(userSettings)); }

void SaveFiles::ChangeTutorialFinishSettings(bool finish) {
  userSettings.finishTutorial = finish;
  SaveSettingsData();
}

void SaveFiles::ChangeFinishStorySettings(int index, bool finish) {
  if (!HasEntry(userSettings.finishStoryList, index)) return;
  userSettings.finishStoryList[index] = finish;
  SaveSettingsData();
}

void SaveFiles::ChangeFinishStoryHardLevelSettings(int index, int finishLevel) {
  if (!HasEntry(userSettings.finishStoryHardLevelList, index)) return;
  int& highest = userSettings.finishStoryHardLevelList[index];
  highest = std::max(highest, finishLevel);
  SaveSettingsData();
}

void SaveFiles::ChangeDisplaySettings(DisplayMode mode, int reindex) {
  userSettings.displayMode = mode;
  userSettings.resolutionPresetIndex = reindex;
  SaveSettingsData();
}

void SaveFiles::ChangeLanguageSettings(Language language) {
  userSettings.language = language;
  SaveSettingsData();
}

void SaveFiles::ChangeRateAndQualitySettings(int rate, int quality) {
  userSettings.rate = rate;
  userSettings.displayQuality = quality;
  SaveSettingsData();
}

void SaveFiles::ChangeItemAnimSpeed(float speed) {
  userSettings.itemAnimSpeed = speed;
  SaveSettingsData();
}

void SaveFiles::ChangeVolumeSettings(float musicVolume, float effectVolume) {
  userSettings.musicVolume = musicVolume;
  userSettings.effectVolume = effectVolume;
  SaveSettingsData();
}

void SaveFiles::ChangeBattleSpeed(float speed) {
  userSettings.battleSpeed = speed;
  SaveSettingsData();
}

void SaveFiles::UpdateFinishStoryList(int num) {
  FitStoryList(userSettings.finishStoryList, num, false);
  FitStoryList(userSettings.finishStoryHardLevelList, num, kNoHardLevel);
}

}  // namespace lantern::net
