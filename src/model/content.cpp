#include "model/content.h"

#include <fmt/core.h>

#include "model/json.h"

namespace lantern {

ItemTable::ItemTable(std::vector<ItemDetails> rows) : rows_(std::move(rows)) {
  for (std::size_t i = 0; i < rows_.size(); ++i) rowOf_.try_emplace(rows_[i].itemID, i);
}

const ItemDetails* ItemTable::Find(int itemID) const {
  const auto found = rowOf_.find(itemID);
  return found == rowOf_.end() ? nullptr : &rows_[found->second];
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
