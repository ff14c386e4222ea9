/*
 * Checks that the pictures and sounds which the game refers to exist among its assets. The
 * references come from the card and story tables and from a regex search through the game's
 * sources, and each is then looked up as a drawn icon index or as a file. A name that the code
 * puts together at run time is not seen by that search.
 */
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

#include "content/shipped.h"
#include "model/json.h"
#include "model/media_records.h"

namespace lantern::test {
namespace {

namespace fs = std::filesystem;

// The icon indexes that have a drawing. A sheet's positions must run from 0 without a gap.
std::set<int> DrawnIcons() {
  std::set<int> drawn;
  for (const auto& sheet : fs::directory_iterator(SourcePath("assets/art/Sprites"))) {
    // The folder's number counts thousands and the file's number is added to it: 5.svg in
    // ItemCollection2 is icon 2005.
    const int first =
        1000 * std::stoi(sheet.path().filename().string().substr(std::string_view("ItemCollection").size()));
    for (const auto& file : fs::directory_iterator(sheet)) {
      EXPECT_TRUE(drawn.insert(first + std::stoi(file.path().filename())).second) << file << " shares its position";
    }
  }
  // Only multiples of 1000 may lack a predecessor, so a sheet that does not begin at 0 fails at
  // its lowest drawing.
  for (const int index : drawn) EXPECT_TRUE(index % 1000 == 0 || drawn.contains(index - 1)) << "a gap before " << index;
  return drawn;
}

// What the pattern's group captures anywhere in the game's sources.
std::set<std::string> NamedInCode(const std::regex& pattern) {
  std::set<std::string> names;
  for (const auto& file : fs::recursive_directory_iterator(SourcePath("src/game"))) {
    if (!file.is_regular_file()) continue;
    const std::string code = ReadBytes(file);
    for (std::sregex_iterator match(code.begin(), code.end(), pattern), end; match != end; ++match)
      names.insert((*match)[1]);
  }
  // A pattern that no longer matches anything would let its caller pass without checking a single
  // name.
  EXPECT_FALSE(names.empty());
  return names;
}

TEST(Pictures, EveryCardHasItsOwn) {
  const std::set<int> drawn = DrawnIcons();
  std::map<int, int> owners;
  for (const ItemDetails& card : Shipped().items.Rows()) {
    if (IsGlossaryEntry(card)) continue;
    // A character needs two pictures, and both go into the same owners map, so it may not use one
    // index for both.
    for (const int index :
         card.isCharacter ? std::vector{card.iconIndex, card.animIndex} : std::vector{card.iconIndex}) {
      EXPECT_TRUE(drawn.contains(index)) << "card " << card.itemID << " falls back to the default picture";
      EXPECT_TRUE(owners.emplace(index, card.itemID).second)
          << "cards " << card.itemID << " and " << owners[index] << " look alike";
    }
  }
}

TEST(Pictures, ThatTheCodeOrAStoryNamesAreDrawn) {
  std::set<std::string> names = NamedInCode(std::regex(R"re("((?:ui|fx|backdrops|story|title|figures)/\w+)")re"));
  for (const CharacterStory& story : Shipped().characterStoryData.characterStoryList) names.insert(story.characterImg);
  for (const std::string& name : names) EXPECT_TRUE(fs::exists(SourcePath("assets/art/" + name + ".svg"))) << name;
}

TEST(Sounds, ThatTheGamePlaysAreListedAndRecorded) {
  const auto sounds = LoadJsonFile<SoundDetailsList_SO>(ShippedFolder() + "/SoundDetailsList_SO.json");
  const auto music = LoadJsonFile<SceneSoundList_SO>(ShippedFolder() + "/SceneSoundList_SO.json");

  std::set<std::string> played = NamedInCode(std::regex(R"(SoundName::(\w+))"));
  played.erase("None");
  for (const std::string& view : NamedInCode(std::regex(R"re(PlayBGM\("(\w+)")re"))) {
    // The view leads to its scene entry, and the music there is turned back into a member name, so
    // that music and effects go through the same check below.
    const SceneSoundItem* item = music.GetSceneItem(view);
    ASSERT_TRUE(item) << view << " has no music";
    played.emplace(MemberName(item->music));
  }
  for (const std::string& name : played) {
    const SoundDetails* details = sounds.GetSoundDetails(MemberNamed<SoundName>(name).value());
    ASSERT_TRUE(details) << name << " is not in the sound list";
    EXPECT_TRUE(fs::exists(SourcePath("assets/audio/" + details->soundClip + ".ogg"))) << name;
  }
}

}  // namespace
}  // namespace lantern::test
