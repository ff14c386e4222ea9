#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/system.h"
#include "support/environment.h"
#include "support/files.h"

// A user whom the user database gives no home, when asked to.
namespace {
bool noHomeInTheDatabase = false;
}  // namespace

extern "C" passwd* getpwuid(uid_t uid) {
  static passwd homeless = {};
  if (noHomeInTheDatabase) return &homeless;
  return reinterpret_cast<passwd* (*)(uid_t)>(dlsym(RTLD_NEXT, "getpwuid"))(uid);
}

namespace lantern::engine {
namespace {

namespace fs = std::filesystem;

// A name no other test or program uses, so that the test can see whether the root got a folder of it.
constexpr char kApplication[] = "lantern-road-folder-test";

// The folder is only named, never made: the first save makes it or fails, as a save into any folder may.
TEST(UserDataFolder, NamesTheFolderInTheHomeThatIsSetAndMakesNothing) {
  const test::TempFolder scratch;
  const std::string data = scratch.Path() / "data";
  const std::string home = scratch.Path() / "home";
  const std::string blocked = scratch.Path() / "blocked";
  test::WriteBytes(fs::path(blocked) / ".local", "a file where the folder should be");
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  const std::string ownHome = fs::path(user->pw_dir) / ".local/share" / kApplication;

  struct Case {
    std::optional<std::string> dataHome, home;
    std::optional<std::string> folder;
    bool homeInTheDatabase = true;
  };
  const Case cases[] = {
      {data, home, data + "/" + kApplication},
      {std::nullopt, blocked, blocked + "/.local/share/" + kApplication},
      // Empty or relative, a folder is one that is not set.
      {"", home, home + "/.local/share/" + kApplication},
      {"data", home, home + "/.local/share/" + kApplication},
      {std::nullopt, "", ownHome},
      {std::nullopt, "home", ownHome},
      {std::nullopt, std::nullopt, ownHome},
      // No home anywhere: no folder, never one at the root or in the working folder.
      {std::nullopt, std::nullopt, std::nullopt, false},
      {"", "", std::nullopt, false},
      {data, std::nullopt, data + "/" + kApplication, false},
  };
  const test::KeptEnvironment environment({"XDG_DATA_HOME", "HOME"});
  for (const auto& [dataHome, homeSet, folder, homeInTheDatabase] : cases) {
    dataHome ? setenv("XDG_DATA_HOME", dataHome->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    homeSet ? setenv("HOME", homeSet->c_str(), 1) : unsetenv("HOME");
    noHomeInTheDatabase = !homeInTheDatabase;
    EXPECT_EQ(UserDataFolder(kApplication), folder)
        << dataHome.value_or("(unset)") << " " << homeSet.value_or("(unset)") << " " << homeInTheDatabase;
    noHomeInTheDatabase = false;
  }
  for (const std::string& made :
       {data, home, blocked + "/.local/share", ownHome, std::string("/.local/share/") + kApplication}) {
    EXPECT_FALSE(fs::exists(made)) << made;
  }
}

}  // namespace
}  // namespace lantern::engine
