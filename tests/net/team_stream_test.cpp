/*
 * Checks the reading and writing of teams as binary streams against samples from another writer,
 * and the refusal of streams that are damaged or hostile in size. Most cases start from the valid
 * SmallStream; Replaced, WithFirstFighter and WithLastObject change one spot in it, using records
 * from the small builders. FaultOf then turns the reader's exception into text, so that a case can
 * name the fault it expects. The last test runs the command-line tool over the same samples.
 */
#include "net/team_stream.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "model/json.h"
#include "net/fixtures.h"

namespace lantern::test {
namespace {

using namespace std::string_literals;
using net::Bytes2Object;
using net::Object2Bytes;
using testing::HasSubstr;

const std::string kSamples[] = {"one-fighter", "two-fighters", "no-peach-list"};

// Comparing parsed values leaves layout and the order of members out of it.
nlohmann::json Json(const std::string& text) { return nlohmann::json::parse(text); }

// Cuts the zero padding. The stream's own last byte is \x0b, so nothing that belongs to it is
// lost.
std::string Unpadded(std::string stream) { return stream.erase(stream.find_last_not_of('\0') + 1); }

// Changes the first occurrence. If there is none, replace throws std::out_of_range, so a pattern
// that no longer fits can't pass unnoticed.
std::string Replaced(std::string stream, const std::string& from, const std::string& to) {
  return stream.replace(stream.find(from), from.size(), to);
}

// Catches only StreamError: any other exception leaves here and fails the test, as damaged input
// must be reported in this one way.
std::string FaultOf(const std::string& stream) {
  try {
    Bytes2Object(stream);
    return "none";
  } catch (const net::StreamError& error) {
    return error.what();
  }
}

// The records from which the cases below build their streams.
std::string Reference(int id) { return "\x09" + Int32(id); }
std::string IntArray(int id, int length) { return "\x0f" + Int32(id) + Int32(length) + "\x08"; }
std::string NullRun(int length) { return "\x0e" + Int32(length); }
// The name's length is written as a single byte, which holds for names under 128 bytes. The array
// gets the id 900, so Reference(900) points at it.
std::string ClassArray(const std::string& name, int length) {
  return "\x07" + Int32(900) + '\0' + Int32(1) + Int32(length) + "\x04" + static_cast<char>(name.size()) + name +
         Int32(2);
}

// The turn, 7, and the year, 2030, differ so that swapped members show, and the three numbers give
// the size that the list cases alter.
std::string SmallStream() {
  TeamData team = TeamNamed("Wen", 7);
  team.peachBuff = {4, 5, 6};
  team.year = 2030;
  return Unpadded(Object2Bytes(team));
}

// Puts the record in place of the first of three neighbouring \x0a bytes and keeps the other two,
// so the members after it stay in step.
std::string WithFirstFighter(const std::string& record) {
  return Replaced(SmallStream(), "\x0a\x0a\x0a\x09", record + "\x0a\x0a\x09");
}

// The record goes in before the closing \x0b, the last byte once the padding is off. Nothing in
// the team refers to it.
std::string WithLastObject(const std::string& record) {
  std::string stream = SmallStream();
  return stream.insert(stream.size() - 1, record);
}

TEST(TeamStream, ReadsWhatAnotherWriterWrote) {
  for (const std::string& name : kSamples) {
    EXPECT_EQ(Json(ToJson(Bytes2Object(Sample(name + ".bin")))), Json(Sample(name + ".json"))) << name;
  }
}

TEST(TeamStream, ReadsBackWhatItWrites) {
  for (const std::string& name : kSamples) {
    const std::string stream = Object2Bytes(FromJson<TeamData>(Sample(name + ".json")));
    EXPECT_EQ(Json(ToJson(Bytes2Object(stream))), Json(Sample(name + ".json"))) << name;
  }
}

// Our reader ignores much that others rely on, such as library names, so a round trip alone would miss it.
TEST(TeamStream, DescribesItsClassesByteForByteAsAnotherWriterDoes) {
  const std::string theirs = Sample("two-fighters.bin");
  const std::string ours = Object2Bytes(Bytes2Object(theirs));
  // Takes the stretch from the first `from` through the next `to`, both included, so that values
  // elsewhere in the streams don't matter.
  const auto description = [](const std::string& stream, const std::string& from, const std::string& to) {
    const std::size_t begin = stream.find(from);
    return stream.substr(begin, stream.find(to, begin) + to.size() - begin);
  };
  // The s suffix is needed in the first span: as a plain literal it would end at its leading zero
  // byte and be empty.
  const std::pair<std::string, std::string> spans[] = {
      {"\0\x01"s, "\x08\x08\x08" + Int32(2)},
      {"ItemDetails" + Int32(86), "FuncNumber" + Int32(2) + "\x01" + Int32(2)},
      {"ActionUnit" + Int32(12), "\x0b\x0b\x01\x01" + Int32(2)},
      {"FuncNumber" + Int32(4), "Variable" + Int32(2) + Int32(2)},
      {"Stability" + Int32(1), Int32(2)},
      {"null]]" + Int32(3), "[]" + Int32(2) + "\x08\x08"},
      {"e089]]" + Int32(3), "\x08\x08\x08"},
  };
  for (const auto& [from, to] : spans) EXPECT_EQ(description(ours, from, to), description(theirs, from, to));
}

TEST(TeamStream, ACardReferencedTwiceStaysOneCard) {
  const ItemPtr card = std::make_shared<ItemDetails>();
  const TeamData team =
      Bytes2Object(Object2Bytes({.fighter0 = card, .bagItem2 = {card, std::make_shared<ItemDetails>()}}));
  // The pointers are compared, not the contents: the other new card is equal in content and must
  // still be a separate object.
  EXPECT_EQ(team.fighter0, team.bagItem2.at(0));
  EXPECT_NE(team.fighter0, team.bagItem2.at(1));
}

TEST(TeamStream, IsPaddedToADoublingBufferAndReadUpToItsEnd) {
  const std::string small = Object2Bytes(TeamNamed("Wen"));
  EXPECT_EQ(small.size(), 4096u);
  // Replacing "Wen" takes away 3 bytes and adds the free space plus 2, and the longer length adds
  // 1, which makes exactly 4096. One more x doubles the buffer.
  const std::string fillsIt(small.size() - Unpadded(small).size() + 2, 'x');  // Its length takes a second byte.
  EXPECT_EQ(Object2Bytes(TeamNamed(fillsIt)).size(), 4096u);
  EXPECT_EQ(Object2Bytes(TeamNamed(fillsIt + "x")).size(), 8192u);
  EXPECT_EQ(Bytes2Object(SmallStream() + "anything at all").userName, "Wen");
}

TEST(TeamStream, GoesByTheNamesOfTypesAndMembersAndNotOfLibraries) {
  // The inner call renames year to turn, and the outer one then renames the first turn to year.
  // The two names have changed places while the values stayed, so the turn reads 2030 and the year
  // 7.
  std::string stream = Replaced(Replaced(SmallStream(), "\x04year", "\x04turn"), "\x04turn", "\x04year");
  while (stream.find("Game,") != std::string::npos) stream = Replaced(stream, "Game,", "Else,");
  const TeamData team = Bytes2Object(stream);
  EXPECT_EQ(team.turn, 2030);
  EXPECT_EQ(team.year, 7);
  EXPECT_EQ(FaultOf(WithLastObject(ClassArray("ItemDetails", 300) + NullRun(300))), "none");
}

TEST(TeamStream, RefusesWhatIsNoTeam) {
  std::string nested;
  // Each record opens inside the one before. A reader that recursed this deep could exhaust the
  // stack, where a StreamError is wanted.
  for (int i = 0; i < 200'000; ++i) nested += "\x01" + Int32(1000 + i) + Int32(1);
  const std::string peachSize = Int32(3) + Int32(3);
  const std::string header = SmallStream().substr(0, 17);

  // Each case names part of the message it expects, so that a stream refused for another reason
  // fails. The huge lengths must be refused before memory is set aside for them; the five length
  // bytes of "huge text" come to 2147483647.
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"foreign root", Sample("foreign-type.bin"), "no part of a team"},
      {"foreign stray array", WithLastObject(ClassArray("Intruder", 0)), "no part of a team"},
      {"foreign list element", Replaced(SmallStream(), "[[System.Int32", "[[System.Int64"), "no part of a team"},
      {"root of another type", header + IntArray(1, 0) + "\x0b", "wrong type"},
      {"no root", header + "\x0b", "leads nowhere"},
      {"unknown member", Replaced(SmallStream(), "\x04year", "\x04yarn"), "wrong members"},
      {"member twice", Replaced(SmallStream(), "\x04year", "\x04turn"), "wrong members"},
      {"cycle", WithFirstFighter(Reference(1)), "wrong type"},
      {"stray cycle", WithLastObject(ClassArray("ItemDetails", 1) + Reference(900)), "wrong type"},
      {"dangling reference", WithFirstFighter(Reference(777)), "leads nowhere"},
      {"deep nesting", WithFirstFighter(nested), "wrong type"},
      {"undescribed class", WithFirstFighter("\x01" + Int32(900) + Int32(777)), "never described"},
      {"one id twice", WithLastObject(IntArray(1, 0)), "one id"},
      {"huge array", WithLastObject(IntArray(900, INT_MAX)), "longer than the stream"},
      {"huge run of nulls", WithLastObject(ClassArray("ItemDetails", INT_MAX) + NullRun(INT_MAX)), "longer than"},
      {"run past the array", WithLastObject(ClassArray("ItemDetails", 2) + NullRun(3)), "does not fit"},
      {"negative length", WithLastObject(IntArray(900, -1)), "negative"},
      {"huge text", Replaced(SmallStream(), "\x03Wen", "\xff\xff\xff\xff\x07"), "cut short"},
      {"broken text", Replaced(SmallStream(), "\x03Wen", "\x03W\xffn"), "UTF-8"},
      {"size past the array", Replaced(SmallStream(), peachSize, Int32(4) + Int32(3)), "size of a list"},
      {"negative size", Replaced(SmallStream(), peachSize, Int32(-1) + Int32(3)), "size of a list"},
  };
  for (const auto& [name, stream, fault] : cases) EXPECT_THAT(FaultOf(stream), HasSubstr(fault)) << name;
}

TEST(TeamStream, RefusesEveryTruncation) {
  const std::string stream = SmallStream();
  // Every shorter prefix is tried, so the end is met inside each kind of record that the stream
  // holds.
  for (std::size_t size = 0; size < stream.size(); ++size) {
    ASSERT_THAT(FaultOf(stream.substr(0, size)), HasSubstr("cut short")) << size;
  }
}

TEST(TeamStream, RefusesASmallStreamThatUnfoldsIntoAHugeTeam) {
  const ItemPtr card = std::make_shared<ItemDetails>();
  // The stream holds the card once and refers to it 2000 times, but written out in full the team
  // would have 2000 times 2000, or four million, terms.
  card->terms.resize(2000);
  EXPECT_THAT(FaultOf(Object2Bytes({.bagItem0 = std::vector(2000, card)})), HasSubstr("far larger"));
}

TEST(TeamStreamTool, ConvertsBothWaysAndGivesOneLineForNoTeam) {
  const auto run = [](std::string_view pipeline) {
    // PATH holds the build's folder alone, so an installed tool of the same name can't be run by
    // mistake.
    return Shell(fmt::format("cd '{}'; PATH='{}'; {}", SourcePath("tests/net/streams").string(),
                             BuildPath("bin").string(), pipeline));
  };
  const ShellResult both = run("team-stream encode <two-fighters.json | team-stream decode");
  EXPECT_EQ(both.status, 0);
  EXPECT_EQ(Json(both.output), Json(Sample("two-fighters.json")));
  for (const char* refused : {"team-stream decode <foreign-type.bin", "team-stream encode <README.md"}) {
    const ShellResult result = run(refused);
    EXPECT_EQ(result.status, 1);
    // The pattern has to match the whole output, so a second line, or none, fails.
    EXPECT_THAT(result.output, testing::MatchesRegex("no team: [^\n]+\n"));
  }
}

}  // namespace
}  // namespace lantern::test
