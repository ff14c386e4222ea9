/*
 * Checks the client's side of the wire protocol against scripted peers on real sockets. A frame is
 * a four-byte little-endian length followed by its payload; a reply is put together from several
 * frames until a closing marker. The first tests cover cutting and joining frames, the next how a
 * reply's type and body are found, and the rest how an exchange ends when the peer sends nonsense,
 * too much or too slowly, hangs up or is not there. In those cases ReceiveMsg returns nullopt,
 * SendMsg false and Connect null.
 */
#include "net/exchange.h"

#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>

#include <climits>
#include <latch>

#include "net/fixtures.h"
#include "servers/scripted_peer.h"

namespace lantern::test {
namespace {

using namespace std::chrono_literals;
using net::Exchange;
using net::MsgType;
using net::ServerReply;
using testing::ElementsAre;
using testing::HasSubstr;

// What the client makes of these bytes from a server that then hangs up.
std::optional<ServerReply> ReplyTo(const std::string& bytes) {
  const ScriptedPeer peer([&](RawSocket& client) { client.SendBytes(bytes); });
  return Exchange::Connect(peer.Options())->ReceiveMsg();
}

TEST(Frames, AMessageIsCutIntoFramesOf1024Bytes) {
  const std::string full(1024, 'x');
  // 3000 bytes become 1024 + 1024 + 952, each part behind its own length.
  EXPECT_EQ(net::ToFrames(std::string(3000, 'x')),
            Int32(1024) + full + Int32(1024) + full + Int32(952) + std::string(952, 'x'));
  // The size of 6 is given because the literal contains zero bytes, at which a plain C string
  // would end.
  EXPECT_EQ(net::ToFrames("ab"), std::string("\x02\0\0\0ab", 6));
  EXPECT_EQ(net::ToFrames(""), "");
}

TEST(Frames, ComeTogetherAgainWhereverTheBytesAreSplit) {
  // The reader takes an empty payload and one above 1024 bytes, though ToFrames produces neither.
  const std::vector<std::string> sent = {"a", "", std::string(1500, 'x'), "Finish%"};
  std::string bytes;
  for (const std::string& payload : sent) bytes += RawSocket::Frame(payload);

  // Both ends are included, so one portion may be empty, and some splits fall inside a length.
  for (std::size_t split = 0; split <= bytes.size(); ++split) {
    net::FrameReader reader(bytes.size());
    std::vector<std::string> received;
    for (const std::string& portion : {bytes.substr(0, split), bytes.substr(split)}) {
      reader.Append(portion);
      while (const auto frame = reader.Next()) received.emplace_back(*frame);
    }
    ASSERT_EQ(received, sent) << split;
  }
}

TEST(Exchange, FollowsTheFramesOfAReply) {
  // Frames before a known type are dropped and later ones are joined. A later type takes over and
  // keeps the body, but EditUserName% neither does so nor adds to the body. Markers are found amid
  // other text in a frame. GetUserRank%12%13 carries its value between the percent signs and, like
  // GetAddScore%, needs no Finish%. Finish% without a type gives an empty reply, while a missing
  // end gives none.
  const std::pair<std::vector<std::string>, std::optional<ServerReply>> cases[] = {
      {{"dropped", "SendUserData%", "a", "", "EditUserName%", "b", "Finish%", "c"}, {{MsgType::SendUserData, "ab"}}},
      {{"SendUserData%", "a", "GetRankingList%", "b", "Finish%"}, {{MsgType::GetRankingList, "ab"}}},
      {{"GetUserRank%1 SendTeamData%", "a", "\xff Finish% "}, {{MsgType::SendTeamData, "a"}}},
      {{"GetUserRank%12%13"}, {{MsgType::GetUserRank, "12"}}},
      {{"SendTeamData%", "a", "GetAddScore%"}, {{MsgType::GetAddScore, ""}}},
      {{"dropped", "Finish%"}, ServerReply()},
      {{"SendUserData%", "never finished"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& [frames, expected] : cases) {
    std::string bytes;
    for (const std::string& frame : frames) bytes += RawSocket::Frame(frame);
    EXPECT_EQ(ReplyTo(bytes), expected) << testing::PrintToString(frames);
  }
}

TEST(Exchange, TakesAReplyThatDripsInByteByByteButNoPartOfIt) {
  const std::string bytes = RawSocket::Frame("SendUserData%") + RawSocket::Frame("江湖") + RawSocket::Frame("Finish%");
  const ScriptedPeer peer([&](RawSocket& client) {
    for (char byte : bytes) {
      // Single bytes also split the lengths and the multi-byte characters of the payload.
      client.SendBytes({&byte, 1});
      std::this_thread::sleep_for(1ms);
    }
  });
  EXPECT_EQ(Exchange::Connect(peer.Options())->ReceiveMsg(), (ServerReply{MsgType::SendUserData, "江湖"}));
  for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_EQ(ReplyTo(bytes.substr(0, size)), std::nullopt);
}

// The peer stays connected and the client would wait for an hour, so only the length itself can end these.
TEST(Exchange, EndsAtALengthThatCannotBe) {
  // The letters "HTTP" read as a little-endian length are 0x50545448, about 1.3 billion, so an
  // answer from a web server ends here too.
  for (const std::string& start :
       {Int32(-1), Int32(INT_MIN), Int32(INT_MAX), std::string("HTTP/1.1 400 Bad Request")}) {
    const ScriptedPeer peer([&](RawSocket& client) {
      client.SendBytes(start + RawSocket::Frame("Finish%"));
      client.ReadUntilClosed();
    });
    net::ServerOptions options = peer.Options();
    options.silenceTimeout = 1h;
    EXPECT_EQ(Exchange::Connect(options)->ReceiveMsg(), std::nullopt);
  }
}

// 64 frames of 1 MiB reach the limit and 63 stay below it. No type comes before them, so the
// payload is dropped, yet it counts towards the limit.
TEST(Exchange, EndsAReplyThatGrowsPast64MiB) {
  for (const int mebibytes : {63, 64}) {
    const ScriptedPeer peer([&](RawSocket& client) {
      const std::string frame = RawSocket::Frame(std::string(1 << 20, '\0'));
      for (int i = 0; i < mebibytes; ++i) client.SendBytes(frame);
      client.SendFrame("Finish%");
    });
    EXPECT_EQ(Exchange::Connect(peer.Options())->ReceiveMsg().has_value(), mebibytes < 64);
  }
}

TEST(Exchange, GivesUpOnAPeerThatNeitherSpeaksNorListens) {
  std::latch done(1);
  // The peer holds its connections open without reading until the latch opens. The latch is
  // declared first so that it outlives the peer.
  const ScriptedPeer peer([&](RawSocket&) { done.wait(); });
  EXPECT_EQ(Exchange::Connect(Impatient(peer.Options()))->ReceiveMsg(), std::nullopt);
  // 32 MiB is meant to exceed what the socket buffers take in, so that the send has to wait for a
  // reader.
  EXPECT_FALSE(Exchange::Connect(Impatient(peer.Options()))->SendMsg(std::string(32 << 20, 'x')));
  done.count_down();
}

// Each byte comes well within the silence time-out, so only the time of the whole exchange can end it early.
TEST(Exchange, EndsAReplyThatTricklesInPastTheExchangesTime) {
  // The frame has 4 + 13 = 17 bytes, so at 20 ms each it takes about a third of a second: well
  // within 10 s, but past 150 ms.
  const std::string bytes = RawSocket::Frame("GetUserRank%4");
  const ScriptedPeer peer([&](RawSocket& client) {
    for (std::size_t at = 0; at < bytes.size() && client.SendBytes(bytes.substr(at, 1)); ++at) {
      std::this_thread::sleep_for(20ms);
    }
    client.ReadUntilClosed();
  });
  const auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4);
  spdlog::default_logger()->sinks().push_back(sink);

  const std::pair<std::chrono::milliseconds, std::optional<ServerReply>> cases[] = {
      {10s, ServerReply{MsgType::GetUserRank, "4"}}, {150ms, std::nullopt}};
  for (const auto& [exchangeTimeout, expected] : cases) {
    net::ServerOptions options = peer.Options();
    options.silenceTimeout = 1s;
    options.exchangeTimeout = exchangeTimeout;
    EXPECT_EQ(Exchange::Connect(options)->ReceiveMsg(), expected) << exchangeTimeout.count();
  }
  // The sink must come off the shared logger again, or later tests would log into it.
  spdlog::default_logger()->sinks().pop_back();
  EXPECT_THAT(sink->last_formatted(1), ElementsAre(HasSubstr("失去连接 the exchange took longer than 150 ms")));
}

TEST(Exchange, SurvivesAPeerThatHangsUpDuringASend) {
  const ScriptedPeer peer([](RawSocket&) {});
  auto exchange = Exchange::Connect(peer.Options());
  // The first sends may succeed, because the hang-up shows only after a while. By default, writing
  // to a closed socket raises SIGPIPE and ends the process, so getting past this loop is part of
  // the test.
  while (exchange->SendMsg(std::string(1 << 16, 'x'))) {
  }
  EXPECT_FALSE(exchange->SendMsg("more"));
  EXPECT_EQ(exchange->ReceiveMsg(), std::nullopt);
}

TEST(Exchange, DoesNotConnectToWhatIsNotThere) {
  const ReservedPort port;
  EXPECT_FALSE(Exchange::Connect(port.Options()));

  // A listener whose queue is full ignores further callers, as an unreachable host does.
  listen(port.Descriptor(), 0);
  EXPECT_FALSE(Exchange::Connect({.serverIp = "no address", .serverPort = port.Number()}));
  // Cut to 16 bits, this number would be the listening port again, so a connection would show that
  // the range was not checked.
  EXPECT_FALSE(Exchange::Connect({.serverPort = port.Number() + (1 << 16)}));
  // This connection takes the one place in the queue and must stay open during the next attempt.
  const auto queued = RawSocket::Connect(port.Number());
  EXPECT_FALSE(Exchange::Connect({.serverPort = port.Number(), .connectTimeout = 100ms}));
}

}  // namespace
}  // namespace lantern::test
