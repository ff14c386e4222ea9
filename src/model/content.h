#pragma once

#include <string>
#include <vector>

#include "model/story_records.h"

namespace lantern {

// Every card of the game, in file order. The rows never change; what enters play is a copy.
class ItemTable {
 public:
  ItemTable() = default;
  explicit ItemTable(std::vector<ItemDetails> rows);

  const std::vector<ItemDetails>& Rows() const { return rows_; }
  // The first row with that identifier, or null.
  const ItemDetails* Find(int itemID) const;

 private:
  std::vector<ItemDetails> rows_;
  std::vector<int> rowOf_;  // by identifier, for those of ordinary size
};

// The tables that the rules play with.
struct Content {
  ItemTable items;
  DialogData_SO dialogData;
  CharacterStoryData_SO characterStoryData;
};

// The packaged opponents, one list for each story.
struct OpponentLists {
  std::vector<TeamData_SO> storyTeamDataList_hard0;
  std::vector<TeamData_SO> storyTeamDataList_hard1;  // for every hard level above 0
};

// `dataFolder` is assets/data. These throw `DataError`, naming the file and the fault.
ItemTable LoadItemTable(const std::string& dataFolder);
Content LoadContent(const std::string& dataFolder);
OpponentLists LoadOpponentLists(const std::string& dataFolder, const CharacterStoryData_SO& stories);

std::string OpponentListPath(const std::string& dataFolder, int storyIndex, int hardLevel);

}  // namespace lantern
