/*
 * Lets the player pick a story and a hard level, and begins the game with them. A change of story
 * goes through SetCharacterData, which stores the index, picks the level, rewrites the sheet
 * through Refresh and tells the command center; SwitchCharacter adds the sliding portraits.
 * StartStory runs TellAndBegin, which first plays a story board not yet finished and waits until
 * FinishStoryEvent sets finishStory_. Saved progress, kept by story index, decides the level, the
 * button for rereading and whether the board plays.
 */
#include "game/shell/select_story_ui.h"

#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "game/services/display_texts.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/shell/main_menu_ui.h"
#include "game/widgets/general_button.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kShakeDegrees = 25;

const CharacterStory& Story(int index) { return ResourceManager::Instance()->characterStoryList()[index]; }
int StoryCount() { return static_cast<int>(ResourceManager::Instance()->characterStoryList().size()); }

// The card's own words, and under them what its keywords mean.
std::string AbilityText(const ItemDetails& character) {
  const ResourceManager& resources = *ResourceManager::Instance();
  return fmt::format("{}\n<size={}>{}</size>", resources.GetDefaultDes(character), theme::kSmallText,
                     resources.GetItemTermText(character));
}

void ShowSite(const SelectStoryLayout::SiteTag& tag, Site site) {
  tag.text.GetNode().Parent()->SetActive(site != Site::None);
  if (site == Site::None) return;
  tag.emblem.SetSprite(ToolTipUI::GetSiteEmblem(site));
  // The colour table leaves out None, so the site with value 1 takes entry 0. None must have
  // returned before this.
  tag.text.SetText(Enums::GetSiteText(site)).Tinted(theme::ToColor(Settings::COLOR_SITES[static_cast<int>(site) - 1]));
}

}  // namespace

SelectStoryUI::SelectStoryUI() {
  ui_.startBt.OnClick([this] { StartStory(); });
  ui_.storyBt.OnClick([this] { ShowCurrentStory(); });
  ui_.backBt.OnClick([] { MainMenuUI::Instance()->ExitStoryUI(); });
  ui_.gallery.nextCharacterBt.OnClick([this] { SwitchCharacter(true); });
  ui_.gallery.lastCharacterBt.OnClick([this] { SwitchCharacter(false); });
  ui_.sheet.hardLevel.next.OnClick([this] { SwitchHardLevel(); });
  ui_.sheet.hardLevel.last.OnClick([this] { SwitchHardLevel(); });
  SetCharacterBts();

  // finishStoryList is read by story index without a range check, so this call with the number of
  // stories comes ahead of the first read.
  ClientManager::Instance()->Saves().UpdateFinishStoryList(StoryCount());
  if (StoryCount() > 0) ui_.gallery.characterImgs[0]->SetSprite(Story(0).characterImg);
  // Image 0 starts in the frame, in step with currentImgIndex_, and image 1 waits out of sight for
  // the first switch.
  ui_.gallery.characterImgs[1]->GetNode().At(-SelectStoryLayout::kPortraitSlide, 0);
}

void SelectStoryUI::OnEnable() {
  // Heard only while this screen is enabled, so it has to stay enabled under the story board, or
  // TellAndBegin would go on waiting.
  WhileEnabled(EventHandler::FinishStoryEvent.Add([this] { finishStory_ = true; }));
  WhileEnabled(EventHandler::LanguageChangedEvent.Add([this] { Refresh(); }));
  Fade(GetNode().SetAlpha(0), 1, 0.5f);
  // Selecting the same story again picks up progress made since the last showing. It also resets a
  // hard level chosen by hand.
  SetCharacterData(selectCharacterIndex_);
}

void SelectStoryUI::SetCharacterData(int index) {
  if (index < 0 || index >= StoryCount()) return;
  selectCharacterIndex_ = index;
  // A saved level below 0 selects level 0; a saved 0 or 1 selects level 1.
  hardLevel_ = ClientManager::Instance()->userSettings().finishStoryHardLevelList[index] >= 0 ? 1 : 0;
  Refresh();
  CommandCenter::Instance()->Dispatcher().SwitchCurrentTeamData(index, hardLevel_);
}

void SelectStoryUI::Refresh() {
  if (StoryCount() == 0) return;
  const ResourceManager& resources = *ResourceManager::Instance();
  const CharacterStory& story = Story(selectCharacterIndex_);
  const ItemDetails* character = resources.GetItemDetails(story.characterID);
  const SelectStoryLayout::Sheet& sheet = ui_.sheet;
  sheet.characterHeadIcon.SetSprite(resources.GetItemIcon(story.characterID));
  sheet.nameText.SetText(resources.GetItemName(story.characterID));
  sheet.teamText.SetText(LocalText(story.teamNameTextID));
  sheet.descriptionText.SetText(LocalText(story.descriptionID));
  sheet.skillText.SetText(character ? AbilityText(*character) : "");
  sheet.hardLevel.text.SetText(Enums::GetHardLevelText(hardLevel_));
  for (size_t i = 0; i < sheet.siteTextList.size(); ++i) {
    // A story with two sites hides the third tag, and sites beyond the number of tags are not
    // shown.
    ShowSite(sheet.siteTextList[i], i < story.siteList.size() ? story.siteList[i] : Site::None);
  }
  ui_.storyBt.GetNode().SetActive(IsStoryFinished());
}

void SelectStoryUI::SetCharacterBts() {
  for (int i = 0; i < std::ssize(ui_.gallery.characterBts); ++i) {
    Button& button = *ui_.gallery.characterBts[i];
    const bool open = i < StoryCount();
    button.SetInteractable(open);
    button.GetNode().Get<GeneralButton>()->SetIcon(open ? ResourceManager::Instance()->GetItemIcon(Story(i).characterID)
                                                        : Sprite("ui/lock"));
  }
}

void SelectStoryUI::SwitchCharacter(bool next) {
  Punch(ui_.gallery.lensTrans, next ? -kShakeDegrees : kShakeDegrees, 0.15f);
  const int count = StoryCount();
  if (count == 0) return;
  // Going back adds count - 1, since the remainder of a negative number is not positive: with 3
  // stories, 0 leads to (0 + 2) % 3 = 2.
  const int index = (selectCharacterIndex_ + (next ? 1 : count - 1)) % count;
  SetCharacterData(index);

  const float from = next ? SelectStoryLayout::kPortraitSlide : -SelectStoryLayout::kPortraitSlide;
  // For the next story the old portrait leaves to -1100 and the new one comes in from 1100; going
  // back mirrors this. The image index flips between the two moves, so that the new sprite goes to
  // the image that was aside.
  Move(ui_.gallery.characterImgs[currentImgIndex_]->GetNode(), {-from, 0}, kSlideSeconds);
  currentImgIndex_ = 1 - currentImgIndex_;
  Image& coming = ui_.gallery.characterImgs[currentImgIndex_]->SetSprite(Story(index).characterImg);
  Move(coming.GetNode().At(from, 0), {0, 0}, kSlideSeconds);
}

void SelectStoryUI::SwitchHardLevel() {
  hardLevel_ = 1 - hardLevel_;
  Refresh();
}

bool SelectStoryUI::IsStoryFinished() const {
  return ClientManager::Instance()->userSettings().finishStoryList[selectCharacterIndex_];
}

void SelectStoryUI::ShowCurrentStory() { MainMenuUI::Instance()->OpenCharacterStory(selectCharacterIndex_, false); }

void SelectStoryUI::StartStory() {
  // A click during a start under way is dropped, or two routines would wait on the same flag and
  // each begin a game.
  if (StoryCount() > 0 && !starting_.IsRunning()) starting_ = StartRoutine(TellAndBegin());
}

Routine SelectStoryUI::TellAndBegin() {
  if (!IsStoryFinished()) {
    // The flag stays true after an earlier board, and the wait would then end at once. Clearing it
    // before the board opens also keeps a finish from being wiped out.
    finishStory_ = false;
    MainMenuUI::Instance()->OpenCharacterStory(selectCharacterIndex_, true);
    co_await Until([this] { return finishStory_; });
    // Marked after the wait, so a board that was not finished plays again at the next start.
    ClientManager::Instance()->Saves().ChangeFinishStorySettings(selectCharacterIndex_, true);
  }
  CampaignManager::Instance()->NewStoryGame(selectCharacterIndex_, hardLevel_);
}

}  // namespace lantern::game
