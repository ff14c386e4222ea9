/*
 * Plays the result of a battle as one chain of coroutines. BattleResultCoroutine opens the panel,
 * runs the counters from the last shown figures to the outcome, then shows the prompt and waits
 * for a click. Two flags join it to Update: inputEnable_ lets clicks count, and
 * battleResultIsPlaying_ turns false on the first that does. The steps await one another, so their
 * order in the code is their order on screen.
 */
#include "game/battle/battle_result_tip.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/engine.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/display_texts.h"
#include "game/services/localization.h"
#include "game/stage/audio_manager.h"
#include "game/stage/pool_manager.h"
#include "game/stage/view_manager.h"
#include "game/tutorial/tutorial_ui.h"
#include "game/widgets/theme.h"
#include "rules/arithmetic.h"

namespace lantern::game {
namespace {

constexpr int kResultTutorialStep = 11;
constexpr int kRankedWinText = 111000006;
constexpr int kRankedFailText = 111000007;
constexpr float kFullBarSeconds = 1.1f;

void Bleed(const Node& node) {
  PoolManager::Instance()->PlayParticleEffectEvent(ParticleEffectType::Bleed, 0, node.WorldPosition(), false);
}

// A ranked run has no hard level; the campaign still holds that of the last story.
std::string FinishText(bool win) {
  const CampaignManager& campaign = *CampaignManager::Instance();
  if (campaign.isStoryMode()) return Enums::GetRankModeFinishText(win, campaign.hardLevel());
  return LocalText(win ? kRankedWinText : kRankedFailText);
}

// At the highest level the bar is full and has no text.
float BarFill(int level, int exp) {
  // With 30 of 40 points the fill is 0.75. The clamp keeps the bar inside its track when the
  // points exceed the need.
  const std::optional<int> need = Settings::ExpToLeave(level);
  return need ? std::clamp(static_cast<float>(exp) / static_cast<float>(*need), 0.f, 1.f) : 1;
}

std::string ExpText(int level, int exp) {
  const std::optional<int> need = Settings::ExpToLeave(level);
  return need ? fmt::format("{}/{}", exp, *need) : "";
}

}  // namespace

void BattleResultTip::Update(float) {
  // Clicks made while the counters still run are dropped, not saved up, so they cannot skip the
  // prompt.
  if (inputEnable_ && GetEngine().GetInput().WasPressed(MouseButton::Left)) battleResultIsPlaying_ = false;
}

void BattleResultTip::CloseBattleResult() { ui_.contentGroup.Hide(); }

Routine BattleResultTip::BattleResultCoroutine(BattleOutcome outcome) {
  battleResultIsPlaying_ = true;
  inputEnable_ = false;
  Open(outcome.result);
  co_await Seconds(0.5f);
  // ShowRunProgress takes both sets of figures by value: a coroutine keeps copies of such
  // parameters across its waits, whatever happens to the originals meanwhile.
  co_await ShowRunProgress(ViewManager::Instance()->lastPropertyData(), outcome);
  AskToGoOn(ui_);
  inputEnable_ = true;
  co_await Until([this] { return !battleResultIsPlaying_; });
}

// Hides the parts left over from the previous battle, since the panel is built once and used
// again. The heading is dressed while the group is hidden and appears with it. A positive result
// is a win, zero a draw and a negative one a defeat.
void BattleResultTip::Open(int result) {
  for (Node* part : {&ui_.contentGroup, &ui_.propertyObj, &ui_.level.root, &ui_.moneyObj, &ui_.gameWin.root,
                     &ui_.gameFail.root, &ui_.continueText}) {
    part->Hide();
  }
  const ResultHeading& heading = ui_.heading;
  heading.contentText.SetText(Enums::GetBattleResultText(result));
  heading.ornament.SetSprite(result > 0 ? "ui/result_victory" : result < 0 ? "ui/result_defeat" : "ui/result_draw");
  heading.rays.SetColor(result > 0 ? theme::kGold : result < 0 ? theme::kIndigo : theme::kJade);
  heading.stars.SetActive(result > 0);
  ui_.contentGroup.Show();
}

Routine BattleResultTip::ShowRunProgress(PropertyData before, BattleOutcome outcome) {
  ShowWins(before.winProgress);
  // The sockets are fitted to the hearts before the battle, so that a lost heart leaves an empty
  // socket behind.
  FitHeartRow(ui_, theme::HeartsDrawn(before.heartNum));
  SetHeartNum(before.heartNum);
  ui_.propertyObj.Show();
  if (outcome.winProgress != before.winProgress) co_await CountWin(outcome.winProgress);
  if (outcome.heartNum < before.heartNum) co_await BreakHearts(before.heartNum, outcome.heartNum);
  co_await Seconds(0.3f);

  if (!ClientManager::Instance()->userSettings().finishTutorial) {
    TutorialUI::Instance()->PlayTutorial(kResultTutorialStep);
  }
  // Stands outside the condition, so it also waits for a tutorial that was already playing, and
  // passes at once when there is none.
  co_await Until([] { return !TutorialUI::Instance()->tutorialIsPlaying(); });

  if (Settings::IsRunOver(outcome.heartNum, outcome.winProgress)) {
    // A run that is over with hearts left was ended by its wins. A finished run shows its sheet in
    // place of experience and money.
    ShowFinish(outcome.heartNum > 0);
    co_await Seconds(1.5f);
  } else {
    co_await Seconds(0.2f);
    co_await FillExpBar(before, outcome);
    PlaySound(SoundName::Coin);
    ui_.moneyText.SetText(std::to_string(outcome.money));
    ui_.moneyObj.Show();
  }
  co_await Seconds(0.3f);
}

void BattleResultTip::ShowWins(int winProgress) {
  ui_.wins.number.SetText(std::to_string(winProgress));
  for (int i = 0; i < std::ssize(ui_.wins.cups); ++i) {
    ui_.wins.cups[i]->Tinted(i < winProgress ? kWhite : theme::kCover.WithAlpha(0.7f));
  }
}

Routine BattleResultTip::CountWin(int winProgress) {
  PlaySound(SoundName::Attack);
  co_await Seconds(0.2f);
  Node& number = ui_.wins.number.GetNode();
  Bleed(number);
  ui_.wins.anim.SetTrigger("explode");
  ShowWins(winProgress);
  const Tween swelling = Scale(number, 1.2f, 0.3f);
  co_await Seconds(0.2f);
  // The tween lasts 0.3 seconds but is stopped after 0.2. Left running, it would overwrite the
  // scale that is set back to 1 on the next line.
  swelling.Kill();
  number.Scaled(1);
}

Routine BattleResultTip::BreakHearts(int before, int after) {
  PlaySound(SoundName::Attack);
  co_await Seconds(0.3f);
  // Counted in drawn hearts, as in SetHeartNum, so that the number matches the screen. The clamp
  // keeps last() within the hearts that exist and turns a gain into 0.
  const int lost = std::clamp(theme::HeartsDrawn(before) - theme::HeartsDrawn(after), 0, Count(hearts_));
  for (Animator* heart : std::span(hearts_).last(lost)) {
    Bleed(heart->GetNode());
    heart->SetTrigger("explode");
  }
  // Outlasts the 0.28 seconds of the "explode" clip, so that SetHeartNum does not hide the hearts
  // halfway through it.
  co_await Seconds(0.3f);
  SetHeartNum(after);
  co_await Seconds(0.2f);
}

// Hearts are made when first needed and then reused, so hearts_ grows but does not shrink. Those
// shown are the last ones in it, which is also where BreakHearts takes its hearts: with 5 made and
// 3 shown, losing one breaks the fifth.
void BattleResultTip::SetHeartNum(int hearts) {
  const int count = theme::HeartsDrawn(hearts);
  while (std::ssize(hearts_) < count) hearts_.push_back(&AddHeart(ui_));
  // Hiding also mends a heart that has exploded.
  for (const Animator* heart : hearts_) heart->GetNode().Hide();
  for (const Animator* heart : std::span(hearts_).last(count)) heart->GetNode().Show();
}

void BattleResultTip::ShowFinish(bool win) {
  CampaignManager& campaign = *CampaignManager::Instance();
  const FinishPanel& panel = win ? ui_.gameWin : ui_.gameFail;
  panel.text.SetText(FinishText(win));
  panel.head.SetSprite(campaign.PlayerTeamHead());
  panel.root.Show();
  // Comes after FinishText, which reads the campaign's current hard level.
  if (win) campaign.FinishCurrentStoryHardLevel();
}

void BattleResultTip::ShowLevel(int level) { ui_.level.levelText.SetText(std::to_string(level)); }

// The experience text counts along with the bar, so that the two never tell different things.
Routine BattleResultTip::MoveBar(int level, float fill) {
  Node& bar = ui_.level.expBarContent;
  const std::optional<int> need = Settings::ExpToLeave(level);
  // The time follows the distance, which keeps the speed even: from 0.25 to full takes 0.75 * 1.1
  // = 0.825 seconds.
  const Tween filling = Scale(bar, {fill, 1}, std::abs(fill - bar.GetScale().x) * kFullBarSeconds);
  while (filling.IsPlaying()) {
    co_await NextFrame();
    // Without a next level there is nothing to count, but the loop must still wait for the bar.
    if (!need) continue;
    const int counted = static_cast<int>(std::lround(bar.GetScale().x * static_cast<float>(*need)));
    ui_.level.expText.SetText(ExpText(level, counted));
  }
}

Routine BattleResultTip::FillExpBar(PropertyData before, BattleOutcome outcome) {
  Node& bar = ui_.level.expBarContent;
  ShowLevel(before.level);
  ui_.level.expText.SetText(ExpText(before.level, before.exp));
  bar.Scaled(BarFill(before.level, before.exp), 1);
  ui_.level.root.Show();

  // Runs once for each level gained: from level 2 to 4 it fills the bar of 2, then that of 3, and
  // leaves the last stretch in level 4 to the code below. With no level gained it is skipped.
  for (int level = before.level + 1; level <= outcome.level; ++level) {
    co_await MoveBar(level - 1, 1);
    co_await Seconds(0.1f);
    ShowLevel(level);
    // Not awaited, so the number shrinks back while the next bar fills.
    Scale(ui_.level.levelText.GetNode().Scaled(1.5f), 1, 0.3f).Eased(Ease::OutBack);
    bar.Scaled(BarFill(level, 0), 1);
    ui_.level.expText.SetText(ExpText(level, 0));
  }
  if (Settings::ExpToLeave(outcome.level)) co_await MoveBar(outcome.level, BarFill(outcome.level, outcome.exp));
  // Writes the exact figure at the end, because MoveBar derives its text from the bar's rounded
  // scale and writes none if the bar has no way to go.
  ui_.level.expText.SetText(ExpText(outcome.level, outcome.exp));
}

}  // namespace lantern::game
