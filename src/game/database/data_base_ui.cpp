/*
 * Runs the team database screen on top of the command dispatcher, through which it reaches the
 * lists of teams. The screen keeps `current_`, the choice being shown, and the bag slots borrowed
 * from the pool. Button handlers read the text inputs, turn a choice into a list position through
 * ExistData, and pass that position to the dispatcher. Display updates redraw the bag, the date
 * and the score. The list in use must stay the one `current_` names, since a position means
 * nothing in another list.
 */
#include "game/database/data_base_ui.h"

#include "game/prepare/prepare_layout.h"
#include "game/services/command_center.h"
#include "game/services/event_handler.h"
#include "game/services/resource_manager.h"
#include "game/shell/scene_manager.h"
#include "game/stage/fighter_control.h"
#include "game/stage/pool_manager.h"
#include "game/widgets/slot_ui.h"
#include "net/frames.h"

namespace lantern::game {
namespace {

constexpr int kNoTeam = -1;
constexpr int kHardLevels = 2;

CommandDispatcher& Dispatcher() { return CommandCenter::Instance()->Dispatcher(); }

std::optional<int> Read(const TextInput& input) { return net::ParseInt(input.Text()); }

void Write(TextInput& input, int value) { input.SetText(std::to_string(value)); }

bool ListExists(int story, int hardLevel) {
  // Stories count from 0, so with 5 of them 4 is the last valid one; the hard level is 0 or 1.
  const auto stories = std::ssize(ResourceManager::Instance()->characterStoryList());
  return story >= 0 && story < stories && hardLevel >= 0 && hardLevel < kHardLevels;
}

}  // namespace

DataBaseUI::DataBaseUI() {
  ui_.returnBt.OnClick(ReturnToMainMenu);
  ui_.browser.loadDataBt.OnClick([this] { LoadData(); });
  ui_.browser.lastDataBt.OnClick([this] { Browse(-1); });
  ui_.browser.nextDataBt.OnClick([this] { Browse(1); });
  ui_.browser.battleSimulationBt.OnClick([this] { SimulateBattle(); });
  ui_.browser.refreshScoreBt.OnClick([this] { RefreshScore(); });
  ui_.team.deleteDataBt.OnClick([this] { DeleteData(); });
  ui_.team.copyDataBt.OnClick([this] { CopyData(); });
  ui_.team.editFighterBt.OnClick([this] { EditFighter(); });
  ui_.team.editTeamInfoBt.OnClick([this] { EditTeamInfo(); });
}

void DataBaseUI::ReturnToMainMenu() { SceneManager::Instance()->LoadMainMenu(); }

void DataBaseUI::OnEnable() {
  // Subscribed before the load below, so that a display update raised while loading already
  // reaches the screen.
  WhileEnabled(EventHandler::UpdateDisplayEvent.Add([this](const ViewData& viewData) { OnUpdateDisplay(viewData); }));
  // At every visit, since a run played in between leaves its own state in the rules.
  CommandCenter::Instance()->TransferCommand(Command::NewCloudHandler);
  LoadDefaults();
}

int DataBaseUI::ExistData(int turn, int dataIndex) const {
  const std::vector<TeamData>& teams = Dispatcher().currentTeamData().teamDataList;
  int found = kNoTeam;
  int total = 0;
  for (int position = 0; position < std::ssize(teams); ++position) {
    // The count goes up only for teams of the asked turn, because of the order of the two tests.
    // With turns 1, 2, 1 in the list, turn 1 and number 2 give position 2. The loop runs on after
    // a match, since the label needs the full total. A number of 0 never matches.
    if (teams[position].turn == turn && ++total == dataIndex) found = position;
  }
  ui_.browser.totalDataNumber.SetText(std::to_string(total));
  return found;
}

void DataBaseUI::LoadDefaults() {
  // No team, unless the first one is there to load.
  current_ = {.dataIndex = 0};
  ui_.browser.score.SetText("0");
  ui_.team.dataContent.Hide();
  // The default choice is the first team of turn 1 in story 0 at hard level 0. If it is missing,
  // `current_` keeps the number 0, which the next line tests.
  Load({});
  if (current_.dataIndex == 0) FighterControl::Instance()->ClearFighters();
}

void DataBaseUI::LoadData() {
  const std::optional<int> story = Read(ui_.browser.storyCharacterIndexInput);
  const std::optional<int> hardLevel = Read(ui_.browser.hardLevelInput);
  const std::optional<int> turn = Read(ui_.browser.turnInput);
  const std::optional<int> dataIndex = Read(ui_.browser.dataIndexInput);
  if (story && hardLevel && turn && dataIndex) Load({*story, *hardLevel, *turn, *dataIndex});
}

void DataBaseUI::Load(Choice choice) {
  int position = kNoTeam;
  if (ListExists(choice.story, choice.hardLevel)) {
    Dispatcher().SwitchCurrentTeamData(choice.story, choice.hardLevel);
    position = ExistData(choice.turn, choice.dataIndex);
  }
  if (position == kNoTeam) {
    // Otherwise Delete would remove a team of another list than the one on screen.
    Dispatcher().SwitchCurrentTeamData(current_.story, current_.hardLevel);
  } else {
    // Set before ShowTeam, since ShowDateAndScore finds its team through `current_` when the
    // display updates.
    current_ = choice;
    ShowTeam(position);
  }
  // Written back in both cases, so a refused choice gives way in the inputs to the one still in
  // force.
  Write(ui_.browser.storyCharacterIndexInput, current_.story);
  Write(ui_.browser.hardLevelInput, current_.hardLevel);
  Write(ui_.browser.turnInput, current_.turn);
  Write(ui_.browser.dataIndexInput, current_.dataIndex);
  ui_.browser.index.SetText(std::to_string(position));
}

void DataBaseUI::ShowTeam(int position) const {
  CommandCenter::Instance()->TransferCommand(Command::LoadDatabaseTeamData, position);
  // The position must be one that ExistData found in the list in use, since the result is
  // dereferenced at once.
  const TeamData& team = *Dispatcher().GetTeamDataByIndex(position);
  const std::string name = team.userName.value_or("");
  ui_.team.dataContent.Show();
  ui_.team.teamName.SetText(name);
  ui_.team.teamNameInput.SetText(name);
  Write(ui_.team.editTurnInput, team.turn);
  Write(ui_.team.teamHeadInput, team.userHeadIndex);
  ui_.team.headIcon.SetSprite(ResourceManager::Instance()->GetHeadIcon(team.userHeadIndex));
}

void DataBaseUI::ShowDateAndScore() const {
  // Null when no team is loaded; the date and score labels then keep their text.
  const TeamData* team = Dispatcher().GetTeamDataByIndex(CurrentPosition());
  if (!team) return;
  ui_.team.timeText.SetText(fmt::format("{}/{}/{}", team->year, team->month, team->day));
  ui_.browser.score.SetText(std::to_string(team->score));
}

void DataBaseUI::OnUpdateDisplay(const ViewData& viewData) {
  const std::vector<SlotAnimPiece>& bag = viewData.playerBagSlotsAnim;
  PoolManager& pools = *PoolManager::Instance();
  if (bag.size() < bagSlots_.size()) {
    for (SlotUI* slot : std::exchange(bagSlots_, {})) pools.DestroySlot(*slot);
  } else {
    while (bagSlots_.size() < bag.size()) {
      SlotUI& slot = pools.GetSlot();
      slot.GetNode().SetParent(ui_.team.bagSlotParent).Scaled(1);
      slot.InitializeSlot(SlotType::PlayerBag);
      slot.slotIndex = static_cast<int>(bagSlots_.size());
      bagSlots_.push_back(&slot);
    }
    ArrangeBag(ui_.team.bagSlotParent, bagSlots_);
  }
  for (SlotUI* slot : bagSlots_) slot->UpdateSlot(bag[slot->slotIndex], SlotType::PlayerBag);
  ShowDateAndScore();
}

// Moves by the list and turn on screen, then loads what the inputs name with the new number.
void DataBaseUI::Browse(int step) {
  const int dataIndex = current_.dataIndex + step;
  // Stops at both ends of the turn: below the first team comes number 0, which names none.
  if (ExistData(current_.turn, dataIndex) == kNoTeam) return;
  Write(ui_.browser.dataIndexInput, dataIndex);
  LoadData();
}

void DataBaseUI::DeleteData() {
  const int position = CurrentPosition();
  if (position == kNoTeam) return;
  Dispatcher().DeleteTeamData(position);
  // The number is looked up afresh after the deletion. If the turn still has a team with that
  // number, it is loaded next; otherwise the screen falls back to the defaults.
  if (CurrentPosition() == kNoTeam) {
    LoadDefaults();
  } else {
    Load(current_);
  }
}

void DataBaseUI::SimulateBattle() const {
  // These are positions in the list in use, as the index label shows them, and not numbers within
  // a turn. An unreadable one becomes -1, which must fetch no team for the test below to refuse
  // it.
  const int red = Read(ui_.browser.battleIndex1).value_or(kNoTeam);
  const int blue = Read(ui_.browser.battleIndex2).value_or(kNoTeam);
  if (Dispatcher().GetTeamDataByIndex(red) && Dispatcher().GetTeamDataByIndex(blue)) {
    CommandCenter::Instance()->TransferCommand(Command::BattleSimulate, red, blue);
  }
}

void DataBaseUI::RefreshScore() const {
  Dispatcher().RefreshTeamDataScore();
  ShowDateAndScore();
}

void DataBaseUI::CopyData() const {
  const int position = CurrentPosition();
  const std::optional<int> story = Read(ui_.browser.storyCharacterIndexInput);
  const std::optional<int> hardLevel = Read(ui_.browser.hardLevelInput);
  // The source is the team on screen, while the inputs name the list it goes to, which may differ
  // from the one in use.
  if (position != kNoTeam && story && hardLevel) Dispatcher().CopyTeamData(position, *story, *hardLevel);
}

void DataBaseUI::EditFighter() const {
  const int position = CurrentPosition();
  const std::optional<int> stand = Read(ui_.team.editFighterIndexInput);
  const std::optional<int> attack = Read(ui_.team.editAttackInput);
  const std::optional<int> life = Read(ui_.team.editLifeInput);
  if (position == kNoTeam || !stand || !attack || !life) return;
  // The id alone may be left blank and is then passed as 0; the other three numbers are required.
  Dispatcher().EditTeamDataFighter(position, *stand, *attack, *life, Read(ui_.team.editFighterIdInput).value_or(0));
}

void DataBaseUI::EditTeamInfo() const {
  const int position = CurrentPosition();
  const std::optional<int> turn = Read(ui_.team.editTurnInput);
  const std::optional<int> head = Read(ui_.team.teamHeadInput);
  if (position == kNoTeam || !turn || !head) return;
  Dispatcher().EditTeamDataInfo(position, *turn, ui_.team.teamNameInput.Text(), *head);
}

}  // namespace lantern::game
