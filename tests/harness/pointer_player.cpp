/*
 * Plays turns by reading cards and numbers off the preparation screen and answering them with
 * clicks and drags. A turn of shopping repeats recruiting, using the bag and buying between
 * refreshes, then does the tasks, and the fight follows. Drags go through Drop, which waits in
 * Settle until the screen takes input again, so the next decision meets the state that the last
 * one left. Two fields outlive a single step: whether the house's offer was tried, and whose turn
 * it is to eat.
 */
#include "harness/pointer_player.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "game/prepare/prepare_ui.h"
#include "game/prepare/select_item_ui.h"
#include "game/services/campaign_manager.h"
#include "game/services/resource_manager.h"
#include "game/stage/fighter_coll.h"
#include "game/stage/fighter_control.h"
#include "game/stage/fighter_ui.h"
#include "game/stage/stands.h"
#include "game/stage/view_manager.h"
#include "game/widgets/slot_ui.h"

namespace lantern::test {
namespace {

constexpr int kMostRefreshes = 4;
constexpr int kCheapestPurchase = 3;
constexpr float kGlanceSeconds = 0.2f;
// At 0.2 seconds a glance, Settle gives up after 1000 seconds of waiting.
constexpr int kMostGlances = 5000;
constexpr Vec2 kBareGround{-200, -1040};

// Callers take a null card to mean an empty slot.
const ItemDetails* CardOf(const SlotUI& slot) { return ResourceManager::Instance()->GetItemDetails(slot.itemID); }

const std::vector<FighterUI*>& Teammates() { return FighterControl::Instance()->teammates(); }

bool IsConsumedOrWorn(const ItemDetails& card) {
  return card.IsType(ItemType::Food) || card.IsType(ItemType::Weapon) || card.IsType(ItemType::Helmet);
}

// The test is also given the null card of an empty slot and must cope with it. That is how
// BuyOffers finds a free slot, with a plain logical not.
template <class Test>
const SlotUI* FindSlot(const std::vector<SlotUI*>& slots, Test test) {
  const auto found = std::ranges::find_if(slots, [&](const SlotUI* slot) { return test(CardOf(*slot)); });
  return found == slots.end() ? nullptr : *found;
}

}  // namespace

void PointerPlayer::PlayTurn() {
  Shop();
  Fight();
}

// Recruiting comes first because food and equipment have no use without a teammate, and the bag is
// used before buying to free slots for the offers. The last UseBag catches what has reached the
// bag since.
void PointerPlayer::Shop() {
  Settle();
  for (int refreshes = 0; refreshes <= kMostRefreshes; ++refreshes) {
    Recruit();
    UseBag();
    BuyOffers();
    if (Read("Money") <= kCheapestPurchase) break;
    game_.Click(Part("RefreshButton"));
    Settle();
  }
  DoTasks();
  UseBag();
}

void PointerPlayer::Fight() {
  game_.Click(Part("EndTurn"));
  if (PrepareUI::Instance()->inputEnable) throw std::runtime_error("the turn did not end");
  Node& speed = game_.Find("Battle/Speed");
  if (!game_.WaitUntil([&] { return CanReach(speed); })) throw std::runtime_error("the battle did not begin");
  while (CanReach(speed) && TestGame::TextsOf(speed).front() != "×3") game_.Click(speed);
  Settle();
}

// Each round waits before it looks, so that what the last action set off has time to begin. The
// result tip and the pick-one panel are answered even while records play, the houses only once
// they are idle.
void PointerPlayer::Settle() {
  for (int glance = 0; glance < kMostGlances; ++glance) {
    game_.Wait(kGlanceSeconds);
    if (!CampaignManager::Instance()->campaignIsOn()) return;
    if (Node& prompt = game_.Find("BattleResult/Continue"); prompt.IsShown()) {
      game_.Click(prompt);
    } else if (SelectItemUI::Instance()->isOpen()) {
      game_.Click(game_.Find("PickOne/Choice0"));
    } else if (ViewManager::Instance()->IsIdle() && !AnswerHouse() && CanReach(Part("EndTurn"))) {
      return;
    }
  }
  throw std::runtime_error("the game never gave the turn back");
}

// Tries the house's first offer once, and then leaves.
bool PointerPlayer::AnswerHouse() {
  const Node& offer = game_.Find("Houses/Option0");
  const Node& leave = game_.Find("Houses/Option2");
  if (!leave.IsShown()) return false;
  // The exchange runs first and marks the house as tried even when no offer is shown. The first
  // call takes a shown offer, and a second call with the house still open leaves.
  game_.Click(std::exchange(triedHouse_, true) || !offer.IsShown() ? leave : offer);
  return true;
}

// Takes the first text that starts with a digit, and stoi stops at the first character that is not
// one, so "3/10" reads as 3. Without such a text the answer is 0. The cast keeps isdigit defined
// for the bytes of signs like "×".
int PointerPlayer::Read(std::string_view part) {
  for (const std::string& text : TestGame::TextsOf(Part(part))) {
    if (std::isdigit(static_cast<unsigned char>(text.front()))) return std::stoi(text);
  }
  return 0;
}

Node& PointerPlayer::Part(std::string_view name) { return game_.Find(fmt::format("Prepare/{}", name)); }

// Each child of the list must carry a SlotUI, because callers use the pointers unchecked.
std::vector<SlotUI*> PointerPlayer::Slots(std::string_view list) {
  std::vector<SlotUI*> slots;
  for (const Node* child : Part(list).Children()) slots.push_back(child->Get<SlotUI>());
  return slots;
}

// Asks the hit testing what lies at the node's aim point. A child of the node counts as the node,
// while anything else on top makes it unreachable, though it is still shown.
bool PointerPlayer::CanReach(const Node& node) {
  const Node* met = game_.GetEngine().GetInput().NodeAt(Driver::Aim(node).point);
  return met && met->IsWithin(node);
}

void PointerPlayer::Drop(const SlotUI& slot, Driver::Aim target) {
  // A drag may lead to another house, whose first offer is then tried afresh.
  triedHouse_ = false;
  game_.Drag(slot, target);
  Settle();
}

void PointerPlayer::Recruit() {
  for (int stand = 0; stand < kStandCount; ++stand) {
    if (std::ranges::count(Teammates(), stand, &FighterUI::baseIndex) > 0) continue;
    const SlotUI* offer =
        FindSlot(Slots("Characters"), [&](const ItemDetails* card) { return card && card->buyPrice <= Read("Money"); });
    if (offer) Drop(*offer, Part(fmt::format("Stand{}", stand)));
  }
}

void PointerPlayer::DoTasks() {
  for (std::size_t i = 0; i < Slots("Tasks").size(); ++i) {
    const SlotUI& offer = *Slots("Tasks")[i];
    const ItemDetails* task = CardOf(offer);
    if (!task) continue;
    // A task that names no card type needs no target card and is dropped on bare ground. Otherwise
    // the first named type picks a card from the bag, and the task stays where it is when none
    // fits.
    if (task->appointedValues.empty()) {
      Drop(offer, kBareGround);
      continue;
    }
    const auto fits = [&](const ItemDetails* card) { return card && card->IsType(ItemType{task->appointedValues[0]}); };
    if (const SlotUI* target = FindSlot(Slots("BagSlots"), fits)) Drop(offer, *target);
  }
}

// Any purchase may change the market, so the shelf is looked at afresh each time.
void PointerPlayer::BuyOffers() {
  // Money and price are read again each round: with 5 to spend at a price of 3, one purchase
  // leaves 2 and ends the loop.
  for (std::size_t i = 0; i < Slots("Offers").size() && Read("Money") >= Read("PriceSign"); ++i) {
    const SlotUI& offer = *Slots("Offers")[i];
    const ItemDetails* card = CardOf(offer);
    if (!card) continue;
    // Food and equipment that nobody can use now stay on the shelf, and other cards go to the
    // first empty bag slot.
    if (const Node* target = UseFor(*card)) {
      Drop(offer, *target);
    } else if (const SlotUI* free = FindSlot(Slots("BagSlots"), std::logical_not()); free && !IsConsumedOrWorn(*card)) {
      Drop(offer, *free);
    }
  }
}

void PointerPlayer::UseBag() {
  for (const SlotUI* slot : Slots("BagSlots")) {
    const ItemDetails* card = CardOf(*slot);
    if (!card || !IsConsumedOrWorn(*card)) continue;
    const Node* target = UseFor(*card);
    Drop(*slot, target ? *target : Part("Merchant"));
  }
}

const Node* PointerPlayer::UseFor(const ItemDetails& card) {
  if (Teammates().empty() || !IsConsumedOrWorn(card)) return nullptr;
  if (card.IsType(ItemType::Food)) {
    // Meals go round the team, and the count carries over between turns: with three teammates,
    // five meals go to 0, 1, 2, 0 and 1.
    return &Teammates()[meals_++ % Teammates().size()]->GetNode().GetInChildren<FighterColl>()->GetNode();
  }
  for (const FighterUI* teammate : Teammates()) {
    const SlotUI& slot = *teammate->equipSlots[card.IsType(ItemType::Weapon) ? 0 : 1];
    // Only an empty slot or a lower level gives way, so a card of equal level finds no use here.
    if (const ItemDetails* worn = CardOf(slot); !worn || worn->level < card.level) return &slot.GetNode();
  }
  return nullptr;
}

}  // namespace lantern::test
