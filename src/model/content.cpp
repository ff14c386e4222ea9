/*
 * Loads the tables from JSON and finds cards by identifier. ItemTable builds its index once, and
 * Find reads it or, for identifiers outside it, searches the rows. The story table must be loaded
 * before the opponents, as its length decides how many team files are read.
 */
#include "model/content.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/json.h"

namespace lantern {
namespace {

// The rules look a card up for every value of every record, so the identifiers below this index a plain list.
constexpr int kIndexedIDs = 10'000;
constexpr int kNoRow = -1;

bool IsIndexed(int itemID) { return itemID >= 0 && itemID < kIndexedIDs; }

}  // namespace

// The index holds row positions, not pointers, so it stays right in a copy of the table.
ItemTable::ItemTable(std::vector<ItemDetails> rows) : rows_(std::move(rows)), rowOf_(kIndexedIDs, kNoRow) {
  // Backwards, so that the first row of an identifier stays.
  for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
    if (IsIndexed(rows_[row].itemID)) rowOf_[rows_[row].itemID] = row;
  }
}

const ItemDetails* ItemTable::Find(int itemID) const {
  // A default-constructed table has an empty index as well, so the check for rows keeps it from
  // being read out of bounds.
  if (IsIndexed(itemID) && !rows_.empty()) return rowOf_[itemID] == kNoRow ? nullptr : &rows_[rowOf_[itemID]];
  const auto found = std::ranges::find(rows_, itemID, &ItemDetails::itemID);
  return found == rows_.end() ? nullptr : &*found;
}

ItemTable LoadItemTable(const std::string& dataFolder) {
  return ItemTable(LoadJsonFile<std::vector<ItemDetails>>(dataFolder + "/ItemData.json"));
}

Content LoadContent(const std::string& dataFolder) {
  Content content;
  content.items = LoadItemTable(dataFolder);
  content.dialogData = LoadJsonFile<DialogData_SO>(dataFolder + "/DialogData_SO.json");
  content.characterStoryData = LoadJsonFile<CharacterStoryData_SO>(dataFolder + "/CharacterStoryData_SO.json");
  return content;
}

// Both lists get one entry for each story, so a story's index is its place in either. A missing
// hard1 file stops the loading just as a missing hard0 file does.
OpponentLists LoadOpponentLists(const std::string& dataFolder, const CharacterStoryData_SO& stories) {
  OpponentLists lists;
  for (int story = 0; story < std::ssize(stories.characterStoryList); ++story) {
    lists.storyTeamDataList_hard0.push_back(LoadJsonFile<TeamData_SO>(OpponentListPath(dataFolder, story, 0)));
    lists.storyTeamDataList_hard1.push_back(LoadJsonFile<TeamData_SO>(OpponentListPath(dataFolder, story, 1)));
  }
  return lists;
}

std::string OpponentListPath(const std::string& dataFolder, int storyIndex, int hardLevel) {
  return fmt::format("{}/teams/story{}_hard{}.json", dataFolder, storyIndex, hardLevel);
}

}  // namespace lantern
