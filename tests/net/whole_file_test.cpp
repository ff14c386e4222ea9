#include "net/whole_file.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <functional>
#include <thread>

#include "net/save_files.h"
#include "support/environment.h"
#include "support/files.h"

// A file system without second names for a file, and a record of what is put on the disk and renamed, in that order.
namespace {
bool noHardLinks = false;
bool noRoomForKeptCopies = false;
std::vector<std::string>* diskEvents = nullptr;

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

std::string NameOf(int fd) {
  std::error_code error;
  return std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", fd), error).string();
}
}  // namespace

extern "C" int link(const char* from, const char* to) {
  if (!noHardLinks) return Next<int(const char*, const char*)>("link")(from, to);
  errno = EPERM;
  return -1;
}

extern "C" int fsync(int fd) {
  if (diskEvents) diskEvents->push_back("sync " + NameOf(fd));
  if (noRoomForKeptCopies && NameOf(fd).find(".damaged-") != std::string::npos) {
    errno = ENOSPC;
    return -1;
  }
  return Next<int(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) {
  if (diskEvents) diskEvents->push_back(fmt::format("rename {} {}", from, to));
  return Next<int(const char*, const char*)>("rename")(from, to);
}

namespace lantern::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// What `run` answers, run in a child process given a few seconds: nothing when it does not end in that time, so that a
// wait for ever fails the test rather than holds the suite.
std::optional<bool> WithinSeconds(const std::function<bool()>& run) {
  constexpr auto kPatience = std::chrono::seconds(5);
  const pid_t child = fork();
  if (child == 0) {
    bool answer = false;
    try {
      answer = run();
    } catch (...) {
    }
    _exit(answer ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

// What a kept name holds: the bytes of a file, or where a link leads.
std::string Held(const fs::path& file) {
  return fs::is_symlink(file) ? "-> " + fs::read_symlink(file).string() : ReadBytes(file);
}

class WholeFileTest : public testing::Test {
 protected:
  fs::path File(const std::string& name) const { return folder_.Path() / "SAVE DATA" / name; }
  net::SaveFiles Start() const { return {folder_.Path(), Language::English}; }

  // The names kept beside `name`.
  std::vector<fs::path> Kept(const std::string& name) const {
    std::vector<fs::path> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(File(""))) {
      if (entry.path().filename().string().starts_with(name + ".damaged-")) kept.push_back(entry.path());
    }
    return kept;
  }

  void SetUp() override { fs::create_directories(File("")); }
  void TearDown() override {
    noHardLinks = false;
    noRoomForKeptCopies = false;
    diskEvents = nullptr;
  }

  TempFolder folder_;
};

const std::string kFits(net::kMostSaveBytes, ' ');

void MakePipe(const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }
void MakeEndless(const fs::path& file) { fs::create_symlink("/dev/zero", file); }

TEST_F(WholeFileTest, OnlyARegularFileNoLargerThanASaveIsRead) {
  const std::pair<std::function<void(const fs::path&)>, std::optional<std::string>> files[] = {
      {MakePipe, std::nullopt},
      {MakeEndless, std::nullopt},
      {[](const fs::path& file) { fs::create_directory(file); }, std::nullopt},
      {[](const fs::path& file) { WriteBytes(file, kFits + " "); }, std::nullopt},
      {[](const fs::path& file) { WriteBytes(file, kFits); }, kFits},
  };
  int number = 0;
  for (const auto& [make, read] : files) {
    const fs::path file = File(fmt::format("file{}.sav", ++number));
    make(file);
    EXPECT_EQ(WithinSeconds([&] { return net::ReadWholeFile(file) == read; }), true) << "file " << number;
  }
}

// A pipe or an endless device under a save's name, or under a copy's, must not hold the start; a file too large is
// damaged. Each is read as no save, and the next save writes a file in its place, keeping beside it what may be kept.
TEST_F(WholeFileTest, AStartGoesOnPastWhatIsNoSaveAndTheNextSaveTakesItsPlace) {
  const std::string tooLarge = R"({"battleSpeed":3})" + kFits;
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"settings.sav", MakePipe, {}},
      {"settings.sav", MakeEndless, {"-> /dev/zero"}},
      {"settings.sav", [&](const fs::path& file) { WriteBytes(file, tooLarge); }, {tooLarge}},
      {"settings.sav.123.new", MakePipe, {}},
      {"data.sav", MakePipe, {}},
      {"data.sav.4567.new", MakePipe, {}},
  };
  for (const auto& [name, make, kept] : cases) {
    fs::remove_all(File(""));
    fs::create_directories(File(""));
    make(File(name));
    const std::optional<bool> started = WithinSeconds([this] {
      net::SaveFiles saves = Start();
      const bool asNew = saves.userSettings.battleSpeed == 1 && !saves.ExistUserData();
      saves.ChangeBattleSpeed(2);
      saves.userData = UserData{.uid = "u1"};
      saves.SaveUserData();
      return asNew;
    });
    EXPECT_EQ(started, true) << name;
    if (started != true) continue;  // What held the child would hold the test too.

    const net::SaveFiles after = Start();
    EXPECT_EQ(after.userSettings.battleSpeed, 2) << name;
    EXPECT_EQ(after.GetUid(), "u1") << name;
    std::vector<std::string> held;
    const std::string save(name, std::string_view(name).find(".sav") + 4);
    for (const fs::path& file : Kept(save)) held.push_back(Held(file));
    EXPECT_EQ(held, kept) << name;
  }
}

TEST_F(WholeFileTest, ASaveFailsRatherThanWaitsOnAPipeInTheWayOfItsCopy) {
  WriteBytes(File("settings.sav"), "{}");
  EXPECT_EQ(WithinSeconds([this] {
              MakePipe(fmt::format("{}.{}.new", File("settings.sav").string(), getpid()));
              return !net::ReplaceWholeFile(File("settings.sav"), R"({"battleSpeed":2})");
            }),
            true);
  EXPECT_EQ(ReadBytes(File("settings.sav")), "{}");
}

// Where no second name can be given, the damaged file is copied, and the copy and its name are on the disk before the
// save that follows renames its new file over the old one. Never more than a save may hold is copied.
TEST_F(WholeFileTest, WithoutSecondNamesAFileIsKeptAsACopyOnTheDiskAndNoMoreThanASaveIsCopied) {
  noHardLinks = true;
  std::vector<std::string> events;
  diskEvents = &events;
  const std::string damaged = R"({"battleSpeed":)";
  WriteBytes(File("settings.sav"), damaged);
  Start().ChangeBattleSpeed(2);
  diskEvents = nullptr;

  const std::vector<fs::path> kept = Kept("settings.sav");
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(ReadBytes(kept[0]), damaged);
  const std::string folder = fs::canonical(File("")).string();
  const std::string copy = fmt::format("{}.{}.new", File("settings.sav").string(), getpid());
  EXPECT_THAT(events, ElementsAre("sync " + fs::canonical(kept[0]).string(), "sync " + folder,
                                  "sync " + fs::weakly_canonical(copy).string(),
                                  fmt::format("rename {} {}", copy, File("settings.sav").string())));

  // A link is kept as a link, never followed; a file larger than a save is not copied, and is not written over.
  fs::remove_all(File(""));
  fs::create_directories(File(""));
  MakeEndless(File("data.sav"));
  EXPECT_EQ(WithinSeconds([this] { return net::KeepBeside(File("data.sav")); }), true);
  ASSERT_EQ(Kept("data.sav").size(), 1);
  EXPECT_EQ(Held(Kept("data.sav")[0]), "-> /dev/zero");

  const std::string tooLarge = kFits + " ";
  WriteBytes(File("settings.sav"), tooLarge);
  EXPECT_FALSE(net::KeepBeside(File("settings.sav")));
  EXPECT_THAT(Kept("settings.sav"), IsEmpty());
  EXPECT_EQ(ReadBytes(File("settings.sav")), tooLarge);

  // A copy that cannot be put on the disk is no copy: the damaged file stays, and the save that needed it fails.
  noRoomForKeptCopies = true;
  WriteBytes(File("settings.sav"), damaged);
  Start().ChangeBattleSpeed(2);
  EXPECT_THAT(Kept("settings.sav"), IsEmpty());
  EXPECT_EQ(ReadBytes(File("settings.sav")), damaged);
}

TEST_F(WholeFileTest, TheKeptNameGivesTheTimeInUtc) {
  WriteBytes(File("settings.sav"), "{");
  const std::time_t before = std::time(nullptr);
  {
    // Fourteen hours ahead, as far from UTC as any place is.
    const KeptEnvironment environment({"TZ"});
    setenv("TZ", "<+14>-14", 1);
    tzset();
    EXPECT_TRUE(net::KeepBeside(File("settings.sav")));
  }
  tzset();
  const std::time_t after = std::time(nullptr);

  const std::vector<fs::path> kept = Kept("settings.sav");
  ASSERT_EQ(kept.size(), 1);
  std::tm named = {};
  const std::string stamp = kept[0].filename().string().substr(std::string("settings.sav.damaged-").size());
  ASSERT_NE(strptime(stamp.c_str(), "%Y%m%d-%H%M%S", &named), nullptr) << stamp;
  const std::time_t time = timegm(&named);
  EXPECT_GE(time, before - 1) << stamp;
  EXPECT_LE(time, after) << stamp;
}

}  // namespace
}  // namespace lantern::test
