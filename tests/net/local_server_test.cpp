#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "net/fixtures.h"
#include "servers/servers.h"

namespace lantern::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The script behind ./play, with a shell in the game's place.
class LocalServerTest : public testing::Test {
 protected:
  // `environment` comes before the script, as in "HOME= ", and gives the data folder by default.
  ShellResult Play(const std::string& game, const std::string& arguments = "--config config.json",
                   std::string environment = "") {
    const std::string home = folder_.Path();
    if (environment.empty()) environment = fmt::format("XDG_DATA_HOME='{}/my data' ", home);
    WriteBytes(home + "/config.json", fmt::format("{{\"connectServer\": true,\n\"serverPort\": {}}}", port_.Number()));
    WriteBytes(home + "/game", fmt::format(R"(
        ask() {{
          exec 3<>/dev/tcp/127.0.0.1/{}
          printf "\\x$(printf %02x ${{#1}})\\0\\0\\0%s" "$1" >&3
          cat <&3
        }}
        {})",
                                           port_.Number(), game));
    return Shell(fmt::format("cd '{0}'; {4}'{1}' '{2}' bash game {3}", home,
                             SourcePath("scripts/with-local-server").string(), BuildPath("bin/standin-server").string(),
                             arguments, environment));
  }

  // Redis holds the lock for as long as it runs.
  bool BothHaveStopped() const {
    const std::string lock = folder_.Path() / "my data/lantern-road/server/lock";
    return !RawSocket::Connect(port_.Number()) && Shell("flock -n '" + lock + "' true").status == 0;
  }

  TempFolder folder_;
  ReservedPort port_;
};

TEST_F(LocalServerTest, KeepsItsDataAndStopsHoweverTheGameEnds) {
  EXPECT_EQ(Play("ask NewUser%Wen%; exit 3").status, 3);
  EXPECT_TRUE(BothHaveStopped());
  for (const std::string signal : {"TERM", "KILL"}) {
    EXPECT_THAT(Play("ask GetRankingList%; kill -" + signal + " $PPID; exec sleep 999").output, HasSubstr("\"Wen\""));
    EXPECT_TRUE(WaitUntil([&] { return BothHaveStopped(); })) << signal;
  }
}

TEST_F(LocalServerTest, SaysWhyItCannotStartAndStillOpensTheGame) {
  listen(port_.Descriptor(), 1);
  const ShellResult result = Play("echo the game opens");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output, testing::AllOf(HasSubstr("Address already in use"), HasSubstr("the game opens")));
}

// The game refuses an endless configuration; the script must not read it forever first.
TEST_F(LocalServerTest, LeavesAnEndlessConfigurationToTheGame) {
  const ShellResult result = Play("echo the game opens with $4", "--config config.json --config /dev/zero");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output, HasSubstr("the game opens with /dev/zero"));
}

// A home that is empty or not set is found in the user database, as the game finds it; with none there the game opens
// without a server, and nothing is made at the root.
TEST_F(LocalServerTest, FindsTheHomeAsTheGameDoesAndOpensTheGameWithoutOne) {
  const std::string home = folder_.Path();
  const std::string database = home + "/bin/getent";
  const std::string own = home + "/own home";
  const std::string environment = fmt::format("unset XDG_DATA_HOME; PATH='{}/bin':\"$PATH\" ", home);
  for (const char* noHome : {"HOME= ", "unset HOME; "}) {
    WriteBytes(database, fmt::format("echo 'player:x:1000:1000::{}:/bin/sh'", own));
    fs::permissions(database, fs::perms::owner_all);
    ShellResult result = Play("echo the game opens", "--config config.json", environment + noHome);
    EXPECT_EQ(result.status, 0) << noHome << result.output;
    EXPECT_THAT(result.output, HasSubstr("the game opens")) << noHome;
    EXPECT_TRUE(fs::exists(own + "/.local/share/lantern-road/server/lock")) << noHome << result.output;
    fs::remove_all(own);

    WriteBytes(database, "exit 2");
    result = Play("echo the game opens", "--config config.json", environment + noHome);
    EXPECT_EQ(result.status, 0) << noHome;
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr("no home folder"), HasSubstr("the game opens"))) << noHome;
  }
  EXPECT_FALSE(fs::exists("/.local/share/lantern-road/server"));
}

// The game refuses a port or an address that it cannot use. The script starts no server for it, and no value of the
// file becomes part of a command.
TEST_F(LocalServerTest, LeavesAServerTheGameCannotUseToTheGame) {
  for (const std::string setting :
       {R"("serverPort": 0)", R"("serverPort": 70000)", R"("serverPort": -1)", R"("serverPort": "8000")",
        R"("serverIp": "127.0.0.1 ")", R"("serverIp": "127.0.0.1; $(touch made) `touch made` a b")"}) {
    std::filesystem::remove_all(folder_.Path() / "my data");
    WriteBytes(folder_.Path() / "mine.json", "{" + setting + "}");
    const ShellResult result = Play("echo the game opens with $4", "--config config.json --config mine.json");
    EXPECT_EQ(result.output, "the game opens with mine.json\n") << setting;
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "my data")) << setting;
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "made")) << setting;
  }
}

}  // namespace
}  // namespace lantern::test
