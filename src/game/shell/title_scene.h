#pragma once

#include "game/common.h"

namespace lantern::game {

// The key of TweenAnimEvent with which the title page takes its leave.
inline constexpr char kTitlePageFade[] = "TitlePageFade";

// The road behind the title page and the main menu. It draws nearer to the gate with each step into the menus, and its
// layers lean towards the point of ShiftFocusEvent. Like every layered scenery, hiding it stops all tweens of the
// scene.
void BuildTitleScene(Node& root);

}  // namespace lantern::game
