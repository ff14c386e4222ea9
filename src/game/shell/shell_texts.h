/*
 * Names the numbers that the shell's layouts hand to the kit's widgets as text keys, in blocks a
 * hundred apart, from 120000001 for the title page to 120000401 for the ranking and name windows.
 */
#pragma once

// The text keys of the title page, the menus and the settings.
namespace lantern::game::shell_text {

// Title page
inline constexpr int kStart = 120000001;
// Shares its place on the page with kStart: both buttons use the same box, and ShowStartOrLogin
// shows one of them at a time.
inline constexpr int kTapLogIn = 120000002;
inline constexpr int kSettings = 120000003;
inline constexpr int kQuit = 120000004;
inline constexpr int kChatGroup = 120000005;
inline constexpr int kFeedback = 120000006;
// Its button opens the same feedback page as kFeedback's, and is shown on Steam only.
inline constexpr int kSuggestions = 120000007;
inline constexpr int kStorePage = 120000008;
// The heading of the refusal panel. It stands above the store's words, or alone when there are
// none to show.
inline constexpr int kPlayRefused = 120000009;

// What the local stand-in for the store says when it refuses play.
inline constexpr int kStandInPlayTimeUsedUp = 120000010;
inline constexpr int kStandInAccountRefused = 120000011;

// Main menu
inline constexpr int kStory = 120000101;
inline constexpr int kStoryPitch = 120000102;
inline constexpr int kStoryNote = 120000103;
inline constexpr int kChooseHero = 120000104;
inline constexpr int kRanked = 120000105;
inline constexpr int kRankedPitch = 120000106;
inline constexpr int kRankedNote = 120000107;
inline constexpr int kEnterContest = 120000108;
inline constexpr int kRanking = 120000109;
inline constexpr int kDatabase = 120000110;
inline constexpr int kScore = 120000111;

// Story selection
inline constexpr int kBack = 120000201;
inline constexpr int kAbility = 120000202;
inline constexpr int kSites = 120000203;
inline constexpr int kHardLevel = 120000204;
inline constexpr int kReadTale = 120000205;
inline constexpr int kSetOut = 120000206;

// Settings
inline constexpr int kMusic = 120000301;
inline constexpr int kEffects = 120000302;
inline constexpr int kItemSpeed = 120000303;
inline constexpr int kLanguage = 120000304;
inline constexpr int kDisplayMode = 120000305;
inline constexpr int kWindowSize = 120000306;
inline constexpr int kQuality = 120000307;
inline constexpr int kFrameRate = 120000308;
inline constexpr int kHideNames = 120000309;
inline constexpr int kLogOut = 120000310;

// Ranking and name windows
inline constexpr int kRank = 120000401;
inline constexpr int kName = 120000402;
// This block skips 120000403 and 120000406, so a key's place in the list does not give its number.
inline constexpr int kChangeName = 120000404;
inline constexpr int kNamePrompt = 120000405;
inline constexpr int kConfirm = 120000407;

}  // namespace lantern::game::shell_text
