/*
 * Builds a stand from a mat, a glow and a pointer, and switches it between plain, highlighted and
 * hidden. SetHighlight changes the collider and the looping animation together, so a stand takes
 * drops just while it glows.
 */
#include "game/prepare/fighter_base.h"

#include "engine/animator.h"
#include "engine/physics.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

// As much room as a figure takes, so that one can be dropped where it will stand.
constexpr Vec2 kDropSize{600, 900};
// A share of the drop size: the feet are 0.22 * 900 = 198 units above the lower edge. The mat is
// anchored at the same point and so lies under them.
constexpr Vec2 kFeet{0.5f, 0.22f};

}  // namespace

FighterBase::FighterBase(int index)
    : baseIndex(index),
      baseSprite_(GetNode().Sized(kDropSize).Pivoted(kFeet).Add("Mat").Anchored(kFeet)),
      anim_(GetNode().Attach<Animator>()),
      coll_(GetNode().Attach<Collider>()) {
  AddPicture(baseSprite_, "ui/stand", {{0, -12}, {420, 140}});
  Node& glow = AddPicture(baseSprite_, "ui/stand_glow", {{0, -12}, {520, 240}}).GetNode().SetAlpha(0);
  Node& pointer = AddPicture(baseSprite_, "ui/target_head", {{0, 250}, {150, 150}}).GetNode().Rotated(180).SetAlpha(0);
  anim_.While("highlight", Clip()
                               .Alpha(glow, {{0, 1}, {0.4f, 0.7f}, {0.8f, 1}})
                               .Scale(glow, {{0, {1, 1}}, {0.4f, {1.08f, 1.08f}}, {0.8f, {1, 1}}})
                               .Alpha(pointer, {{0, 1}})
                               .Offset(pointer, {{0, {0, 0}}, {0.4f, {0, -50}}, {0.8f, {0, 0}}})
                               .BlendIn(0.12f)
                               .Loop());
  ShowBase();
}

void FighterBase::ShowBase() {
  baseSprite_.Show();
  SetHighlight(false);
}

void FighterBase::HideBase() {
  // Comes before hiding, since SetHighlight does nothing on a hidden mat and the collider would
  // stay enabled.
  SetHighlight(false);
  baseSprite_.Hide();
}

void FighterBase::SetHighlight(bool highlight) {
  // A hidden stand ignores highlighting, so a caller may ask it of a taken one without effect.
  if (!baseSprite_.IsActive()) return;
  coll_.SetEnabled(highlight);
  anim_.SetFloat("highlight", highlight ? 1 : 0);
}

}  // namespace lantern::game
