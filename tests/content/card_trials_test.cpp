// Plays card_trials.txt, in which every card is seen to do what its description says.

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/card_trial.h"
#include "content/shipped.h"

namespace lantern::test {
namespace {

// The pieces come without their outer blanks, and empty ones are dropped.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t begin = 0; begin < text.size();) {
    // After the last separator find gives npos, so the piece is clamped to the end of the text.
    // The next begin then lies past the end, which stops the loop.
    const std::size_t end = std::min(text.find(separator, begin), text.size());
    const std::string_view piece = text.substr(begin, end - begin);
    if (const std::size_t first = piece.find_first_not_of(' '); first != std::string_view::npos) {
      pieces.emplace_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
    }
    begin = end + separator.size();
  }
  return pieces;
}

// `check` reads "reading = pattern" or "reading = pattern or pattern".
void Expect(const CardTrial& trial, const std::string& check) {
  const std::vector<std::string> sides = Split(check, "=");
  const std::string seen = trial.Read(sides.at(0));
  // The pattern is a shell wildcard that must cover the whole reading, not just a part of it.
  const auto matches = [&](const std::string& pattern) { return fnmatch(pattern.c_str(), seen.c_str(), 0) == 0; };
  EXPECT_TRUE(std::ranges::any_of(Split(sides.at(1), " or "), matches)) << check << ", but saw " << seen;
}

// Takes the script by value, because a leading "foes" entry is removed before the rest is played:
// "foes 2/50" sets one opponent with attack 2 and life 50 in place of the default pair.
void Play(int itemID, std::vector<std::string> script, std::uint64_t seed) {
  constexpr std::string_view kFoes = "foes ";
  std::string foes = "4/100 3/200";
  if (script.at(0).starts_with(kFoes)) {
    foes = script.front().substr(kFoes.size());
    script.erase(script.begin());
  }
  CardTrial trial(itemID, foes, seed);
  for (const std::string& entry : script) {
    if (entry.find('=') == std::string::npos) {
      trial.Do(entry);
    } else {
      Expect(trial, entry);
    }
  }
}

TEST(Cards, DoWhatTheirDescriptionsSay) {
  constexpr int kSeeds = 3;  // so that no line passes by one lucky draw
  std::set<int> tried;
  for (const std::string& line : Split(ReadBytes(SourcePath("tests/content/card_trials.txt")), "\n")) {
    if (line.starts_with('#')) continue;
    SCOPED_TRACE(line);
    // Reads the leading digits and stops at the first other character, so the rest of the line
    // does not disturb it.
    const int itemID = std::stoi(line);
    ASSERT_TRUE(Shipped().items.Find(itemID));
    tried.insert(itemID);
    const std::vector<std::string> script = Split(std::string_view(line).substr(line.find('|') + 1), ";");
    // Each seed gets a game of its own. A word that the trial does not know throws, which is
    // reported as a failure of this line while the others still run.
    for (int seed = 1; seed <= kSeeds; ++seed) EXPECT_NO_THROW(Play(itemID, script, seed));
  }
  for (const ItemDetails& card : Shipped().items.Rows()) {
    EXPECT_TRUE(IsGlossaryEntry(card) || tried.contains(card.itemID)) << "card " << card.itemID << " has no trial";
  }
}

}  // namespace
}  // namespace lantern::test
