/*
 * Keeps the user's account and settings in memory and in two files of one folder. The constructor
 * reads both; after that, the `Change` methods alter `userSettings` and write the whole settings
 * file at once. Reading salvages what it can of a damaged file and notes the damage in
 * `keepUserFile_` or `keepSettingsFile_`; saving first puts such a file aside, so that its
 * contents are not lost. Settings out of range are replaced by `Repair` on reading, not by the
 * setters.
 */
#include "net/save_files.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>

#include "model/json.h"
#include "model/settings.h"
#include "net/whole_file.h"

namespace lantern::net {
namespace {

// The slashes at both ends let `PathOf` simply append: `/data` gives `/data/SAVE DATA/data.sav`.
constexpr char kSaveFolder[] = "/SAVE DATA/";
constexpr char kUserFile[] = "data.sav";
constexpr char kSettingsFile[] = "settings.sav";

template <class T>
struct Range {
  T low, high;
  // Replaces rather than clamps: with a default of 1, a battle speed of 5 becomes 1, not 3. NaN
  // fails both comparisons and is replaced too.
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

// What a malformed entry of a story list reads as: a story not played.
const UserSettings kUnplayedStory{.finishStoryList = {false}, .finishStoryHardLevelList = {kNoHardLevel}};

template <class T, std::size_t N>
T KeepListed(const T (&allowed)[N], T value, T otherwise) {
  return std::count(allowed, allowed + N, value) > 0 ? value : otherwise;
}

// Changes the record in memory only, so the file keeps a bad value until the next save.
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
  // A list that is too long is dropped whole, not cut: 5 entries fitted to 3 become 3 unplayed
  // ones, while 2 entries are kept and gain a third. A negative `num` leaves the list empty.
  if (std::ssize(list) > num) list.clear();
  list.resize(std::max(num, 0), unplayed);
}

bool HasEntry(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

// What a save file gave: its record as far as it could be read, and whether it was read whole.
template <class T>
struct Reading {
  std::optional<T> record;
  bool whole = true;
};

// A file as it was written reads as it always has. Of a damaged one, every value that can be read is kept and the
// others take their defaults, and a malformed entry of a list takes its entry in `blanks`; its faults go to `log`, with
// whether no record could be read at all. A key that names no field is a fault too: it may be a field's own key with a
// character changed, and that field's value would go.
template <class T>
Reading<T> ReadSave(const std::string& path, const T& defaults, const T& blanks, auto log) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    std::error_code error;
    // An error while looking counts as there, so that a file which may exist is treated as
    // damaged. A file that is absent counts as whole, with no record, and a later save may create
    // it.
    const bool there = std::filesystem::exists(path, error) || error;
    if (there) log(fmt::format("{}: cannot be read", path), true);
    return {.whole = !there};
  }
  std::vector<std::string> faults;
  try {
    // This first try gets a plain `T{}` for its defaults; only when it reports faults is the text
    // read again with `defaults`. The faults are cleared in between, or those of the first try
    // would be logged as well.
    T record = SalvageJson(*text, T{}, blanks, faults);
    if (faults.empty()) return {std::move(record)};
    faults.clear();
    Reading<T> reading{SalvageJson(*text, defaults, blanks, faults), false};
    for (const std::string& fault : faults) log(fmt::format("{}: {}", path, fault), false);
    return reading;
  } catch (const DataError& error) {
    log(fmt::format("{}: {}", path, error.what()), true);
    return {.whole = false};
  }
}

}  // namespace

SaveFiles::SaveFiles(const std::string& dataFolder, Language defaultLanguage, ClearSwitches switches)
    : jsonFolder(dataFolder.empty() ? "" : dataFolder + kSaveFolder),
      defaults_{.language = defaultLanguage,
                .resolutionPresetIndex = kResolutionPresets.high,
                .itemAnimSpeed = 1,
                .battleSpeed = 1} {
  for (const char* file : {kUserFile, kSettingsFile}) RemoveStaleCopies(PathOf(file));
  // Order matters: clearing comes before reading, so that the old account is not loaded, and the
  // two settings switches come after it, since they change and save the settings just read.
  if (switches.clearUserData) ClearUserData();
  ReadUserData();
  ReadSettingsData();
  if (switches.clearTutorialFinish) ChangeTutorialFinishSettings(false);
  if (switches.clearFinishStory) ChangeFinishStorySettings(0, false);
}

bool SaveFiles::ReadUserData() {
  const std::string path = PathOf(kUserFile);
  if (std::error_code error; std::filesystem::exists(path, error)) spdlog::info("UserDataPath: {}", path);
  Reading<UserData> reading =
      ReadSave<UserData>(path, {}, {}, [](const std::string& fault, bool) { spdlog::warn("{}", fault); });
  // Without its identifier a record is no account: every score would go nowhere.
  if (reading.record && reading.record->uid.empty()) {
    spdlog::warn("{}: the user has no identifier", path);
    // The record is dropped but its file counts as damaged, so a later save puts it aside first.
    reading = {.whole = false};
  }
  userData = std::move(reading.record);
  keepUserFile_ = !reading.whole;
  return ExistUserData();
}

void SaveFiles::SaveUserData() {
  // Without a user nothing happens, not even the copy, because `userData` is tested first.
  if (userData && KeptIfDamaged(kUserFile, keepUserFile_)) ReplaceWholeFile(PathOf(kUserFile), ToJson(*userData));
}

void SaveFiles::ClearUserData() {
  userData.reset();
  // The file is removed on purpose, so there is nothing left to put aside.
  keepUserFile_ = false;
  RemoveFile(PathOf(kUserFile));
}

std::string SaveFiles::PathOf(std::string_view file) const {
  return jsonFolder.empty() ? "" : jsonFolder + std::string(file);
}

std::string SaveFiles::GetUserName() const { return userData ? userData->userName : ""; }

std::string SaveFiles::GetUid() const { return userData ? userData->uid : ""; }

int SaveFiles::GetUserHeadIconIndex() const {
  return Settings::kHeadIconBase + (userData ? kHeads.Keep(userData->headIconIndex, 0) : 0);
}

bool SaveFiles::ReadSettingsData() {
  // "True" when no settings could be read.
  Reading<UserSettings> reading = ReadSave(
      PathOf(kSettingsFile), defaults_, kUnplayedStory,
      [](const std::string& fault, bool missing) { spdlog::warn("{} {}", fault, missing ? "True" : "False"); });
  keepSettingsFile_ = !reading.whole;
  // Without a record the defaults are used as they are and the answer is false; a salvaged record
  // still answers true.
  userSettings = reading.record.value_or(defaults_);
  if (!reading.record) return false;
  Repair(userSettings, defaults_);
  return true;
}

void SaveFiles::SaveSettingsData() {
  if (KeptIfDamaged(kSettingsFile, keepSettingsFile_)) {
    ReplaceWholeFile(PathOf(kSettingsFile), ToJson(userSettings));
  }
}

bool SaveFiles::KeptIfDamaged(const char* file, bool& keep) const {
  // The answer is true when the file may be replaced. A damaged one is put aside once, as success
  // clears `keep`; if that fails, the save is skipped and the next one tries again.
  if (keep && KeepBeside(PathOf(file))) keep = false;
  return !keep;
}

void SaveFiles::ChangeTutorialFinishSettings(bool finish) {
  userSettings.finishTutorial = finish;
  SaveSettingsData();
}

void SaveFiles::ChangeFinishStorySettings(int index, bool finish) {
  // An index outside the list is ignored and nothing is saved, so `UpdateFinishStoryList` must
  // have made the list long enough.
  if (!HasEntry(userSettings.finishStoryList, index)) return;
  userSettings.finishStoryList[index] = finish;
  SaveSettingsData();
}

void SaveFiles::ChangeFinishStoryHardLevelSettings(int index, int finishLevel) {
  if (!HasEntry(userSettings.finishStoryHardLevelList, index)) return;
  int& highest = userSettings.finishStoryHardLevelList[index];
  // The level never goes down: finishing at 0 after 1 leaves 1.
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

// Both lists get the same length, so an index good for one is good for the other. Nothing is saved
// here; the next settings save writes the new lists.
void SaveFiles::UpdateFinishStoryList(int num) {
  FitStoryList(userSettings.finishStoryList, num, false);
  FitStoryList(userSettings.finishStoryHardLevelList, num, kNoHardLevel);
}

}  // namespace lantern::net
