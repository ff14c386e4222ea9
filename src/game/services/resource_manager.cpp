/*
 * Loads the icon sheets and the content tables once, at construction, and answers look-ups from
 * them. The overloads that take an identifier find the row first and pass it to the overload for a
 * row. Card pictures all resolve through LoadIcon, while names and descriptions go through
 * LocalText and so come out in the language in use at the time of the call.
 */
#include "game/services/resource_manager.h"

#include "engine/engine.h"
#include "game/services/display_texts.h"
#include "game/services/localization.h"
#include "model/settings.h"

namespace lantern::game {
namespace {

constexpr int kCollectionsCount = 7;
constexpr int kSheetSpan = 1000;
constexpr int kUnknownValue = -10;

// A card with fewer default values than asked for gives "0", and the value -10 is shown as a
// question mark.
std::string DefaultVarText(const ItemDetails& item, std::size_t index) {
  const int value = index < item.defaultVars.size() ? item.defaultVars[index] : 0;
  return value == kUnknownValue ? "?" : std::to_string(value);
}

}  // namespace

// LoadContent uses dataFolder_, which works because the header declares dataFolder_ before
// content_ and members are initialised in that order.
ResourceManager::ResourceManager()
    : dataFolder_(GetEngine().GetAssets().PathOf("data")), content_(LoadContent(dataFolder_)) {
  for (int sheet = 1; sheet <= kCollectionsCount; ++sheet) {
    // Sheets are numbered from 1 but stored from 0, and LoadIcon relies on this order.
    itemCollections_.push_back(GetEngine().GetAssets().Sheet(fmt::format("Sprites/ItemCollection{}", sheet)));
  }
}

void ResourceManager::InitializeTeamData() { content_.items = LoadItemTable(dataFolder_); }

std::string ResourceManager::DataPath(std::string_view file) const { return fmt::format("{}/{}", dataFolder_, file); }

Sprite ResourceManager::LoadIcon(int iconIndex) const {
  // Index 7015 means sheet 7, stored at place 6, and position 15. Anything below 1000, negative
  // numbers included, gives a sheet below 1 and so the default fighter, which also keeps the
  // remainder below from being negative.
  const int sheet = iconIndex / kSheetSpan;
  if (sheet < 1 || sheet > std::ssize(itemCollections_)) return defaultFighter_;
  const std::vector<Sprite>& pictures = itemCollections_[sheet - 1];
  const int position = iconIndex % kSheetSpan;
  return position < std::ssize(pictures) && pictures[position] ? pictures[position] : defaultFighter_;
}

Sprite ResourceManager::GetItemIcon(int itemID) const {
  const ItemDetails* row = GetItemDetails(itemID);
  // An unknown card gives an empty sprite, whereas a known card with an unusable icon index gives
  // the default fighter.
  return row ? GetItemIcon(*row) : Sprite();
}

Sprite ResourceManager::GetItemAnim(const ItemDetails& item) const {
  // An item that carries no figure index of its own borrows the one in its table row. If there is
  // no row either, index 0 leads LoadIcon to the default fighter.
  const ItemDetails* row = item.animIndex > 0 ? &item : GetItemDetails(item.itemID);
  return LoadIcon(row ? row->animIndex : 0);
}

Sprite ResourceManager::GetItemAnim(int itemID) const {
  const ItemDetails* row = GetItemDetails(itemID);
  return row ? GetItemAnim(*row) : Sprite();
}

Sprite ResourceManager::GetHeadIcon(int headIndex) const {
  // A stranger's record may hold any number, and the sum must not overflow.
  const bool isNear = headIndex > -Settings::kHeadIconBase && headIndex < Settings::kHeadIconBase;
  // Within these bounds the sum lies between 1 and twice the base less 1; LoadIcon still checks
  // that a picture exists there.
  return isNear ? LoadIcon(Settings::kHeadIconBase + headIndex) : defaultFighter_;
}

std::string ResourceManager::GetItemName(const ItemDetails& item) const { return LocalText(item.itemNameID); }

std::string ResourceManager::GetItemName(int itemID) const {
  const ItemDetails* row = GetItemDetails(itemID);
  return row ? GetItemName(*row) : "";
}

std::string ResourceManager::GetItemDes(const ItemDetails& item) const { return LocalText(item.descriptionID); }

std::string ResourceManager::GetDefaultDes(const ItemDetails& item) const {
  // With default values of just {3}, "[var1]" becomes 3 and "[var2]" becomes 0.
  return Replace(Replace(GetItemDes(item), "[var1]", DefaultVarText(item, 0)), "[var2]", DefaultVarText(item, 1));
}

std::string ResourceManager::GetItemTermText(const ItemDetails& item) const {
  // The keywords come from the table row, not from the item passed in, and from the row of the
  // overriding card when one is set.
  const ItemDetails* row = GetItemDetails(item.overridePlayResultID > 0 ? item.overridePlayResultID : item.itemID);
  if (!row) return "";
  std::string text;
  for (std::size_t i = 0; i < row->terms.size(); ++i) {
    // A term without a description is left out.
    if (const std::optional<Term> term = Enums::GetTermDes(row->terms[i])) {
      text += fmt::format("{}<b>[{}]</b> {}", i > 0 ? "\n" : "", term->name, term->explanation);
    }
  }
  return text;
}

}  // namespace lantern::game
