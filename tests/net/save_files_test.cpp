/*
 * Checks how settings.sav and data.sav are read, written and salvaged, using real files in a
 * temporary folder. Building another SaveFiles on the same folder acts as a restart, so what it
 * holds must have come through the disk. The tests go from defaults and setters over bad values
 * and damaged files to saves that fail, are killed midway or run beside another copy of the game.
 * Several of them fork or change the working folder, the file-size limit or the log sinks of the
 * whole process, and put these back before they check the outcome.
 */
#include "net/save_files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <thread>

#include "model/json.h"
#include "net/whole_file.h"
#include "support/files.h"

namespace lantern {

// A failure shows the records as they are stored.
void PrintTo(const UserSettings& settings, std::ostream* out) { *out << ToJson(settings); }
// GoogleTest finds PrintTo through the namespace of its argument, so both overloads stand outside
// the test namespace.
void PrintTo(const UserData& user, std::ostream* out) { *out << ToJson(user); }

namespace test {
namespace {

using testing::ElementsAre;
using std::string_literals::operator""s;

// Differs from English, which the tests store, so a stored language can be told from the default.
constexpr Language kDefaultLanguage = Language::ChineseSimplified;

// Gives each test an empty folder of its own and the settings a first start must show.
class SaveFilesTest : public testing::Test {
 protected:
  // Reads the folder anew on each call. The switches act while the object is built, so a call
  // whose result is dropped still has its effect.
  net::SaveFiles Start(net::ClearSwitches switches = {}) const { return {folder_.Path(), kDefaultLanguage, switches}; }
  // An empty name gives the save folder itself, which some tests list.
  std::filesystem::path File(const char* name) const { return folder_.Path() / "SAVE DATA" / name; }

  const UserSettings defaults_{
      .language = kDefaultLanguage, .resolutionPresetIndex = 3, .itemAnimSpeed = 1, .battleSpeed = 1};
  TempFolder folder_;
};

// The clear switches are on although there is nothing to clear, and even that must create no file.
// Saving without a user and growing the story list leave the disk untouched as well.
TEST_F(SaveFilesTest, AFirstStartHasDefaultsAndNoUserAndWritesNothing) {
  net::SaveFiles saves = Start({.clearUserData = true, .clearFinishStory = true});
  EXPECT_EQ(saves.userSettings, defaults_);
  EXPECT_FALSE(saves.ExistUserData());
  EXPECT_EQ(saves.GetUserName() + saves.GetUid(), "");
  // The index is 6000 plus the icon of the user, so 6000 stands for icon 0 or no user.
  EXPECT_EQ(saves.GetUserHeadIconIndex(), 6000);
  saves.SaveUserData();
  saves.UpdateFinishStoryList(3);
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

TEST_F(SaveFilesTest, EverySetterWritesAtOnce) {
  net::SaveFiles saves = Start();
  // Makes room for stories 0 and 1, which the setters below address.
  saves.UpdateFinishStoryList(2);
  const std::function<void()> setters[] = {
      [&] { saves.ChangeTutorialFinishSettings(true); },
      [&] { saves.ChangeFinishStorySettings(1, true); },
      [&] { saves.ChangeFinishStoryHardLevelSettings(0, 1); },
      [&] { saves.ChangeDisplaySettings(DisplayMode::Window, 0); },
      [&] { saves.ChangeLanguageSettings(Language::English); },
      [&] { saves.ChangeRateAndQualitySettings(30, 2); },
      [&] { saves.ChangeItemAnimSpeed(8); },
      [&] { saves.ChangeVolumeSettings(-80, 20); },
      [&] { saves.ChangeBattleSpeed(3); },
  };
  for (const auto& set : setters) {
    set();
    // Compared after each setter, so one that changed memory alone would be caught at once and not
    // hidden by the save of the next.
    EXPECT_EQ(Start().userSettings, saves.userSettings);
  }
  // The exact text fixes the order of the keys and the form of the numbers. Story 0 was not
  // finished and story 1 has no hard level, hence false and -1.
  EXPECT_EQ(ReadBytes(File("settings.sav")),
            R"({"finishTutorial":true,"language":10,"displayMode":1,"resolutionPresetIndex":0,"itemAnimSpeed":8,)"
            R"("battleSpeed":3,"musicVolume":-80,"effectVolume":20,"finishStoryList":[false,true],)"
            R"("finishStoryHardLevelList":[1,-1],"displayQuality":2,"rate":30})");
}

TEST_F(SaveFilesTest, AValueOutOfRangeReadsAsItsDefaultAndSparesTheRest) {
  // Several values lie just outside their range: the setters may store volumes of -80 and 20, so
  // -81 and 21 are refused. In a list only the bad entry is replaced, which keeps the others at
  // the index of their story: [-2,0,77] reads as [-1,0,-1].
  WriteBytes(File("settings.sav"), R"({"finishTutorial":true,"language":99,"displayMode":2,"resolutionPresetIndex":4,
      "itemAnimSpeed":-1,"battleSpeed":1e30,"musicVolume":21,"effectVolume":-81,"finishStoryList":null,
      "finishStoryHardLevelList":[-2,0,77],"displayQuality":-1,"rate":1})");
  UserSettings expected = defaults_;
  expected.finishTutorial = true;
  expected.finishStoryHardLevelList = {-1, 0, -1};
  EXPECT_EQ(Start().userSettings, expected);

  // The two speeds have different limits: 0 is no battle speed, but an animation speed may be a
  // fraction.
  WriteBytes(File("settings.sav"), R"({"battleSpeed":0,"itemAnimSpeed":0.5})");
  EXPECT_EQ(Start().userSettings.battleSpeed, 1);
  EXPECT_EQ(Start().userSettings.itemAnimSpeed, 0.5);

  // Adding 6000 to this largest 32-bit number would overflow, so the icon must be refused before
  // the sum.
  WriteBytes(File("data.sav"), R"({"uid":"u1","headIconIndex":2147483647})");
  EXPECT_EQ(Start().GetUserHeadIconIndex(), 6000);
}

// Every value differs from its default, so that a value that is not kept shows.
constexpr char kFullSettings[] =
    R"({"finishTutorial":true,"language":10,"displayMode":1,"resolutionPresetIndex":1,"itemAnimSpeed":2,)"
    R"("battleSpeed":3,"musicVolume":-10,"effectVolume":-20,"finishStoryList":[true,false,true],)"
    R"("finishStoryHardLevelList":[1,0,-1],"displayQuality":2,"rate":60})";

TEST_F(SaveFilesTest, OfSettingsThatParseEveryWellFormedValueIsKept) {
  WriteBytes(File("settings.sav"), kFullSettings);
  const UserSettings full = Start().userSettings;
  // Guards the test itself: equal settings would make a lost value look like a kept one.
  ASSERT_NE(full, defaults_);
  // Starting must not rewrite a file that reads well.
  ASSERT_EQ(ReadBytes(File("settings.sav")), kFullSettings);

  // One replaced value: the key, its malformed JSON, and the change that turns the full settings
  // into what must be read.
  struct Malformed {
    const char* key;
    const char* value;
    std::function<void(UserSettings&)> toDefault;
  };
  const Malformed malformed[] = {
      {"finishTutorial", R"("yes")", [&](UserSettings& s) { s.finishTutorial = defaults_.finishTutorial; }},
      {"language", R"("Klingon")", [&](UserSettings& s) { s.language = defaults_.language; }},
      {"displayMode", "[1]", [&](UserSettings& s) { s.displayMode = defaults_.displayMode; }},
      {"resolutionPresetIndex", R"("1")", [&](UserSettings& s) { s.resolutionPresetIndex = 3; }},
      {"itemAnimSpeed", "{}", [&](UserSettings& s) { s.itemAnimSpeed = 1; }},
      {"musicVolume", "true", [&](UserSettings& s) { s.musicVolume = 0; }},
      {"finishStoryList", "{}", [&](UserSettings& s) { s.finishStoryList.clear(); }},
      {"finishStoryHardLevelList", "7", [&](UserSettings& s) { s.finishStoryHardLevelList.clear(); }},
      // A malformed entry costs that entry only, and is a story not played.
      {"finishStoryList", R"([1,false,true])", [&](UserSettings& s) { s.finishStoryList[0] = false; }},
      {"finishStoryList", R"(["x",false,null])",
       [&](UserSettings& s) {
         s.finishStoryList = {false, false, false};
       }},
      {"finishStoryHardLevelList", R"([1,null,-1])", [&](UserSettings& s) { s.finishStoryHardLevelList[1] = -1; }},
      {"finishStoryHardLevelList", R"([[1],0.5,-1])",
       [&](UserSettings& s) {
         s.finishStoryHardLevelList = {-1, -1, -1};
       }},
      {"rate", "60.5", [&](UserSettings& s) { s.rate = 0; }},
  };
  for (const auto& [key, value, toDefault] : malformed) {
    // The ordered type keeps the keys in the order of the file, so the text differs from the full
    // one in the replaced value alone.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(kFullSettings);
    json[key] = nlohmann::ordered_json::parse(value);
    const std::string text = json.dump();
    WriteBytes(File("settings.sav"), text);

    net::SaveFiles saves = Start();
    UserSettings expected = full;
    toDefault(expected);
    EXPECT_EQ(saves.userSettings, expected) << text;
    // A value of the wrong type does not make the read fail; that is left to text that does not
    // parse.
    EXPECT_TRUE(saves.ReadSettingsData()) << text;
  }
}

// What a wrong value, flipped bits in a value or a key, a tail of garbage, a cut or garbage leave: the settings that
// still read, over the defaults, or nothing when no settings can be read at all.
const std::pair<std::string, std::optional<std::string>> kDamagedSettings[] = {
    {R"({"finishTutorial":true,"language":"Klingon","finishStoryList":[true]})",
     R"({"finishTutorial":true,"finishStoryList":[true]})"},
    {R"({"finishTutorial":true,"language":10,"finishStoryLisd":[true]})", R"({"finishTutorial":true,"language":10})"},
    {R"({"finishTutorial":true,"language":10,"finishStoryList":[trwe]})",
     R"({"finishTutorial":true,"language":10,"finishStoryList":[]})"},
    {R"({"finishTutorial":true,"language":10,"finishStoryList":[true]}`)",
     R"({"finishTutorial":true,"language":10,"finishStoryList":[true]})"},
    // Cut short: a list keeps its whole entries, and a number at the very end may have lost digits.
    {R"({"finishTutorial":true,"language":10,"fini)", R"({"finishTutorial":true,"language":10})"},
    {R"({"finishTutorial":true,"finishStoryList":[true,false,tr)",
     R"({"finishTutorial":true,"finishStoryList":[true,false]})"},
    {R"({"finishTutorial":true,"finishStoryHardLevelList":[1,0)",
     R"({"finishTutorial":true,"finishStoryHardLevelList":[1]})"},
    {R"({"finishTutorial":true,"musicVolume":-1)", R"({"finishTutorial":true})"},
    {R"({"finishTutorial":true,"musicVolume":-10,)", R"({"finishTutorial":true,"musicVolume":-10})"},
    // So may one that garbage breaks into, and what comes after it is lost; one that a separator ended stays.
    {R"({"finishTutorial":true,"resolutionPresetIndex":1#3,"rate":30})", R"({"finishTutorial":true})"},
    {R"({"finishTutorial":true,"finishStoryHardLevelList":[1,0 1]})",
     R"({"finishTutorial":true,"finishStoryHardLevelList":[1]})"},
    {R"({"finishTutorial":true,"resolutionPresetIndex":1 ,"rate":3#)",
     R"({"finishTutorial":true,"resolutionPresetIndex":1})"},
    {R"({"finishTutorial":true,"resolutionPresetIndex":1,#)", R"({"finishTutorial":true,"resolutionPresetIndex":1})"},
    {"{", "{}"},
    // A malformed or null entry is a story not played, and the others stay.
    {R"({"finishStoryList":[true,"x",true],"finishStoryHardLevelList":[1,null,0]})",
     R"({"finishStoryList":[true,false,true],"finishStoryHardLevelList":[1,-1,0]})"},
    {R"({"finishStoryList":[null,true],"finishStoryHardLevelList":[0,"1",{}]})",
     R"({"finishStoryList":[false,true],"finishStoryHardLevelList":[0,-1,-1]})"},
    // Garbage.
    {R"({"finishTutorial":true,"rate":1e999,"displayQuality":2})", R"({"finishTutorial":true})"},
    {R"({"resolutionPresetIndex":99999999999999999999,"displayQuality":2})", R"({"displayQuality":2})"},
    {R"({"finishTutorial":true,"finishStoryList":)" + std::string(100'000, '['),
     R"({"finishTutorial":true,"finishStoryList":[false]})"},
    {R"([{"finishTutorial":true}])", std::nullopt},
    {std::string("\x7F\x45LF\x02\x01\x01\0\xFF\xD8{", 11), std::nullopt},
    {"null", std::nullopt},
    {"", std::nullopt},
};

// Copies kept beside `file`, by name.
std::map<std::string, std::string> KeptBeside(const std::filesystem::path& file) {
  // Collects the contents with the names, so callers can check both how many copies exist and that
  // each holds the damaged bytes unchanged.
  std::map<std::string, std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(file.filename().string() + ".damaged-")) kept[name] = ReadBytes(entry.path());
  }
  return kept;
}

TEST_F(SaveFilesTest, ADamagedSettingsFileIsKeptBesideBeforeAnythingWritesOverIt) {
  std::vector<std::string> keptBefore;
  // All cases share one folder, so the copies pile up. They are made in quick succession, and each
  // still needs a name of its own.
  for (const auto& [damaged, read] : kDamagedSettings) {
    WriteBytes(File("settings.sav"), damaged);
    net::SaveFiles saves = Start();
    // The expected record is the defaults with the salvaged keys laid over them. A file from which
    // nothing reads counts as {} and leaves the plain defaults.
    nlohmann::json reads = nlohmann::json::parse(ToJson(defaults_));
    reads.update(nlohmann::json::parse(read.value_or("{}")));
    EXPECT_EQ(saves.userSettings, FromJson<UserSettings>(reads.dump())) << damaged;
    EXPECT_EQ(saves.ReadSettingsData(), read.has_value()) << damaged;
    // Reading alone must leave the damaged file as it was; the copy is due at the first write.
    EXPECT_EQ(ReadBytes(File("settings.sav")), damaged);

    // The first change writes over the damaged file and has to keep it. The second meets a whole
    // file and must not add another copy, hence exactly one more below.
    saves.ChangeBattleSpeed(2);
    saves.ChangeBattleSpeed(3);
    EXPECT_EQ(Start().userSettings.battleSpeed, 3) << damaged;
    // Each damaged file is kept once, under a name of its own, and no earlier one is written over.
    const std::map<std::string, std::string> kept = KeptBeside(File("settings.sav"));
    ASSERT_EQ(kept.size(), keptBefore.size() + 1) << damaged;
    std::vector<std::string> keptNow;
    for (const auto& [name, bytes] : kept) keptNow.push_back(bytes);
    std::vector<std::string> expected = keptBefore;
    expected.push_back(damaged);
    // Compared without order, because the map sorts by file name, which need not follow the order
    // of the cases.
    EXPECT_THAT(keptNow, testing::UnorderedElementsAreArray(expected));
    keptBefore = keptNow;
  }

  // A file that was read whole is written over without a copy.
  Start().ChangeBattleSpeed(1);
  EXPECT_EQ(KeptBeside(File("settings.sav")).size(), keptBefore.size());
}

TEST_F(SaveFilesTest, AUserWhoseIdentifierReadsIsKeptAndTheDamagedFileBesideIt) {
  // The identifier decides: without a non-empty text as uid there is no user, however much else
  // reads. With one, a malformed field falls back to its default alone, so a score of "30" is lost
  // while headIconIndex 4 stays.
  const std::pair<std::string, std::optional<UserData>> files[] = {
      {R"({"uid":"u1","userName":"Wen","score":"30","headIconIndex":4})",
       UserData{.uid = "u1", .userName = "Wen", .headIconIndex = 4}},
      {R"({"uid":"u1","userName":7,"score":30,"registerTime":null,"tempScore":1.5})",
       UserData{.uid = "u1", .score = 30}},
      {R"({"uid":"u1","userNaMe":"Wen","score":30})", UserData{.uid = "u1", .score = 30}},
      {R"({"uid":"","userName":"Wen","score":30})", std::nullopt},
      {R"({"uid":5,"userName":"Wen","score":30})", std::nullopt},
      {R"({"userName":"Wen","score":30})", std::nullopt},
      // Cut short at several places after the identifier, or garbled: what was read before stays.
      {R"({"uid":"u1")", UserData{.uid = "u1"}},
      {R"({"uid":"u1","userName":"W)", UserData{.uid = "u1"}},
      {R"({"uid":"u1","userName":"Wen","sc)", UserData{.uid = "u1", .userName = "Wen"}},
      {R"({"uid":"u1","userName":"Wen","score":3)", UserData{.uid = "u1", .userName = "Wen"}},
      {R"({"uid":"u1","userName":"Wen","score":12#4,"headIconIndex":4})", UserData{.uid = "u1", .userName = "Wen"}},
      {R"({"uid":"u1","userName":"Wen","score":30,"tempScore":5,"registerTime":"2024-01-31T23:59:59","headIconIndex":4)",
       UserData{.uid = "u1", .userName = "Wen", .score = 30, .tempScore = 5, .registerTime = "2024-01-31T23:59:59"}},
      {R"({"uid":"u1","userName":"Wen","score":30,})", UserData{.uid = "u1", .userName = "Wen", .score = 30}},
      {"{\"uid\":\"u1\",\"userName\":\"Wen\",\"score\":30}\0\xFF\xFE"s,
       UserData{.uid = "u1", .userName = "Wen", .score = 30}},
      // A byte that is not UTF-8, or a raw control character, in a name reads as a replacement character.
      {"{\"uid\":\"u1\",\"userName\":\"W\xFFn\",\"score\":30}",
       UserData{.uid = "u1", .userName = "W\uFFFDn", .score = 30}},
      {"{\"uid\":\"u1\",\"userName\":\"\xE6\x96\x87\xE6\x96\",\"score\":30}",
       UserData{.uid = "u1", .userName = "\u6587\uFFFD", .score = 30}},
      {"{\"uid\":\"u1\",\"userName\":\"W\x01n\",\"score\":30}",
       UserData{.uid = "u1", .userName = "W\uFFFDn", .score = 30}},
      {R"({"uid":"u)", std::nullopt},
      {R"({"uid")", std::nullopt},
      {"{", std::nullopt},
      {"[]", std::nullopt},
      {R"([{"uid":"u1"}])", std::nullopt},
  };
  for (const auto& [damaged, user] : files) {
    // A folder for each case, so that exactly one copy is expected at its end.
    TempFolder folder;
    WriteBytes(folder.Path() / "SAVE DATA" / "data.sav", damaged);
    net::SaveFiles saves(folder.Path(), kDefaultLanguage);
    EXPECT_EQ(saves.GetUserData(), user) << damaged;
    EXPECT_EQ(saves.ReadUserData(), user.has_value()) << damaged;

    // A registration or a refresh replaces the record.
    saves.userData = UserData{.uid = "u2"};
    saves.SaveUserData();
    // The second save finds a whole file and must not keep a copy of it.
    saves.SaveUserData();
    EXPECT_EQ(net::SaveFiles(folder.Path(), kDefaultLanguage).GetUid(), "u2");
    const std::map<std::string, std::string> kept = KeptBeside(folder.Path() / "SAVE DATA" / "data.sav");
    ASSERT_EQ(kept.size(), 1) << damaged;
    EXPECT_EQ(kept.begin()->second, damaged);
  }
}

// Stands in for a full disk by limiting how large a file this process may write.
TEST_F(SaveFilesTest, AFullDiskLeavesTheOldSave) {
  net::SaveFiles saves = Start();
  saves.ChangeBattleSpeed(2);

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Ten bytes are fewer than any settings text the game writes, so the write breaks off midway.
  const rlimit full{.rlim_cur = 10, .rlim_max = before.rlim_max};
  // By default this signal ends the process when the limit is passed; ignored, it lets the write
  // fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  saves.ChangeBattleSpeed(3);
  // Lifted before the checks, since the limit holds for whatever this process writes.
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(Start().userSettings.battleSpeed, 2);
  // The one entry is settings.sav, so the failed write left no partial file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(File("")), {}), 1);
}

// Without a home there is no save folder: the game plays on defaults, whatever lies in the working folder, and every
// save fails with one line, making nothing there or at the root.
TEST_F(SaveFilesTest, WithoutASaveFolderNothingIsReadAndEverySaveFailsWithOneLine) {
  namespace fs = std::filesystem;
  const fs::path working = fs::current_path();
  // From inside this folder, an empty save path that was taken as relative would lead straight to
  // the files written below.
  fs::current_path(folder_.Path());
  for (const char* file : {"data.sav", "settings.sav", "SAVE DATA/data.sav", "SAVE DATA/settings.sav"}) {
    // One text serves for both kinds of file: a uid or a battle speed of 3 would betray that it
    // was read.
    WriteBytes(folder_.Path() / file, R"({"uid":"u1","battleSpeed":3})");
  }
  // Named like the leftover of a save, which a start deletes in a real save folder but must leave
  // alone here.
  WriteBytes(folder_.Path() / "settings.sav.4242.new", "left by a save cut short");
  // Room for more lines than the three expected, so that surplus ones show.
  const auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
  spdlog::default_logger()->sinks().push_back(sink);

  net::SaveFiles saves("", kDefaultLanguage, {.clearUserData = true, .clearTutorialFinish = true});
  // Taken now, because the calls below change both the user and the settings in memory.
  const bool asNew = !saves.ExistUserData() && saves.userSettings == defaults_;
  saves.ChangeBattleSpeed(2);
  saves.userData = UserData{.uid = "u2"};
  saves.SaveUserData();

  spdlog::default_logger()->sinks().pop_back();
  std::vector<std::string> names;
  // Listed while the folder is still the working one, and sorted because the order of a directory
  // listing is unspecified.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) names.push_back(entry.path());
  std::ranges::sort(names);
  fs::current_path(working);
  EXPECT_TRUE(asNew);
  // The switch's save, the setter's and the user's.
  EXPECT_THAT(sink->last_formatted(),
              testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("Cannot write"))));
  EXPECT_THAT(names, ElementsAre("./SAVE DATA", "./SAVE DATA/data.sav", "./SAVE DATA/settings.sav", "./data.sav",
                                 "./settings.sav", "./settings.sav.4242.new"));
  EXPECT_FALSE(fs::exists("/SAVE DATA"));
}

// A game that is killed while it saves, again and again at random moments, leaves whole files: each the old or the new
// contents. The names are long so that a write takes long enough to be cut.
TEST_F(SaveFilesTest, AKillWhileSavingLeavesWholeFiles) {
  constexpr int kKills = 80;
  constexpr std::size_t kLongName = 200'000;
  constexpr int kVolumes = 80;
  // The identifier and the length of the name both follow from the round: round 5 has uid "5" and
  // 200005 letters. A file mixed from two rounds would not match.
  const auto userOfRound = [](int round) {
    return UserData{.uid = std::to_string(round), .userName = std::string(kLongName + round, 'w')};
  };
  // Gives the first kill an old state to fall back on; without it, a kill before any save ended
  // would leave no user to read.
  net::SaveFiles first = Start();
  first.userData = userOfRound(0);
  first.SaveUserData();
  first.ChangeVolumeSettings(0, 0);

  const auto LeftBeside = [this] {
    return std::ranges::count_if(std::filesystem::directory_iterator(File("")),
                                 [](const auto& entry) { return entry.path().extension() == ".new"; });
  };
  // The fixed seed repeats the delays, though not the point in a save at which each kill lands.
  std::mt19937 dice(7);
  int lastSaved = 0;
  std::ptrdiff_t cutShort = 0;
  for (int cut = 0; cut < kKills; ++cut) {
    // Through this pipe the child tells that its start is over, so the delay before the kill runs
    // while it saves.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // Saves until it is killed, and never returns into the test.
      try {
        net::SaveFiles saves = Start();
        if (::write(ready[1], "!", 1) != 1) _exit(EXIT_FAILURE);
        // The child goes on from the last round that was found on disk, so the identifiers keep
        // rising from one kill to the next.
        for (int round = lastSaved + 1;; ++round) {
          saves.userData = userOfRound(round);
          saves.SaveUserData();
          // Stays between 0 and -79, inside the range that is accepted on reading; round 81 gives
          // -1.
          saves.ChangeVolumeSettings(-static_cast<float>(round % kVolumes), 0);
        }
      } catch (...) {
        // An exception must not unwind into the test runner, which would then run on in the child
        // as well.
        _exit(EXIT_FAILURE);
      }
    }
    // The parent's own writing end has to be closed first: a child that died early then gives an
    // end of file, where the read would otherwise wait forever.
    close(ready[1]);
    char signal = 0;
    const bool started = ::read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    ASSERT_TRUE(started);
    std::this_thread::sleep_for(std::chrono::microseconds(dice() % 20'000));
    kill(saver, SIGKILL);
    // Once the child is reaped it writes no more, so the files can be counted and read.
    waitpid(saver, nullptr, 0);

    // What a kill in the middle of a save leaves beside the files is never read, and the next start deletes it.
    cutShort += LeftBeside();
    net::SaveFiles after = Start();
    EXPECT_EQ(LeftBeside(), 0);
    // Stops the test here, since std::stoi below throws on an empty identifier.
    ASSERT_TRUE(after.ReadUserData()) << "after kill " << cut;
    ASSERT_TRUE(after.ReadSettingsData()) << "after kill " << cut;
    const int round = std::stoi(after.GetUid());
    EXPECT_EQ(after.GetUserData(), userOfRound(round));
    // Equal when the kill came before a further save was complete; a smaller number would mean
    // that a finished save was lost.
    EXPECT_GE(round, lastSaved);
    lastSaved = round;
  }
  // How many kills land in a write depends on how busy the machine is, but some must, or the test proved nothing.
  EXPECT_GT(cutShort, 0);
}

TEST_F(SaveFilesTest, AStartDeletesWhatSavesCutShortLeftBehindWhoeverMadeThem) {
  // Yields a process number that was just given out and whose process has ended.
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(EXIT_SUCCESS);
  waitpid(ended, nullptr, 0);
  // The writer may be a number or a text, as in data.sav.12x.new, which is no valid name for a
  // leftover.
  const auto name = [](const char* file, auto writer) { return fmt::format("{}.{}.new", file, writer); };
  // The numbers of running programs come back after a restart, and need not be of this game.
  const std::vector<std::string> stale{name("data.sav", ended), name("settings.sav", ended), name("data.sav", 1),
                                       name("settings.sav", getppid()), name("settings.sav", getpid())};
  // Another copy of the game is still writing the first.
  const std::vector<std::string> kept{name("settings.sav", 2),
                                      name("notes.txt", ended),
                                      "settings.sav.new",
                                      name("data.sav", "12x"),
                                      name("data.sav", ended) + ".bak",
                                      "settings.sav.damaged-20240131-235959",
                                      "data.sav.damaged-20240131-235959-2"};
  for (const std::vector<std::string>* names : {&stale, &kept}) {
    for (const std::string& file : *names) WriteBytes(File(file.c_str()), "{");
  }
  // The lock, not the number in the name, marks a file as being written. A lock taken through this
  // descriptor also holds against others opened in the same process, so the start below meets it.
  const int writing = open(File(kept.front().c_str()).c_str(), O_RDONLY);
  ASSERT_EQ(flock(writing, LOCK_EX), 0);

  Start();
  // Closing releases the lock, so it must come after the start.
  close(writing);
  for (const std::string& file : stale) EXPECT_FALSE(std::filesystem::exists(File(file.c_str()))) << file;
  for (const std::string& file : kept) EXPECT_TRUE(std::filesystem::exists(File(file.c_str()))) << file;
}

// Two copies of the game share the folder: the one that starts must not take away what the other is writing.
TEST_F(SaveFilesTest, AStartLeavesTheSavesOfARunningGameAlone) {
  constexpr int kSaves = 300;
  const std::string path = File("settings.sav").string();
  const pid_t saver = fork();
  ASSERT_GE(saver, 0);
  if (saver == 0) {
    int failed = 0;
    // A start that deleted the new copy between its writing and its renaming would make this call
    // fail. The large content makes the writing last longer.
    for (int round = 0; round < kSaves; ++round) failed += !net::ReplaceWholeFile(path, std::string(100'000, 'x'));
    _exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int starts = 0;
  int status = 0;
  // With WNOHANG the call returns 0 while the child runs, so clean-ups follow one another until
  // its last save is done.
  while (waitpid(saver, &status, WNOHANG) == 0) {
    net::RemoveStaleCopies(path);
    ++starts;
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "beside " << starts << " starts";
}

TEST_F(SaveFilesTest, StoryProgressGrowsWithTheStoriesAndKeepsTheHighestLevel) {
  WriteBytes(File("settings.sav"), R"({"finishStoryList":[true],"finishStoryHardLevelList":[1,1,1,1]})");
  net::SaveFiles saves = Start();
  // The finished list grows from one story to three and keeps its entry. The four levels do not
  // fit three stories and start over at -1 instead of being cut.
  saves.UpdateFinishStoryList(3);
  EXPECT_THAT(saves.userSettings.finishStoryList, ElementsAre(true, false, false));
  EXPECT_THAT(saves.userSettings.finishStoryHardLevelList, ElementsAre(-1, -1, -1));

  // Story 0 keeps level 1 when a 0 follows, and story 1 rises from -1 to 0. The indices 3 and -1
  // lie outside the list and change nothing.
  for (const auto& [story, level] : {std::pair{0, 1}, {0, 0}, {1, 0}, {3, 1}, {-1, 1}}) {
    saves.ChangeFinishStoryHardLevelSettings(story, level);
  }
  EXPECT_THAT(Start().userSettings.finishStoryHardLevelList, ElementsAre(1, 0, -1));
}

TEST_F(SaveFilesTest, TheClearSwitchesForgetForGood) {
  WriteBytes(File("data.sav"), R"({"uid":"u1","userName":"文","headIconIndex":4})");
  WriteBytes(File("settings.sav"), R"({"finishTutorial":true,"finishStoryList":[true,true]})");
  EXPECT_EQ(Start().GetUserName(), "文");
  EXPECT_EQ(Start().GetUserHeadIconIndex(), 6004);

  // The object is dropped at once: the switches must have written their effect to disk during the
  // start.
  Start({.clearUserData = true, .clearTutorialFinish = true, .clearFinishStory = true});
  // Started without switches, so what is gone here is gone from the files.
  const net::SaveFiles later = Start();
  EXPECT_FALSE(later.ExistUserData());
  EXPECT_FALSE(later.userSettings.finishTutorial);
  // Clearing takes back the first story and leaves the second finished.
  EXPECT_THAT(later.userSettings.finishStoryList, ElementsAre(false, true));
}

}  // namespace
}  // namespace test
}  // namespace lantern
