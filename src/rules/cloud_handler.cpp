/*
 * Holds the state of a run while commands are handled, and keeps its lists of fighters and slots
 * in step. BeginHandle opens a command with an empty record queue, and FinishHandle hands the
 * queue to the host. Fighters who leave in between are parked until the next BeginHandle, so
 * pointers to them held by acts in progress stay valid.
 */
#include "rules/cloud_handler.h"

#include <utility>

#include "rules/arithmetic.h"
#include "rules/rules_host.h"

namespace lantern {

CloudHandler::CloudHandler(const Content& content, RulesHost& host, Random& random)
    : content(content), host(host), random(random), budget(host) {}

ItemPtr CloudHandler::NewItem(int itemID) const {
  // Ids of 0 or less are not looked up and give null, as does an id without a row. Others yield a
  // copy, so that edits to the item leave the content row alone.
  const ItemDetails* row = itemID > 0 ? GetItemDetails(itemID) : nullptr;
  return row ? row->Copy() : nullptr;
}

Slot* CloudHandler::GetItemSlot(const ItemDetails& item) const {
  for (const Side* holder : {&player, &opponent}) {
    for (const auto& slot : holder->bagSlots) {
      if (slot->Holds(item)) return slot.get();
    }
    for (const FighterPtr& fighter : holder->fighters) {
      for (Slot& slot : fighter->equipSlots) {
        if (slot.Holds(item)) return &slot;
      }
    }
  }
  // Market slots are not searched, so an item on offer gives null.
  return nullptr;
}

std::vector<FighterPtr> CloudHandler::GetAllFighters() const {
  std::vector<FighterPtr> fighters = player.fighters;
  fighters.insert(fighters.end(), opponent.fighters.begin(), opponent.fighters.end());
  return fighters;
}

void CloudHandler::BeginHandle() {
  animQueue_.clear();
  dismissed_.clear();
  disableAddAnim = false;
  budget.BeginCommand();
}

void CloudHandler::FinishHandle() {
  // An empty queue sends nothing.
  if (!animQueue_.empty()) host.TransferReply(std::exchange(animQueue_, {}));
}

void CloudHandler::Dismiss(Fighter& fighter) {
  // The extra share is taken before the erase. Otherwise the list might hold the last one, and
  // `fighter` would be gone when its site is read below.
  dismissed_.push_back(fighter.shared_from_this());
  std::erase(side(fighter.site).fighters, dismissed_.back());
  UpdateEquipSlotList(fighter.site);
}

void CloudHandler::DismissAll(bool site) {
  std::vector<FighterPtr>& fighters = side(site).fighters;
  std::ranges::move(fighters, std::back_inserter(dismissed_));
  // Moving leaves null pointers behind in the list, and this removes them.
  fighters.clear();
  UpdateEquipSlotList(site);
}

void CloudHandler::UpdateEquipSlotList(bool site) {
  Side& team = side(site);
  // The list holds plain pointers into the fighters' own slots, so it has to be rebuilt whenever a
  // fighter joins or leaves the side.
  team.equipSlots.clear();
  for (const FighterPtr& fighter : team.fighters) {
    for (Slot& slot : fighter->equipSlots) team.equipSlots.push_back(&slot);
  }
}

void CloudHandler::EndRun() {
  over_ = true;
  inBattle = false;
  // Dismissed rather than simply cleared, so the fighters outlive the rest of the command.
  DismissAll(kPlayer);
  player.bagSlots.clear();
  offers.marketPool.clear();
}

}  // namespace lantern
