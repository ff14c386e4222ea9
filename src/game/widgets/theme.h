#pragma once

#include <algorithm>

#include "game/common.h"
#include "model/settings.h"

// The colours and text sizes of every screen.
namespace lantern::game::theme {

inline constexpr Color kInk = Rgb(0x2b2320);
inline constexpr Color kSoftInk = Rgb(0x6b5a4c);
inline constexpr Color kPaper = Rgb(0xf3e7cc);
inline constexpr Color kSand = Rgb(0xe2cfa5);
inline constexpr Color kWood = Rgb(0x8a5a3b);
inline constexpr Color kDarkWood = Rgb(0x5a3826);
inline constexpr Color kVermilion = Rgb(0xc2412d);
inline constexpr Color kGold = Rgb(0xe5a83b);
inline constexpr Color kJade = Rgb(0x4f8f76);
inline constexpr Color kIndigo = Rgb(0x3f5f86);
inline constexpr Color kNight = Rgb(0x26324a);
// Over the screen behind a window.
inline constexpr Color kDim = Rgb(0x100d14, 0.66f);
// Over the screen while the view changes.
inline constexpr Color kCover = Rgb(0x161a28);

// Three canvas units are one pixel at 1280 x 720, so nothing is set smaller than kSmallText.
inline constexpr float kSmallText = 46;
inline constexpr float kBodyText = 58;
inline constexpr float kButtonText = 68;
inline constexpr float kHeadingText = 84;
inline constexpr float kTitleText = 130;
// As far as a text may shrink to fit its box.
inline constexpr float kSmallestText = 38;
// On a button. A Chinese label is two to four signs where the English one is a word, so at the same size it covers
// half the button or less and reads the smaller, although its signs stand about as tall as the word's letters do from
// ascender to descender. A little larger, it reads as large (on a low button, only as far as its face has room).
inline constexpr float kButtonIdeographScale = 1.2f;

// A row of hearts draws at most this many: a stranger's card may give the run any number of them.
inline constexpr int kMostHeartsDrawn = 99;
constexpr int HeartsDrawn(int hearts) { return std::clamp(hearts, 0, kMostHeartsDrawn); }

// In battle, all that is the player's is red and all that is the opponent's is blue.
constexpr Color SideColor(bool site) { return site ? kVermilion : kIndigo; }

constexpr Color ToColor(Color8 color) { return Rgb(color.r << 16 | color.g << 8 | color.b); }

}  // namespace lantern::game::theme
