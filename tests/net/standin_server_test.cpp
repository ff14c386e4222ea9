// The real client against the real stand-in server and a real Redis.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>

#include <unistd.h>

#include <atomic>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>

#include "model/json.h"
#include "model/settings.h"
#include "net/base64.h"
#include "net/db_client.h"
#include "net/fixtures.h"
#include "net/team_stream.h"
#include "servers/scripted_peer.h"
#include "servers/servers.h"
#include "support/user_names.h"

namespace lantern::test {
namespace {

using net::DbClient;
using testing::ElementsAre;
using testing::Field;

// Stands between a server and its Redis and passes everything on, until the test makes the store fail.
class StoreLine {
 public:
  // The port is whatever follows the last colon of the address, so a host that itself holds colons
  // does no harm.
  explicit StoreLine(const std::string& redisAddress)
      : redisPort_(std::stoi(redisAddress.substr(redisAddress.rfind(':') + 1))),
        peer_([this](RawSocket& server) { Relay(server); }) {}

  std::string Address() const { return "127.0.0.1:" + std::to_string(peer_.Options().serverPort); }

  // From now on the store takes what comes and never answers.
  void Freeze() { frozen_ = true; }
  // The next command of this name that comes ends its connection before it reaches the store.
  void CutBefore(const std::string& command) {
    // The lock guards cut_ between the test, which sets it here, and Relay, which looks at it
    // through Cuts while traffic runs.
    const std::scoped_lock lock(mutex_);
    // The Redis protocol sets each word of a command between line ends, so the breaks on both
    // sides make the match whole: SET is found in "$3\r\nSET\r\n" but not in "$4\r\nHSET\r\n".
    cut_ = "\r\n" + command + "\r\n";
  }

 private:
  // Serves one connection of the server with one of its own to Redis, copying bytes in both
  // directions. It returns when either end closes or fails, when Redis can't be reached, or when
  // Cuts asks for it.
  void Relay(RawSocket& server) {
    const std::optional<RawSocket> redis = RawSocket::Connect(redisPort_);
    if (!redis) return;
    pollfd ends[] = {{.fd = server.Descriptor(), .events = POLLIN}, {.fd = redis->Descriptor(), .events = POLLIN}};
    std::array<char, 64 << 10> buffer;
    while (poll(ends, 2, -1) > 0) {
      for (int from = 0; from < 2; ++from) {
        // A hang-up or an error sets revents too, even though POLLIN alone was asked for. The recv
        // below then gives zero or less and ends the relay.
        if (ends[from].revents == 0) continue;
        const ssize_t size = recv(ends[from].fd, buffer.data(), buffer.size(), 0);
        if (size <= 0) return;
        const std::string_view bytes(buffer.data(), size);
        // Commands are looked for in what the server sends (end 0). This comes before the send, so
        // a command that is cut has not reached Redis.
        if (from == 0 && Cuts(bytes)) return;
        // A frozen line still reads and then drops the bytes, so the server sees an open
        // connection that takes its commands and stays silent, not one that refuses them.
        if (frozen_) continue;
        // MSG_NOSIGNAL turns a write to a closed end into an error return. Without it SIGPIPE
        // would kill the whole test program.
        if (send(ends[1 - from].fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != size) return;
      }
    }
  }

  // Each CutBefore cuts one connection: the match clears cut_, so the same command passes when it
  // is sent again.
  bool Cuts(std::string_view bytes) {
    const std::scoped_lock lock(mutex_);
    if (cut_.empty() || bytes.find(cut_) == std::string_view::npos) return false;
    cut_.clear();
    return true;
  }

  int redisPort_;
  std::atomic<bool> frozen_ = false;
  std::mutex mutex_;
  std::string cut_;
  // Declared last, so the port, the flag and the mutex exist before its callback can use them, and
  // are still there while it is being destroyed.
  ScriptedPeer peer_;
};

// A server of its own, with a limit on its open files, whose store lies behind a line and whose process the test can
// look at.
class WatchedServer {
 public:
  // The shell sets the limit and then replaces itself by exec, so the server inherits the limit
  // and keeps the process id that $$ wrote. The first argument after the script becomes $0, the
  // server's path, and the rest become "$@". The standard error of the server goes to the log
  // file.
  explicit WatchedServer(const Servers& servers, int openFiles = 1024) : line(servers.RedisAddress()) {
    const std::string pidFile = folder_.Path() / "pid";
    process_.emplace(
        std::vector<std::string>{
            "/bin/sh", "-c",
            fmt::format("ulimit -n {} && echo $$ >'{}' && exec \"$0\" \"$@\" 2>'{}'", openFiles, pidFile, LogFile()),
            BuildPath("bin/standin-server"), "--port", std::to_string(Port()), "--redis", line.Address()},
        Port());
    // The shell writes this file before the exec, so it is there once the server itself is
    // running.
    pid_ = std::stoi(ReadBytes(pidFile));
  }

  int Port() const { return port_.Number(); }
  net::ServerOptions Options() const { return port_.Options(); }

  // What the system has counted for the process so far.
  double CpuSeconds() const {
    const std::string stat = ReadBytes(Proc("stat"));
    // The second field of stat is the program's name in parentheses, which may hold spaces, so
    // splitting starts after the last one. values[0] is then field 3, and values 11 and 12 are
    // fields 14 and 15: user and system time in clock ticks.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    return (std::stod(values.at(11)) + std::stod(values.at(12))) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  double PeakMegabytes() const {
    const std::string status = ReadBytes(Proc("status"));
    // VmHWM is the peak resident size in kB. std::stod skips the blanks before the number and
    // stops at the unit, so "VmHWM:  20480 kB" gives 20.
    return std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
  }
  // What it has logged so far.
  std::string Log() const { return ReadBytes(LogFile()); }

  StoreLine line;

 private:
  std::string Proc(const std::string& file) const { return fmt::format("/proc/{}/{}", pid_, file); }
  std::string LogFile() const { return folder_.Path() / "log"; }

  TempFolder folder_;
  ReservedPort port_;
  // Declared after the line, the folder and the port, so it is destroyed before them, while the
  // store's address and the log's folder still exist.
  std::optional<ServerProcess> process_;
  int pid_ = 0;
};

// Each test gets a fresh fixture: its own servers, two players who go through the server, and db_,
// which goes straight to the same Redis to check or prepare what is stored. servers_ comes first
// because the others take their addresses from it.
class StandinServerTest : public testing::Test {
 protected:
  // An upload has no reply to wait for.
  void Upload(Player& player, const TeamData& team) {
    const std::string key = DbClient::GetListKey(team.turn, team.heartNum, Settings::version);
    // The length is taken before the upload because the list may already hold teams. Growth, not
    // mere existence, shows that this team has arrived.
    const auto before = db_.Db().Number({"LLEN", key});
    player.client.UploadTeamData(team);
    ASSERT_TRUE(WaitUntil([&] { return db_.Db().Number({"LLEN", key}) > before; }));
  }

  // Gives the name on the team the player now faces, or an empty string when the server had none
  // to offer.
  static std::string Fetch(Player& player, int turn, int hearts) {
    player.client.GetTeamData(turn, hearts);
    return player.OpponentName();
  }

  Servers servers_;
  DbClient db_{servers_.RedisAddress()};
  Player wen_{servers_.Options()};
  Player lin_{servers_.Options()};
};

TEST_F(StandinServerTest, TwoPlayersMeetThroughIt) {
  ASSERT_TRUE(wen_.client.CheckVersion());
  ASSERT_TRUE(wen_.Register("bad 文"));
  ASSERT_TRUE(lin_.Register("Lin"));
  EXPECT_EQ(wen_.SavedUser()->userName, "* 文");
  EXPECT_NE(wen_.saves.GetUid(), lin_.saves.GetUid());

  TeamData team = net::Bytes2Object(Sample("two-fighters.bin"));
  team.turn = 3;
  team.heartNum = 4;
  Upload(wen_, team);
  // The team is already in Redis, since Upload waited for it. Fetching it after a restart shows
  // that it doesn't live in the server's memory.
  servers_.StopServer();
  EXPECT_FALSE(lin_.client.TryConnect());
  servers_.StartServer();
  lin_.client.PrefetchTeamData(3, 4);
  // The prefetch hands over its result later, so the test has to wait for it.
  ASSERT_TRUE(WaitUntil([&] { return lin_.client.TeamDataFromServer() != nullptr; }));
  EXPECT_EQ(ToJson(*lin_.client.TeamDataFromServer()), ToJson(team));

  EXPECT_EQ(lin_.client.ReportBattleResult(3, 1), 10);
  // Ranks count from zero: Lin, with 10 points, is 0 and Wen, with none, is 1.
  EXPECT_EQ(lin_.client.GetUserRank(), 0);
  EXPECT_EQ(wen_.client.GetUserRank(), 1);
  EXPECT_TRUE(lin_.client.TryConnect() && lin_.client.EditUserName("Huntress"));
  lin_.client.UpdateUserData();
  EXPECT_EQ(lin_.saves.GetUserName(), "Huntress");
  EXPECT_EQ(lin_.saves.userData->score, 10);
  EXPECT_THAT(wen_.client.GetRankingList(), ElementsAre(lin_.saves.userData, wen_.saves.userData));
  EXPECT_THAT(wen_.notices, testing::IsEmpty());

  EXPECT_EQ(db_.GetUser(lin_.saves.GetUid()), lin_.saves.userData);
  EXPECT_THAT(db_.Db().Text({"GET", lin_.saves.GetUid()}).value(), testing::StartsWith("{\n  \"uid\""));
  EXPECT_THAT(db_.Db().Text({"LINDEX", "V1.0.2/turn3/heart4", "0"}).value(), testing::StartsWith("\"AAEAAAD/////"));
  TeamData_SO asset;
  db_.DownLoadAllTeamData(asset);
  ASSERT_EQ(asset.teamDataList.size(), 1u);
  EXPECT_EQ(ToJson(asset.teamDataList[0]), ToJson(team));
}

// Teams are kept by turn and hearts. A player is given another's team if there is one and
// otherwise her own, except the one she is fighting with at the moment.
TEST_F(StandinServerTest, OffersAnothersTeamElseOnesOwnButNeverAMirror) {
  ASSERT_TRUE(wen_.Register("Wen") && lin_.Register("Lin"));
  EXPECT_EQ(Fetch(wen_, 1, 5), "");
  Upload(wen_, TeamNamed("own"));
  EXPECT_EQ(Fetch(wen_, 1, 5), "own");
  EXPECT_EQ(Fetch(wen_, 1, 4) + Fetch(wen_, 2, 5), "");
  Upload(lin_, TeamNamed("other"));
  // Both teams now lie in one list, so a single right answer could be luck. Twenty in a row must
  // all pass over her own.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(Fetch(wen_, 1, 5), "other");

  wen_.client.ReportBattleResult(1, 0);
  Upload(wen_, TeamNamed("fighting now", 2));
  // Her last report was for turn 1, so this team is still in its battle and is withheld from her,
  // though Lin may meet it. Her report for turn 2 makes it available to her again.
  EXPECT_EQ(Fetch(wen_, 2, 5), "");
  EXPECT_EQ(Fetch(lin_, 2, 5), "fighting now");
  wen_.client.ReportBattleResult(2, 0);
  EXPECT_EQ(Fetch(wen_, 2, 5), "fighting now");
}

TEST_F(StandinServerTest, ScoresEachWinOfARunOnce) {
  ASSERT_TRUE(wen_.Register("Wen"));
  // The wins are the run's total so far, and only new ones score. From 1 to 9 adds eight times 10,
  // the tenth win adds 60, and a repeated total adds nothing. A report of 0 starts a new run, so
  // the next 1 scores again. Together this makes the 160 checked below.
  for (const auto& [wins, added] : {std::pair{0, 0}, {1, 10}, {1, 0}, {9, 80}, {10, 60}, {0, 0}, {1, 10}, {-5, 0}}) {
    EXPECT_EQ(wen_.client.ReportBattleResult(1, wins), added) << wins;
  }
  // A uid without a record gets no points and the rank -1, and its report must leave no entry in
  // the ranking.
  Player unknown(servers_.Options(), "nobody");
  unknown.client.UpdateUserData();
  EXPECT_EQ(unknown.saves.GetUid(), "nobody");
  EXPECT_EQ(unknown.client.ReportBattleResult(1, 1), 0);
  EXPECT_EQ(unknown.client.GetUserRank(), -1);
  EXPECT_THAT(wen_.client.GetRankingList(), ElementsAre(Field(&UserData::score, 160)));
}

TEST_F(StandinServerTest, ScoresAReportWhollyOrNotAtAllWhenTheStoreFails) {
  WatchedServer lined(servers_);
  Player wen(lined.Options());
  ASSERT_TRUE(wen.Register("Wen"));
  ASSERT_EQ(wen.client.ReportBattleResult(1, 1), 10);

  lined.line.CutBefore("SET");  // A report writes the user after the run.
  wen.client.ReportBattleResult(1, 2);
  // The first attempt lost its connection to the store midway. Had the run's new total been kept
  // without the points, this repeat would count as already scored and give 0.
  EXPECT_EQ(wen.client.ReportBattleResult(1, 2), 10);
  EXPECT_EQ(db_.GetUser(wen.saves.GetUid())->score, 20);
  EXPECT_EQ(db_.Db().Text({"ZSCORE", "ranking", wen.saves.GetUid()}), "20");
}

// Requests are sent as raw frames, past the client, so that it is the server's own check that
// decides.
TEST_F(StandinServerTest, TakesOnlyNamesThatTheNameWindowsCanSend) {
  ASSERT_TRUE(wen_.Register("Wen"));
  const std::string uid = wen_.saves.GetUid();
  // Sixteen characters but 48 bytes in UTF-8: the limit counts characters, and one more is
  // refused.
  const std::string sixteen = "一二三四五六七八九十甲乙丙丁戊己";
  std::vector<std::pair<std::string, bool>> names = {
      {"   ", false},    {"\t\u3000\u00a0", false}, {"\u200b\u3164\u2800\x01", false},
      {sixteen, true},   {sixteen + "x", false},    {" a ", true},
      {"bad\xff", false}};
  for (const std::string& name : kNamesThatShowNothing) names.emplace_back(name, false);
  for (const std::string& name : kNamesThatShow) names.emplace_back(name, true);
  for (const auto& [name, taken] : names) {
    RawSocket newcomer = RawSocket::Open(servers_.Port());
    newcomer.SendFrame("NewUser%" + name + "%");
    EXPECT_EQ(newcomer.ReadUntilClosed().starts_with(RawSocket::Frame("SendUserData%")), taken) << name;

    RawSocket renaming = RawSocket::Open(servers_.Port());
    renaming.SendFrame("EditUserName%" + name + "%" + uid);
    // The end of the connection shows that the server is done with the request. Reading the store
    // earlier might find the old name.
    renaming.ReadUntilClosed();
    EXPECT_EQ(db_.GetUser(uid)->userName, taken ? name : "Wen") << name;
    // Puts the old name back, so that a refused name in the next round is again told apart from a
    // taken one.
    db_.EditUserName("Wen", uid);
  }
}

TEST_F(StandinServerTest, KeepsTheRankingReplyReadableWhateverTheStoreHolds) {
  std::string longName;
  for (int i = 0; i < (1 << 20); ++i) longName += "文";
  // Two of these pass what the game reads of a reply.
  const std::string hugeText((net::kMaxReplyBytes >> 1) + (1 << 20), '0');
  for (const UserData& user : {UserData{.uid = "long", .userName = longName, .score = 30},
                               UserData{.uid = "huge", .userName = "Wen", .score = 20, .registerTime = hugeText},
                               UserData{.uid = "too", .userName = "Lin", .score = 10, .registerTime = hugeText}}) {
    // The record and the place in the ranking are stored separately, so a user must be given both
    // to be listed.
    db_.PutUser(user.uid, user);
    db_.Db().Run({"ZADD", "ranking", std::to_string(user.score), user.uid});
  }
  // Some 70 MB are read and written on either side, which can take a sanitized build under load longer than the game
  // waits: what is checked here is the reply, not its speed.
  net::ServerOptions patient = servers_.Options();
  patient.silenceTimeout = patient.exchangeTimeout = std::chrono::minutes(1);
  Player reader(patient);
  // The long name is cut to 16 characters of 3 bytes each. "huge" still fits into the reply, but
  // "too", the lowest score, would take it past the limit and is left out.
  EXPECT_THAT(reader.client.GetRankingList(),
              ElementsAre(Field(&UserData::userName, longName.substr(0, 16 * 3)), Field(&UserData::uid, "huge")));
}

TEST_F(StandinServerTest, RanksTheRecordsThatReadAndLogsEachOfTheOthersOnce) {
  WatchedServer watched(servers_);
  Player wen(watched.Options());
  ASSERT_TRUE(wen.Register("Wen"));
  db_.PutUser("lin", UserData{.uid = "lin", .userName = "Lin", .score = 50});
  db_.Db().Run({"ZADD", "ranking", "50", "lin"});
  // Five ways not to read: text that breaks off, a score that is no number, bytes that aren't
  // UTF-8, a key of another Redis type, and "gone", which is ranked but has no record.
  db_.Db().Run({"SET", "cut", R"({"uid":"cut","userName":"Cu)"});
  db_.Db().Run({"SET", "typed", R"({"uid":"typed","userName":"Ty","score":"many"})"});
  db_.Db().Run({"SET", "ill", "{\"uid\":\"ill\",\"userName\":\"\xff\xfe\",\"score\":40}"});
  db_.Db().Run({"HSET", "hash", "userName", "Ha"});
  const std::vector<std::string> unreadable = {"cut", "typed", "ill", "hash", "gone"};
  // The score drops before it is used, so the five get 55, 50, 45, 40 and 35, all above Wen's 0.
  // Counting them would put her far below rank 1.
  for (int score = 60; const std::string& uid : unreadable) {
    db_.Db().Run({"ZADD", "ranking", std::to_string(score -= 5), uid});
  }

  // Asking several times would show a record that is logged anew with each request.
  for (int ask = 0; ask < 3; ++ask) {
    EXPECT_THAT(wen.client.GetRankingList(),
                ElementsAre(Field(&UserData::uid, "lin"), Field(&UserData::uid, wen.saves.GetUid())));
    EXPECT_EQ(wen.client.GetUserRank(), 1) << "the places left out do not count";
  }
  const std::string log = watched.Log();
  for (const std::string& uid : unreadable) {
    const std::string quoted = '"' + uid + '"';
    EXPECT_THAT(log, testing::HasSubstr(quoted));
    // The first and the last find agree only if the quoted uid occurs once.
    EXPECT_EQ(log.find(quoted), log.rfind(quoted)) << uid << " is logged once";
  }
}

TEST_F(StandinServerTest, SilentAndMalformedClientsHoldUpNobody) {
  const RawSocket silent = RawSocket::Open(servers_.Port());
  RawSocket stalled = RawSocket::Open(servers_.Port());
  // The frame announces 1000 bytes and brings 4, so this upload stays unfinished while others are
  // served.
  stalled.SendBytes(net::ToFrames("UploadTeam%1%5%V1.0.2%u1") + Int32(1000) + "half");
  ASSERT_TRUE(wen_.Register("Wen"));

  // Lengths that are negative or huge, an unknown request, fields that are missing or no numbers,
  // a key that holds no user, and an upload that carries no team: each connection must be closed
  // without a reply.
  for (const std::string& bytes :
       {Int32(-1) + "x", Int32(1 << 30) + "x", net::ToFrames("Hello"), net::ToFrames("RequestTeamData%x%y%u1"),
        net::ToFrames("ReportBattleResult%1"), net::ToFrames("GetUser%ranking%"),
        net::ToFrames("UploadTeam%1%5%V1.0.2%u1") + net::ToFrames("no stream") + net::ToFrames("Finish%")}) {
    RawSocket client = RawSocket::Open(servers_.Port());
    client.SendBytes(bytes);
    EXPECT_EQ(client.ReadUntilClosed(), "");
  }
  EXPECT_EQ(db_.Db().Number({"EXISTS", "V1.0.2/turn1/heart5"}), 0);

  RawSocket old = RawSocket::Open(servers_.Port());
  old.SendFrame("CheckVersion%V0.9%");
  EXPECT_EQ(old.ReadUntilClosed(), RawSocket::Frame("CheckVersion%False"));
}

TEST_F(StandinServerTest, WaitsWhileItCanOpenNoMoreConnections) {
  // Thirty clients against 24 descriptors: the system completes the connections that the server
  // can't accept yet, so opening them succeeds here.
  WatchedServer watched(servers_, 24);
  std::vector<RawSocket> crowd;
  for (int i = 0; i < 30; ++i) crowd.push_back(RawSocket::Open(watched.Port()));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double before = watched.CpuSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // A server that retried the failing accept without pause would use about the whole second.
  EXPECT_LT(watched.CpuSeconds() - before, 0.1);

  crowd.clear();
  RawSocket late = RawSocket::Open(watched.Port());
  late.SendFrame("CheckVersion%V0.9%");
  EXPECT_EQ(late.ReadUntilClosed(), RawSocket::Frame("CheckVersion%False"));
}

TEST_F(StandinServerTest, HoldsLittleForClientsItHasNotAnswered) {
  WatchedServer watched(servers_);
  // One byte short of the announced length, so the request never becomes complete. Forty of these,
  // held in full, would come to 160 MB, above the 100 allowed below.
  const std::string unfinished = Int32((4 << 20) - 4) + std::string((4 << 20) - 5, 'x');
  std::vector<RawSocket> clients;
  // The senders hold references to elements of the vector, which a reallocation would leave
  // dangling.
  clients.reserve(40);
  {
    std::vector<std::jthread> senders;
    for (int i = 0; i < 40; ++i) {
      clients.push_back(RawSocket::Open(watched.Port()));
      const timeval patience{.tv_sec = 1, .tv_usec = 0};
      // If the server stops reading, send gives up after a second rather than blocking its thread,
      // and with it the join at the end of this block.
      setsockopt(clients.back().Descriptor(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
      senders.emplace_back([&client = clients.back(), &unfinished] { client.SendBytes(unfinished); });
    }
  }
  RawSocket check = RawSocket::Open(watched.Port());
  check.SendFrame("CheckVersion%V0.9%");
  ASSERT_EQ(check.ReadUntilClosed(), RawSocket::Frame("CheckVersion%False"));
  EXPECT_LT(watched.PeakMegabytes(), 100);
}

TEST_F(StandinServerTest, AnswersWhatNeedsNoStoreWhileTheStoreIsFrozen) {
  WatchedServer watched(servers_);
  watched.line.Freeze();
  std::vector<RawSocket> waiting;
  for (int i = 0; i < 4; ++i) {
    waiting.push_back(RawSocket::Open(watched.Port()));
    waiting.back().SendFrame("GetRankingList%");
  }
  // An outdated version and a blank name can both be settled without the store, so the four
  // waiting requests must not delay them.
  for (const auto& [request, reply] :
       {std::pair{"CheckVersion%V0.9%", "CheckVersion%False"}, {"NewUser% %", "Finish%"}}) {
    RawSocket quick = RawSocket::Open(watched.Port());
    quick.SendFrame(request);
    EXPECT_EQ(quick.ReadUntilClosed(), RawSocket::Frame(reply)) << request;
  }
  for (const RawSocket& client : waiting) {
    pollfd end{.fd = client.Descriptor(), .events = POLLIN};
    // With no timeout, poll returns at once. Zero means neither data nor a hang-up, as the latter
    // is reported without being asked for.
    EXPECT_EQ(poll(&end, 1, 0), 0) << "a request that needs the store was answered, or dropped, first";
  }
}

TEST_F(StandinServerTest, OutlivesItsRedis) {
  servers_.StopRedis();
  EXPECT_FALSE(wen_.Register("Wen"));
  servers_.StartRedis();
  // The server has run on throughout, so this works only if it finds its way to the new Redis by
  // itself.
  EXPECT_TRUE(wen_.Register("Wen"));
}

using DbClientTest = StandinServerTest;

TEST_F(DbClientTest, ReadsAndRenamesUsers) {
  ASSERT_TRUE(wen_.Register("Wen"));
  EXPECT_EQ(db_.EditUserName("Two words", wen_.saves.GetUid())->userName, "Two words");
  wen_.client.UpdateUserData();
  EXPECT_EQ(wen_.saves.GetUserName(), "Two words");

  // An empty record counts as no user, just like a missing one, while a closed connection throws.
  // Callers can thus tell "nobody" from "no store".
  db_.Db().Run({"SET", "empty", ""});
  EXPECT_EQ(db_.GetUser("empty"), std::nullopt);
  EXPECT_EQ(db_.EditUserName("Wen", "nobody"), std::nullopt);
  EXPECT_EQ(db_.GetUser("nobody"), std::nullopt);
  db_.CloseConnectDb();
  EXPECT_THROW(db_.GetUser("nobody"), net::RedisError);
}

TEST_F(DbClientTest, DownloadsThisVersionsTeamsInOrderAndKeepsThemWhenTheStoreGoes) {
  const auto element = [](const std::string& name) {
    return DbClient::ToListElement(net::Object2Bytes(TeamNamed(name)));
  };
  // The last team is pushed first, so the order expected below must come from the turns and not
  // from the time of storing.
  db_.Db().Run({"RPUSH", "V1.0.2/turn19/heart6", element("last")});
  // Between two good teams lie elements that are no JSON, no string, no Base64 and no team. They
  // are skipped without ending the download.
  db_.Db().Run({"RPUSH", "V1.0.2/turn0/heart0", element("first"), "no JSON", "12", "\"!!!!\"",
                DbClient::ToListElement(Sample("foreign-type.bin")), element("second")});
  // Turns run up to 19 and hearts up to 6, and another version's teams don't count, so none of
  // these keys is read.
  for (const char* key : {"V1.0.2/turn20/heart1", "V1.0.2/turn1/heart7", "V1.0.1/turn1/heart1"}) {
    db_.Db().Run({"RPUSH", key, element("outside")});
  }
  const auto named = [](const char* name) { return Field(&TeamData::userName, name); };

  TeamData_SO asset{{TeamNamed("old")}};
  db_.DownLoadAllTeamData(asset);
  EXPECT_THAT(asset.teamDataList, ElementsAre(named("first"), named("second"), named("last")));

  servers_.StopRedis();
  EXPECT_THROW(db_.Db().Run({"SET", "key", std::string(8 << 20, 'x')}), net::RedisError);
  EXPECT_THROW(db_.DownLoadAllTeamData(asset), net::RedisError);
  // The failed download must leave the earlier three teams in place, not an empty or partial list.
  EXPECT_EQ(asset.teamDataList.size(), 3u);
  EXPECT_THROW(DbClient{servers_.RedisAddress()}, net::RedisError);
}

TEST(Base64, AgreesWithTheStandard) {
  // One, two and no padding signs, and bytes that need both + and /.
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}}) {
    EXPECT_EQ(net::ToBase64(bytes), text);
    EXPECT_EQ(net::FromBase64(text), bytes);
  }
  // Missing padding, too few digits, a digit after the padding and a sign outside the alphabet are
  // all refused.
  for (const char* text : {"Zg", "Z===", "Zg=a", "Zm9?"}) EXPECT_EQ(net::FromBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace lantern::test
