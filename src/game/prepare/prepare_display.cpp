// How the preparation screen shows a record.

#include <algorithm>

#include "engine/engine.h"
#include "engine/widgets/arranger.h"
#include "game/prepare/fighter_base.h"
#include "game/prepare/merchant.h"
#include "game/prepare/prepare_layout.h"
#include "game/prepare/prepare_ui.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/display_texts.h"
#include "game/services/event_handler.h"
#include "game/stage/audio_manager.h"
#include "game/stage/pool_manager.h"
#include "game/story/event_story_ui.h"
#include "game/tutorial/tutorial_ui.h"
#include "game/widgets/slot_ui.h"
#include "game/widgets/tool_tip_ui.h"
#include "rules/command.h"

namespace lantern::game {
namespace {

// Turn 1 plays step 16 and turn 2 plays step 13, so the steps do not follow the order of the
// turns.
constexpr int kFirstTurnTutorialStep = 16;
constexpr int kSecondTurnTutorialStep = 13;

void Refuse(NoticeType why) { ToolTipUI::Instance()->ShowNotice(why); }

// Zero means the purchase went through. Lack of money is the one refusal that shows a notice;
// other non-zero answers end here silently. The tutorial hears of a purchase only after the
// refusals are out of the way.
void ReactToBuy(int answer) {
  if (answer == kNotEnoughMoney) Refuse(NoticeType::NotEnoughMoney);
  if (answer != 0) return;
  PlaySound(SoundName::Coin);
  EventHandler::CallTutorialFinishEvent(TutorialFinishCondition::BuyItem);
}

// Zero is success and each known refusal has its own notice. A code without a case is dropped
// without sound or notice.
void ReactToMove(int answer) {
  switch (answer) {
    case 0: return PlaySound(SoundName::Equip);
    case kNotEnoughMoney: return Refuse(NoticeType::NotEnoughMoney);
    case kWrongItemKind: return Refuse(NoticeType::InvalidType);
    case kNoFreeSlot: return Refuse(NoticeType::NoSpace);
    default: return;
  }
}

// A number that changes jumps, to catch the eye.
void ShowNumber(Label& label, int number) {
  const std::string text = std::to_string(number);
  // The comparison is with the text already on the label, so a record that repeats the same number
  // starts no animation. A new number is set at 1.5 times its size and shrinks back to 1 in 0.3
  // seconds.
  if (text != label.Text()) Scale(label.SetText(text).GetNode().Scaled(1.5f), 1, 0.3f).Eased(Ease::OutBack);
}

// No free refresh gives the price itself, one gives "0", and three give a 0 followed by (3) in its
// own size tag.
std::string RefreshPriceText(const ViewData& viewData) {
  if (viewData.freeRefreshTimes <= 0) return std::to_string(viewData.refreshPrice);
  return viewData.freeRefreshTimes == 1 ? "0" : fmt::format("0<size=50>({})</size>", viewData.freeRefreshTimes);
}

// The offers share one price, which a trade fee raises.
std::string MarketPriceText(const std::vector<SlotAnimPiece>& offers) {
  // -1 stands for "no offer seen", which keeps a price of 0 apart from an empty market. Empty
  // slots have itemID 0 and are skipped. Prices 3, 4 and an empty slot give "4"; empty slots alone
  // give the dash.
  int price = -1;
  for (const SlotAnimPiece& offer : offers) {
    if (offer.itemID != 0) price = std::max(price, offer.buyPrice);
  }
  return price < 0 ? "–" : std::to_string(price);
}

// Null for a list whose widgets belong to somebody else.
Node* ParentOfList(const PrepareLayout& ui, SlotType type) {
  switch (type) {
    case SlotType::PlayerBag: return &ui.playerBagTrans;
    case SlotType::Market: return &ui.stall.marketTrans;
    case SlotType::Character: return &ui.stall.characterSlotsTrans;
    case SlotType::Task: return &ui.stall.taskSlotsTrans;
    default: return nullptr;
  }
}

}  // namespace

void PrepareUI::OnUpdateDisplayEvent(const ViewData& viewData) {
  // Records from a battle are left alone here, since this screen shows only the preparation.
  if (viewData.inBattle) return;
  // The reaction comes before the lists are updated, so PlayBurnTask finds the task slot where it
  // stood before this record is applied.
  ReactTo(viewData);
  ShowCounters(viewData);
  ShowMarketHeader(viewData);
  UpdateSlotList(playerBagSlots_, viewData.playerBagSlotsAnim, SlotType::PlayerBag);
  UpdateSlotList(marketSlots_, viewData.marketSlotsAnim, SlotType::Market);
  UpdateSlotList(characterSlots_, viewData.characterSlotsAnim, SlotType::Character);
  UpdateSlotList(taskSlots_, viewData.taskSlotsAnim, SlotType::Task);
}

// The meaning of replyAnswer1 depends on the reply: a refusal code for a refresh, a purchase or a
// move, the amount handed to the coin effect for a sale, and the slot index for a burnt task. A
// new round locks the input until the player's turn starts.
void PrepareUI::ReactTo(const ViewData& viewData) {
  const int answer = viewData.replyAnswer1;
  switch (viewData.reply) {
    case Reply::NewRound: SetMode(); return SetInputEnable(false);
    case Reply::ManualRefreshMarket:
      return answer != 0 ? Refuse(NoticeType::NotEnoughMoney) : PlaySound(SoundName::RefreshMarket);
    case Reply::Sell: return Merchant::Instance()->PlayGetCoinEffect(answer);
    case Reply::Buy: return ReactToBuy(answer);
    case Reply::Move: return ReactToMove(answer);
    case Reply::AddMoney: return PlaySound(SoundName::Coin);
    case Reply::StartPlayerTurn: return StartPlayerTurn(viewData.turn);
    // EndTurn locks the input before it sends its command, so an error reply has to unlock it for
    // the player to go on.
    case Reply::Error: return SetInputEnable(true);
    case Reply::BurnTask: return PlayBurnTask(answer, viewData.replyAnswer2);
    case Reply::EnterMoneyHouse:
    case Reply::EnterGambleHouse: return EventStoryUI::Instance()->OpenEventStory(viewData.reply, answer);
    case Reply::FinishStory: return EventStoryUI::Instance()->CloseEventStory();
    default: return;
  }
}

void PrepareUI::StartPlayerTurn(int turn) {
  // Unlocking comes before the tutorial check, because the early return below would otherwise
  // leave players who finished the tutorial locked out.
  SetInputEnable(true);
  if (ClientManager::Instance()->userSettings().finishTutorial) return;
  if (turn == 1) TutorialUI::Instance()->PlayTutorial(kFirstTurnTutorialStep);
  if (turn == 2) TutorialUI::Instance()->PlayTutorial(kSecondTurnTutorialStep);
}

void PrepareUI::PlayBurnTask(int taskIndex, int itemID) {
  PlaySound(SoundName::Coin);
  // std::ssize is signed, so an index of -1 compares as less than zero and is not turned into a
  // huge number. With three slots, -1 and 3 both fall back to the pointer's position.
  const bool atSlot = taskIndex >= 0 && taskIndex < std::ssize(taskSlots_);
  const Vec2 point =
      atSlot ? taskSlots_[taskIndex]->GetNode().WorldPosition() : GetEngine().GetInput().PointerWorldPosition();
  PoolManager::Instance()->PlayParticleEffectEvent(ParticleEffectType::BurnItem, itemID, point, false);
  PoolManager::Instance()->PlayParticleEffectEvent(ParticleEffectType::AttackShine, 0, point, false);
  PlaySound(SoundName::Blood);
}

// Runs at a new round and again after a change of language, so the team name is fetched anew each
// time.
void PrepareUI::SetMode() {
  ui_->topBar.userNameText.SetText(CampaignManager::Instance()->PlayerTeamName());
  ui_->topBar.userHead.SetSprite(CampaignManager::Instance()->PlayerTeamHead());
  ui_->escToMainMenu.rankedScore.SetActive(!CampaignManager::Instance()->isStoryMode());
}

void PrepareUI::ShowCounters(const ViewData& viewData) {
  TopBarLayout& bar = ui_->topBar;
  ShowNumber(bar.playerMoneyText, viewData.playerMoney);
  bar.moneyNextTurnText.SetText(fmt::format("({})", viewData.moneyNextTurn));
  bar.turnText.SetText(Enums::GetRoundText(viewData.turn));
  ShowNumber(bar.progressText, viewData.winProgress);
  ShowHearts(bar.heartsParent, viewData.heartNum);
  ShowNumber(bar.levelText, viewData.level);

  // An empty result means there is no further level. The bar then gives way to the top level mark,
  // and the return below keeps the empty value from being read.
  const std::optional<int> need = Settings::ExpToLeave(viewData.level);
  bar.levelUpBar.SetActive(need.has_value());
  bar.topLevelMark.SetActive(!need);
  if (!need) return;
  bar.levelUpProgressText.SetText(fmt::format("{}/{}", viewData.exp, *need));
  // Both numbers are cast first, since whole-number division would give 0 until the level is full.
  // 3 of 4 fills 0.75 of the bar, and the clamp keeps surplus experience from drawing past its
  // end.
  const float filled = std::clamp(static_cast<float>(viewData.exp) / static_cast<float>(*need), 0.f, 1.f);
  bar.levelUpProgressBar.Anchored({0, 0}, {filled, 1});
}

void PrepareUI::ShowMarketHeader(const ViewData& viewData) {
  ui_->stall.marketLevelIcon.SetSprite(ToolTipUI::GetLevelIcon(viewData.level));
  ui_->stall.marketRefreshPriceText.SetText(RefreshPriceText(viewData));
  ui_->stall.marketPriceText.SetText(MarketPriceText(viewData.marketSlotsAnim));
}

void PrepareUI::UpdateSlotList(std::vector<SlotUI*>& slots, const std::vector<SlotAnimPiece>& pieces, SlotType type) {
  // Widgets are rebuilt only when the count differs; otherwise the same ones take the new pieces.
  // A type without a parent in ParentOfList gets no new widgets, so the loop checks the index and
  // logs the pieces left over.
  if (slots.size() != pieces.size()) InitSlotList(slots, pieces.size(), type);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i < slots.size()) {
      slots[i]->UpdateSlot(pieces[i], type);
    } else {
      WriteLog(LogLevel::Info,
               fmt::format("IndexOutOfRange {} {} --   {} ,{}", MemberName(type), i, pieces.size(), slots.size()));
    }
  }
}

void PrepareUI::InitSlotList(std::vector<SlotUI*>& slots, std::size_t count, SlotType type) {
  Node* parent = ParentOfList(*ui_, type);
  if (!parent) return;
  // A shrinking list hands back all its widgets and is filled again from nothing, while a growing
  // one keeps those it has. Going from 5 to 3 returns five and takes three; going from 3 to 5
  // takes two.
  if (slots.size() > count) {
    // The selection must go first, or standbySlot_ would still point to a widget that the pool may
    // hand out elsewhere.
    if (standbySlot_ && standbySlot_->slotType == type) CancelStandbySlot();
    // std::exchange empties the member list at once, while the loop runs over the old contents.
    for (SlotUI* slot : std::exchange(slots, {})) PoolManager::Instance()->DestroySlot(*slot);
  }
  while (slots.size() < count) {
    SlotUI& slot = PoolManager::Instance()->GetSlot();
    slot.GetNode().SetParent(*parent).Scaled(1);
    slot.InitializeSlot(type);
    // The size before push_back is the position the slot is about to take, so slotIndex matches
    // its place in the list.
    slot.slotIndex = static_cast<int>(slots.size());
    slots.push_back(&slot);
  }
  // The bag wraps into several rows and resizes its rack; the other lists are laid out by the Row
  // on their parent.
  if (type == SlotType::PlayerBag) {
    ArrangeBag(*parent, slots);
  } else {
    // At once, since the slots' effects start from where they stand.
    parent->Get<Row>()->Arrange();
  }
}

void PrepareUI::ShowAllFighterBases() {
  for (FighterBase* stand : ui_->fighterBases) stand->ShowBase();
}

void PrepareUI::HideFighterBase(int index) {
  // An index that matches no stand is ignored, as it comes from an event and not from this list.
  if (index >= 0 && index < std::ssize(ui_->fighterBases)) ui_->fighterBases[index]->HideBase();
}

}  // namespace lantern::game
