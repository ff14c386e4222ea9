#pragma once

#include <string>
#include <vector>

#include "game/services/singleton.h"
#include "model/content.h"

namespace lantern::game {

// Holds the game's content and answers every look-up in it: cards, their pictures and their texts.
// An identifier that names no card gives no picture or an empty text.
class ResourceManager : public Singleton<ResourceManager> {
 public:
  // Loads the icon sheets and the tables. Throws `DataError`.
  ResourceManager();

  // Reads the item table afresh, which ends the life of the rows handed out before. Throws `DataError`.
  void InitializeTeamData();

  const Content& GetContent() const { return content_; }
  const std::vector<ItemDetails>& itemDataList() const { return content_.items.Rows(); }
  const std::vector<CharacterStory>& characterStoryList() const {
    return content_.characterStoryData.characterStoryList;
  }
  const std::string& DataFolder() const { return dataFolder_; }
  // The full path of a file under assets/data.
  std::string DataPath(std::string_view file) const;

  const ItemDetails* GetItemDetails(int itemID) const { return content_.items.Find(itemID); }

  // By sheet * 1000 + position; the default fighter for an index outside every sheet.
  Sprite LoadIcon(int iconIndex) const;
  Sprite defaultFighter() const { return defaultFighter_; }
  Sprite GetItemIcon(const ItemDetails& item) const { return LoadIcon(item.iconIndex); }
  Sprite GetItemIcon(int itemID) const;
  // A character's whole figure.
  Sprite GetItemAnim(const ItemDetails& item) const;
  Sprite GetItemAnim(int itemID) const;
  Sprite GetHeadIcon(int headIndex) const;

  std::string GetItemName(const ItemDetails& item) const;
  std::string GetItemName(int itemID) const;
  std::string GetItemDes(const ItemDetails& item) const;
  // The description with the numbers that the card has outside a run.
  std::string GetDefaultDes(const ItemDetails& item) const;
  // One line for each keyword that the card's description uses.
  std::string GetItemTermText(const ItemDetails& item) const;

 private:
  std::string dataFolder_;
  Content content_;
  Sprite defaultFighter_ = "figures/default_fighter";
  std::vector<std::vector<Sprite>> itemCollections_;
};

}  // namespace lantern::game
