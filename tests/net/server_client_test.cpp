/*
 * Drives a ServerClient against scripted peers and checks the requests it sends, the results it
 * returns, the notices it raises and the user it keeps in memory and on disk. A Parrot serves the
 * tests where one prepared reply will do; the others write their own peer handler, because the
 * timing or the content of the request matters there. Handlers share latches, a promise or locked
 * fields with the test body, so these are declared before the peer and outlive it. The last tests
 * cover the prefetch, which fetches a team in the background and must never overwrite newer state.
 */
#include <gmock/gmock.h>

#include <future>
#include <latch>

#include "model/json.h"
#include "net/fixtures.h"
#include "net/team_stream.h"
#include "servers/scripted_peer.h"
#include "servers/servers.h"

namespace lantern::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Marker, body and closing "Finish%" are framed separately, so a test can leave out the last frame
// to imitate a reply that was cut short.
std::string Payload(const std::string& marker, const std::string& body) {
  return net::ToFrames(marker) + net::ToFrames(body) + net::ToFrames("Finish%");
}

std::string TeamReply(const std::string& name) { return Payload("SendTeamData%", net::Object2Bytes(TeamNamed(name))); }

// A peer that notes each request and answers with whatever bytes it was last given.
class Parrot {
 public:
  // Call this before sending the request it is meant for, because the handler reads the answer
  // right after taking a frame. Until the first call the answer is empty and the client receives
  // no bytes.
  void Answer(std::string bytes) {
    const std::lock_guard lock(mutex_);
    answer_ = std::move(bytes);
  }
  std::vector<std::string> Requests() {
    const std::lock_guard lock(mutex_);
    return requests_;
  }
  net::ServerOptions Options() const { return peer_.Options(); }

 private:
  std::mutex mutex_;
  std::string answer_;
  std::vector<std::string> requests_;
  // Declared last, so it is built after the mutex and fields its handler uses and destroyed before
  // them. The request is noted before the answer goes out, so a client that has its answer can
  // rely on finding the request in Requests().
  ScriptedPeer peer_{[this](RawSocket& client) {
    const std::optional<std::string> request = client.ReadFrame();
    const std::lock_guard lock(mutex_);
    if (request) requests_.push_back(*request);
    client.SendBytes(answer_);
  }};
};

// Makes five requests and expects the fallback value of each. The client must not have taken a
// ranking list earlier, since a broken reply leaves the last list in place and the list would not
// be empty.
void ExpectNoResults(net::ServerClient& client) {
  EXPECT_FALSE(client.CheckVersion());
  EXPECT_EQ(client.GetUserRank(), -1);
  EXPECT_EQ(client.ReportBattleResult(2, 1), 0);
  EXPECT_THAT(client.GetRankingList(), IsEmpty());
  // A team is stored first, so the null below proves that the failed request cleared it and not
  // merely that none was ever there.
  client.SetTeamDataFromServer(std::make_shared<TeamData>());
  client.GetTeamData(2, 5);
  EXPECT_EQ(client.TeamDataFromServer(), nullptr);
  EXPECT_FALSE(client.IsConnect());
}

TEST(ServerClient, SpellsEachRequestAsTheServerExpects) {
  Parrot server;
  Player player(server.Options(), "u1");
  player.client.UpdateUserData();
  // Names are masked before they are sent: "so BAD" travels as "so *" and "bad江湖" as "*江湖".
  player.Register("so BAD");
  EXPECT_TRUE(player.client.TryConnect() && player.client.EditUserName("bad江湖"));
  ExpectNoResults(player.client);
  EXPECT_THAT(
      server.Requests(),
      ElementsAre("GetUser%u1%", "NewUser%so *%", "EditUserName%*江湖%u1", "CheckVersion%V1.0.2%", "GetUserRank%u1",
                  "ReportBattleResult%2%1%u1%V1.0.2", "GetRankingList%", "RequestTeamData%2%5%u1"));
}

TEST(ServerClient, UploadsTextStreamAndFinishAndWaitsForNoReply) {
  std::promise<std::string> received;
  // Reading until the client closes means the promise is fulfilled only once the upload is over,
  // so the comparison covers everything that was sent.
  const ScriptedPeer peer([&](RawSocket& client) { received.set_value(client.ReadUntilClosed()); });
  net::ServerOptions options = peer.Options();
  // The peer sends nothing and itself waits for the close, so an upload that expected a reply
  // would stall here.
  options.silenceTimeout = 1h;
  Player player(options, "u1");
  const TeamData team = TeamNamed("Wen", 3, 4);
  player.client.UploadTeamData(team);
  EXPECT_EQ(received.get_future().get(), Payload("UploadTeam%3%4%V1.0.2%u1", net::Object2Bytes(team)));
}

TEST(ServerClient, SendsNothingWhenSwitchedOffOrWithoutAUserOrForANameWithASeparator) {
  Parrot server;
  net::ServerOptions off = server.Options();
  off.connectServer = false;
  Player offline(off, "u1");
  ExpectNoResults(offline.client);
  offline.client.PrefetchTeamData(1, 5);
  EXPECT_FALSE(offline.client.EditUserName("Wen"));

  // This player has no uid, so each call must give up before a request goes out.
  Player stranger(server.Options());
  stranger.client.UpdateUserData();
  stranger.client.UploadTeamData({});
  stranger.client.PrefetchTeamData(1, 5);
  stranger.client.GetTeamData(1, 5);
  EXPECT_EQ(stranger.client.GetUserRank(), -1);
  EXPECT_EQ(stranger.client.ReportBattleResult(1, 0), 0);
  EXPECT_FALSE(stranger.client.TryConnect() && stranger.client.EditUserName("Wen"));
  EXPECT_FALSE(stranger.Register("100%"));
  EXPECT_FALSE(stranger.saves.ExistUserData());

  Player known(server.Options(), "u1");
  // The separator would add a field: the request would read "EditUserName%a%u2%u1", with "u2"
  // where the uid belongs.
  EXPECT_FALSE(known.client.TryConnect() && known.client.EditUserName("a%u2"));
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(offline.notices, IsEmpty());
}

TEST(ServerClient, ShowsANoticeForEachFailedConnectionButThePrefetchs) {
  const ReservedPort closed;
  Player player(closed.Options(), "u1");
  player.client.PrefetchTeamData(1, 5);
  ExpectNoResults(player.client);
  // One notice for each of the five requests in ExpectNoResults; the prefetch before them fails
  // silently.
  EXPECT_EQ(player.notices, std::vector(5, NoticeType::NoConnect));
}

TEST(ServerClient, ReadsSingleFrameAnswers) {
  Parrot server;
  Player player(server.Options(), "u1");
  // A number past the ends of an int is held at the nearer end, so that no far place reads as the first.
  const std::pair<std::string, int> answers[] = {{"12", 12},
                                                 {"", 0},
                                                 {"-3%9", -3},
                                                 {"12x", 0},
                                                 {"0", 0},
                                                 {"-1", -1},
                                                 {"2147483647", INT_MAX},
                                                 {"-2147483648", INT_MIN},
                                                 {"2147483648", INT_MAX},
                                                 {"99999999999999999999999", INT_MAX},
                                                 {"-2147483649", INT_MIN}};
  // The field ends at the next separator and must be a number as a whole: "-3%9" gives -3, but
  // "12x" gives 0 and not 12. Rank and added score are held to the same table.
  for (const auto& [field, number] : answers) {
    server.Answer(net::ToFrames("GetUserRank%" + field));
    EXPECT_EQ(player.client.GetUserRank(), number) << field;
    server.Answer(net::ToFrames("GetAddScore%" + field));
    EXPECT_EQ(player.client.ReportBattleResult(1, 0), number) << field;
  }
  server.Answer(net::ToFrames("CheckVersion%True"));
  EXPECT_TRUE(player.client.CheckVersion());
  // Case matters: "true" is an answer other than "True", so it counts as an old version and raises
  // the only notice of this test.
  server.Answer(net::ToFrames("CheckVersion%true"));
  EXPECT_FALSE(player.client.CheckVersion());
  EXPECT_THAT(player.notices, ElementsAre(NoticeType::OldVersion));
}

TEST(ServerClient, AFailureNeverRepeatsThePreviousAnswer) {
  Parrot server;
  Player player(server.Options(), "u1");
  // These good answers come first so that a value left over from them, 4, 30 or true, would show
  // up in the failures below.
  server.Answer(net::ToFrames("GetUserRank%4"));
  ASSERT_EQ(player.client.GetUserRank(), 4);
  server.Answer(net::ToFrames("GetAddScore%30"));
  ASSERT_EQ(player.client.ReportBattleResult(1, 1), 30);
  server.Answer(net::ToFrames("CheckVersion%True"));
  ASSERT_TRUE(player.client.CheckVersion());

  // In turn: no bytes at all, bytes that form no valid reply, a well-formed frame that answers
  // none of the requests, and a complete team payload whose body must be refused.
  for (const std::string& answer : {std::string(), std::string(9, '\xff'), net::ToFrames("Finish%"),
                                    Payload("SendTeamData%", Sample("foreign-type.bin"))}) {
    server.Answer(answer);
    ExpectNoResults(player.client);
  }
  // Only an answer can say that the version is old.
  EXPECT_EQ(player.notices, std::vector(4, NoticeType::NoConnect));
}

// A sound answer to every request, sent in twenty portions that take 200 ms in all, however long it is.
std::string SoundAnswer(const std::string& request) {
  // Keeps the separator, so "GetUserRank%u1" gives "GetUserRank%". Without a separator, find
  // returns npos, adding one wraps to 0 and the word is empty, which falls through to the team
  // reply.
  const std::string word = request.substr(0, request.find('%') + 1);
  if (word == "GetUser%" || word == "NewUser%") return Payload("SendUserData%", R"({"uid":"u2","score":9})");
  if (word == "CheckVersion%") return net::ToFrames("CheckVersion%True");
  if (word == "GetUserRank%") return net::ToFrames("GetUserRank%4");
  if (word == "ReportBattleResult%") return net::ToFrames("GetAddScore%30");
  if (word == "GetRankingList%") return Payload("GetRankingList%", ToJson(std::vector<UserData>{{.uid = "a"}}));
  return TeamReply("Lin");
}

TEST(ServerClient, NoRequestOutlastsTheExchangesTimeHoweverSlowlyTheServerAnswers) {
  const ScriptedPeer peer([](RawSocket& client) {
    const std::string answer = SoundAnswer(client.ReadFrame().value_or(""));
    // Adding one keeps the portion above zero for answers shorter than 20 bytes; with zero the
    // loop would never advance.
    const std::size_t portion = answer.size() / 20 + 1;
    for (std::size_t at = 0; at < answer.size() && client.SendBytes(answer.substr(at, portion)); at += portion) {
      std::this_thread::sleep_for(10ms);
    }
  });
  net::ServerOptions options = peer.Options();
  // Far longer than the 10 ms between portions, so the silence limit never ends these exchanges
  // and only the limit on the whole exchange can.
  options.silenceTimeout = 1s;

  options.exchangeTimeout = 100ms;
  Player player(options, "u1");
  player.client.UpdateUserData();
  ExpectNoResults(player.client);
  EXPECT_FALSE(player.Register("Wen"));
  // The registration ran out of time as well, so the old user stays in the save file.
  EXPECT_EQ(player.SavedUser()->uid, "u1");
  EXPECT_EQ(player.notices, std::vector{NoticeType::NoConnect});

  // The same answers are taken when there is time for them.
  options.exchangeTimeout = 10s;
  Player patient(options, "u1");
  EXPECT_TRUE(patient.client.CheckVersion());
  EXPECT_EQ(patient.client.GetUserRank(), 4);
  EXPECT_EQ(patient.client.ReportBattleResult(2, 1), 30);
  EXPECT_THAT(patient.client.GetRankingList(), testing::SizeIs(1));
  patient.client.GetTeamData(2, 5);
  EXPECT_EQ(patient.OpponentName(), "Lin");
  EXPECT_TRUE(patient.Register("Wen"));
  EXPECT_EQ(patient.SavedUser()->uid, "u2");
}

TEST(ServerClient, OnlyAWholeAndSoundReplyMakesOrReplacesTheUser) {
  Parrot server;
  Player known(server.Options(), "u1");
  Player stranger(server.Options());
  const std::optional<UserData> before = known.saves.userData;
  // The second answer below carries this same record without "Finish%", so the final step, which
  // accepts it, shows that only the missing frame made it unacceptable.
  const UserData sent{.uid = "u1", .userName = std::string(2000, 'n'), .score = 70};

  // Besides nothing and a missing end, the bodies are JSON cut in the middle, an object without a
  // uid, and arrays nested 100,000 deep, which must be refused without exhausting the stack.
  for (const std::string& answer : {std::string(), net::ToFrames("SendUserData%") + net::ToFrames(ToJson(sent)),
                                    Payload("SendUserData%", "{\"uid"), Payload("SendUserData%", "{}"),
                                    Payload("SendUserData%", std::string(100'000, '[') + std::string(100'000, ']'))}) {
    server.Answer(answer);
    known.client.UpdateUserData();
    // Memory and file are compared separately, since a bad reply could damage one and leave the
    // other intact.
    EXPECT_EQ(known.saves.userData, before);
    EXPECT_EQ(known.SavedUser(), before);
    EXPECT_FALSE(stranger.Register("Wen"));
    EXPECT_FALSE(stranger.saves.ExistUserData());
  }

  server.Answer(Payload("SendUserData%", ToJson(sent)));
  known.client.UpdateUserData();
  EXPECT_EQ(known.SavedUser(), sent);
}

// Whatever the request, a server that mixes up its players never hands this one another's account.
TEST(ServerClient, OnlyARegistrationTakesTheRecordOfAnotherUid) {
  Parrot server;
  Player known(server.Options(), "u1");
  Player stranger(server.Options());
  const std::optional<UserData> before = known.saves.userData;
  const std::string fileBefore = ReadBytes(known.folder.Path() / "SAVE DATA/data.sav");
  // Every request below gets this complete and valid record, so the only ground for refusing it is
  // that its uid is not the player's and no registration was asked for.
  server.Answer(Payload("SendUserData%", R"({"uid":"u2","userName":"Lin","score":900})"));

  const std::pair<std::string, std::function<void(net::ServerClient&)>> requests[] = {
      {"refresh", [](auto& client) { client.UpdateUserData(); }},
      {"rename", [](auto& client) { client.TryConnect() && client.EditUserName("Wen"); }},
      {"rank", [](auto& client) { EXPECT_EQ(client.GetUserRank(), -1); }},
      {"ranking", [](auto& client) { client.GetRankingList(); }},
      {"version", [](auto& client) { client.CheckVersion(); }},
  };
  for (const auto& [name, request] : requests) {
    request(known.client);
    EXPECT_EQ(known.saves.userData, before) << name;
    EXPECT_EQ(ReadBytes(known.folder.Path() / "SAVE DATA/data.sav"), fileBefore) << name;
    // A player without a user must not gain one this way either, neither in memory nor on disk.
    request(stranger.client);
    EXPECT_FALSE(stranger.saves.ExistUserData()) << name;
    EXPECT_FALSE(stranger.SavedUser()) << name;
  }

  EXPECT_TRUE(stranger.Register("Lin"));
  EXPECT_EQ(stranger.SavedUser()->uid, "u2");
  // Registering is the one request that may change the uid, even for a player who already has one.
  EXPECT_TRUE(known.Register("Lin"));
  EXPECT_EQ(known.SavedUser()->uid, "u2");
}

TEST(ServerClient, ABrokenRankingListLeavesTheLastOne) {
  Parrot server;
  Player player(server.Options());
  const std::vector<UserData> list = {{.uid = "a", .score = 9}, {.uid = "b"}};
  server.Answer(Payload("GetRankingList%", ToJson(list)));
  EXPECT_EQ(player.client.GetRankingList(), list);
  // The broken reply gives back the list taken just before, not an empty one.
  server.Answer(Payload("GetRankingList%", "[{"));
  EXPECT_EQ(player.client.GetRankingList(), list);
}

TEST(Prefetch, RunsBesideTheMainConnectionAndAppliesOnlyATeam) {
  std::latch userReplyTaken(1);
  const ScriptedPeer peer([&](RawSocket& client) {
    const std::optional<std::string> request = client.ReadFrame();
    // A missing frame compares unequal to any text, so it ends up in the other branch.
    if (request == "RequestTeamData%1%5%u1") {
      client.SendBytes(Payload("SendUserData%", R"({"uid":"intruder"})"));
      // The client hangs up once it has dealt with the reply, so the latch opens only when the
      // user record has been taken or refused.
      client.ReadUntilClosed();
      userReplyTaken.count_down();
    } else {
      client.SendBytes(request == "RequestTeamData%2%4%u1" ? TeamReply("Lin") : net::ToFrames("GetUserRank%3"));
    }
  });
  Player player(peer.Options(), "u1");
  player.client.PrefetchTeamData(1, 5);
  userReplyTaken.wait();

  // The main connection stays open and idle while the second prefetch runs, so that prefetch needs
  // a connection of its own.
  ASSERT_TRUE(player.client.TryConnect());
  player.client.PrefetchTeamData(2, 4);
  EXPECT_TRUE(WaitUntil([&] { return player.OpponentName() == "Lin"; }));
  // The connection opened before the prefetch must still carry a request and receive its own
  // answer.
  player.client.SendMsg("GetUserRank%u1");
  EXPECT_EQ(player.client.ReceiveMsg(), net::MsgType::GetUserRank);
  EXPECT_EQ(player.saves.GetUid(), "u1");
}

TEST(Prefetch, ALateAnswerNeverServesAnotherTurn) {
  // Each sequel overtakes a prefetch for turn 1 that is still waiting; the text is the opponent's
  // name that must remain, empty where no team may be stored.
  const std::pair<std::function<void(net::ServerClient&)>, std::string> sequels[] = {
      {[](auto& client) { client.DiscardPrefetch(); }, ""},
      {[](auto& client) { client.GetTeamData(2, 5); }, "on time"},
      {[](auto& client) { client.PrefetchTeamData(2, 5); }, "on time"},
      {[](auto& client) { client.SetTeamDataFromServer(std::make_shared<TeamData>(TeamNamed("local"))); }, "local"},
  };
  for (const auto& [sequel, expected] : sequels) {
    // A latch cannot be reset, so each round makes new ones. They order the round: the request has
    // arrived, the sequel has run, and the client has closed the old connection.
    std::latch asked(1), overtaken(1), hungUp(1);
    const ScriptedPeer peer([&](RawSocket& client) {
      // Requests for the other turn are answered at once, while the first handler is still
      // blocked. GetTeamData needs this, because it must return before the late answer is
      // released.
      if (client.ReadFrame() != "RequestTeamData%1%5%u1") return void(client.SendBytes(TeamReply("on time")));
      asked.count_down();
      overtaken.wait();
      client.SendBytes(TeamReply("late"));
      client.ReadUntilClosed();
      hungUp.count_down();
    });
    Player player(peer.Options(), "u1");
    player.client.PrefetchTeamData(1, 5);
    asked.wait();
    sequel(player.client);
    overtaken.count_down();
    // Checking before the old connection is closed could miss a late team that was still on its
    // way.
    hungUp.wait();
    // The sequel that prefetches again gets its team in the background, so the name may take a
    // moment to appear.
    EXPECT_TRUE(WaitUntil([&, &name = expected] { return player.OpponentName() == name; })) << expected;
  }
}

// Whenever the launch comes, what it sees after discarding is what stays.
TEST(Prefetch, StoresNothingOnceDiscarded) {
  const ScriptedPeer peer([](RawSocket& client) {
    // Names the team after its request: "RequestTeamData%7%5%u1" gives "%7%5%u1", which ties each
    // stored team to its turn.
    if (const auto request = client.ReadFrame()) client.SendBytes(TeamReply(request->substr(request->find('%'))));
  });
  Player player(peer.Options(), "u1");
  for (int turn = 1; turn <= 300; ++turn) {
    player.client.PrefetchTeamData(turn, 5);
    // The wait grows from 3 to 900 microseconds, so the discard falls at many different points of
    // the exchange.
    std::this_thread::sleep_for(turn * 3us);
    player.client.DiscardPrefetch();
    const std::string atLaunch = player.OpponentName();
    // Either outcome is right, no team or this turn's team; one left from an earlier turn is not.
    ASSERT_THAT(atLaunch, testing::AnyOf("", "%" + std::to_string(turn) + "%5%u1"));
    // Gives a store that slipped past the discard time to show itself.
    std::this_thread::sleep_for(1ms);
    ASSERT_EQ(player.OpponentName(), atLaunch);
  }
}

// Waiting for the silence or the exchange's time to end would take ten seconds.
TEST(Prefetch, QuittingDoesNotWaitForASilentOrTricklingServer) {
  for (const bool trickling : {false, true}) {
    std::latch asked(1);
    const ScriptedPeer peer([&](RawSocket& client) {
      client.ReadFrame();
      asked.count_down();
      // The silent peer sends nothing, while the trickling one sends a byte every 20 ms, so the
      // silence limit never comes into play there.
      if (!trickling) return void(client.ReadUntilClosed());
      while (client.SendBytes("x")) std::this_thread::sleep_for(20ms);
    });
    net::ServerOptions options = peer.Options();
    options.silenceTimeout = 10s;
    options.exchangeTimeout = 10s;
    // Held in an optional so that reset() runs the destructor at a chosen moment and its duration
    // can be measured.
    auto player = std::make_optional<Player>(options, "u1");
    player->client.PrefetchTeamData(1, 5);
    // Quitting before the request had arrived would not test a prefetch that is waiting for its
    // answer.
    asked.wait();
    const auto quitting = std::chrono::steady_clock::now();
    player.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, 1s) << trickling;
  }
}

}  // namespace
}  // namespace lantern::test
