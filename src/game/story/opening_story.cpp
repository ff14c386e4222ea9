/*
 * Tells the opening as a row of pictures with typed lines, then asks for a name and starts the
 * campaign. TellStory is a single routine, which PlayStory starts again from the top. The Start
 * button and the name field's submit both lead to StartGame, which registers a user if there is
 * none and goes on only if that worked. A failed registration leaves the window open with its
 * reason, and the next change to the name clears it.
 */
#include "game/story/opening_story.h"

#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/display_texts.h"
#include "game/services/localization.h"
#include "game/stage/audio_manager.h"
#include "game/widgets/input_examine.h"

namespace lantern::game {
namespace {

constexpr int kRegistrationFailedText = 130001024;

constexpr float kFadeSeconds = 1;
// For each character, beyond the time it takes to type.
constexpr float kReadingSeconds = 0.05f;

}  // namespace

OpeningStory::OpeningStory()
    : openingStoryPieces_{{"story/opening_0", 130001001, 130001002, StoryAnim::ZoomOut},
                          {"story/opening_1", 130001003, 130001004, StoryAnim::ZoomUp},
                          {"story/opening_2", 130001005, 130001006, StoryAnim::ZoomUp},
                          {"story/opening_3", 130001007, 130001008, StoryAnim::ZoomOut}} {
  ui_.nameWindow.startBt.OnClick([this] { StartGame(); });
  ui_.nameWindow.nameInput.OnSubmit([this] { StartGame(); });
  ui_.nameWindow.nameInput.OnChange([this](const std::string&) { ui_.nameWindow.refusal.SetText(""); });
}

void OpeningStory::PlayStory() {
  StopAllRoutines();
  StartRoutine(TellStory());
}

Routine OpeningStory::TellStory() {
  ui_.nameWindow.root.Hide();
  // A telling that was broken off may have left the screen black or in mid-fade.
  KillTweens(ui_.blackBlock.SetAlpha(0));
  AudioManager::Instance()->PlayBGM("Story", false);
  for (const StoryPiece& piece : openingStoryPieces_) {
    // From the second picture on, the black sheet is fully up at this point, so the change of
    // picture is not seen.
    ui_.storyImg.SetSprite(piece.storyImg);
    ui_.storyAnimator.SetTrigger(TriggerOf(piece.storyAnim));
    ClearLines();
    // The loop goes by reference so that addresses can be compared. The first picture is not faded
    // in, since the sheet is already clear; it stands for 3 seconds instead.
    if (&piece == &openingStoryPieces_.front()) {
      co_await Seconds(3);
    } else {
      Fade(ui_.blackBlock, 0, kFadeSeconds);
      co_await Seconds(kFadeSeconds);
    }
    co_await Seconds(1);
    co_await TypeLine(ui_.upText, piece.upTextID, 2);
    co_await TypeLine(ui_.downText, piece.downTextID, 3);
    // The last picture is not faded out: it stays behind the name window.
    if (&piece == &openingStoryPieces_.back()) break;
    co_await Seconds(1);
    Fade(ui_.blackBlock, 1, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
  }
  OpenNameWindow();
  ClearLines();
}

Routine OpeningStory::TypeLine(Label& line, int textKey, float pauseSeconds) {
  // A key of 0 or less skips both the line and its pause.
  if (textKey <= 0) co_return;
  const std::string text = LocalText(textKey);
  // The label counts characters; the size of the string would count bytes, too many for a language
  // with multi-byte letters.
  const auto length = static_cast<float>(line.SetText(text).CharacterCount());
  const float speed = Enums::GetLanguageSpeed(LocalizationManager::Instance()->currentLanguage());
  TypeText(line, text, speed * length);
  // TypeText is not awaited, so this wait covers typing, reading and pause together. At a speed of
  // 0.05, 40 characters take 2 seconds to type and 2 to read; with a pause of 2 that makes 6.
  co_await Seconds((speed + kReadingSeconds) * length + pauseSeconds);
}

void OpeningStory::ClearLines() {
  ui_.upText.SetText("");
  ui_.downText.SetText("");
}

void OpeningStory::OpenNameWindow() {
  ui_.nameWindow.root.Show();
  ui_.nameWindow.nameInput.SetText(Enums::GetRandomUserName()).Focus();
}

// Once the campaign is on, a further click or submit does nothing. Register is reached only when
// no user data exists, and a false from it ends the attempt.
void OpeningStory::StartGame() {
  CampaignManager& campaign = *CampaignManager::Instance();
  // A user who was made by an earlier click, whose game then failed to start, is not made twice.
  if (campaign.campaignIsOn() || !(ClientManager::Instance()->Saves().ExistUserData() || Register())) return;
  AudioManager::Instance()->PlayAmbient();
  campaign.NewCampaign();
}

// A name that cannot be sent is refused before anything is sent.
bool OpeningStory::Register() {
  net::ServerClient& server = ClientManager::Instance()->Server();
  const std::string name = ui_.nameWindow.nameInput.Text();
  // The name is examined locally first, so a faulty one costs no connection.
  if (const NameFault fault = ExamineName(name, server.WordFilter()); fault != NameFault::None) {
    Refuse(RefusalTextOf(fault));
    return false;
  }
  // A failed connection has made its own noise.
  if (!server.TryConnect()) {
    ui_.nameWindow.refusal.SetText(LocalText(kRegistrationFailedText));
    ui_.nameWindow.nameInput.Focus();
    return false;
  }
  if (!server.NewUserData(name)) {
    Refuse(kRegistrationFailedText);
    return false;
  }
  // Removes the reason left by an earlier try, which is still there if the same name was sent
  // again unchanged.
  ui_.nameWindow.refusal.SetText("");
  return true;
}

// The start button took the keys; they go back to the name, to be mended.
void OpeningStory::Refuse(int reasonKey) {
  ui_.nameWindow.refusal.SetText(LocalText(reasonKey));
  ui_.nameWindow.nameInput.Focus();
  PlaySound(SoundName::Error);
}

}  // namespace lantern::game
