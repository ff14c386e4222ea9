/*
 * Maps stand and slot numbers to the numbered fields through tables of member pointers, so that
 * code can loop over them. Copying a team goes through the same accessors to replace each card
 * pointer in turn.
 */
#include "model/team_data.h"

#include <array>

namespace lantern {
namespace {

// A field's position in its table is its number; `at` throws `std::out_of_range` for any other.
constexpr std::array kFighters{&TeamData::fighter0, &TeamData::fighter1, &TeamData::fighter2};
constexpr std::array kEquipment{&TeamData::items_fighter0, &TeamData::items_fighter1, &TeamData::items_fighter2};
constexpr std::array kBag{&TeamData::bagItem0, &TeamData::bagItem1, &TeamData::bagItem2,
                          &TeamData::bagItem3, &TeamData::bagItem4, &TeamData::bagItem5};

void Unshare(ItemPtr& card) { card = card ? card->Copy() : std::make_shared<ItemDetails>(); }

}  // namespace

ItemPtr& TeamData::FighterOn(int stand) { return this->*kFighters.at(stand); }
const ItemPtr& TeamData::FighterOn(int stand) const { return this->*kFighters.at(stand); }
std::vector<ItemPtr>& TeamData::EquipmentOn(int stand) { return this->*kEquipment.at(stand); }
const std::vector<ItemPtr>& TeamData::EquipmentOn(int stand) const { return this->*kEquipment.at(stand); }
std::vector<ItemPtr>& TeamData::BagStack(int slot) { return this->*kBag.at(slot); }
const std::vector<ItemPtr>& TeamData::BagStack(int slot) const { return this->*kBag.at(slot); }

TeamData TeamData::Copy() const {
  // This memberwise copy still shares its cards with the source until the loops below replace
  // them.
  TeamData copy = *this;
  copy.fighterLifeBuff = copy.score = copy.teamDataID = copy.userHeadIndex = 0;
  copy.uid.reset();
  for (int stand = 0; stand < kStands; ++stand) {
    Unshare(copy.FighterOn(stand));
    // By reference, so the list's own pointer is replaced. A list keeps its length: one of two
    // cards, one null, yields two cards, one blank.
    for (ItemPtr& card : copy.EquipmentOn(stand)) Unshare(card);
  }
  for (int slot = 0; slot < kBagSlots; ++slot) {
    for (ItemPtr& card : copy.BagStack(slot)) Unshare(card);
  }
  return copy;
}

}  // namespace lantern
