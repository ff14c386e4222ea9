/*
 * Builds the tutorial's layer, hidden at first, with a mask, a highlight, a blocker, an arrow and
 * a dialog. Two nested nodes allow two independent reasons to hide it: stepAside for open windows,
 * and the layer inside it for the tutorial's own state.
 */
#include "game/tutorial/tutorial_layout.h"

#include "engine/animator.h"
#include "game/tutorial/mask_set.h"
#include "game/tutorial/tutorial_dialog.h"

namespace lantern::game {
namespace {

constexpr float kCornerRadius = 44;
constexpr int kCornerSegments = 6;

Node& AddHighlight(Node& layer) {
  // The hole already reaches kMargin beyond the region, so the glow goes 32 past the hole's edge,
  // 42 in all.
  constexpr float kGlowReach = 32 + MaskSet::kMargin;
  Node& region = layer.Add("Highlight");
  region.Add("Glow").Stretched(-kGlowReach, -kGlowReach).Attach<Image>("ui/selection_glow").Sliced(96);
  return region;
}

Node& AddArrow(Node& layer) {
  Node& arrow = layer.Add("Arrow").Hide();
  Node& picture = AddPicture(arrow, "ui/tutorial_arrow", {.size = {256, 192}}).GetNode();
  // The picture sways and not the arrow node, whose position and angle are thus free to be set for
  // each step.
  arrow.Attach<Animator>().Idle(Clip().Offset(picture, {{0, {-30, 0}}, {0.45f, {30, 0}}, {0.9f, {-30, 0}}}).Loop());
  return arrow;
}

}  // namespace

TutorialLayout BuildTutorial(Node& root) {
  Node& stepAside = root.Add("StepAside").Stretched();
  Node& layer = stepAside.Add("Layer").Stretched().Hide();
  MaskSet& mask = layer.Add("Mask").Stretched().Attach<MaskSet>(theme::kDim, kCornerRadius, kCornerSegments);
  Node& highlight = AddHighlight(layer);
  // The mask follows this node by itself, so moving or resizing the highlight is enough to move
  // the hole.
  mask.SetTarget(&highlight);
  // The initializers run in the order written, so the blocker, the arrow and the dialog join the
  // layer after the mask and the highlight, in that order.
  return {.stepAside = stepAside,
          .contentGroup = layer,
          .highlightRegion = highlight,
          .blocker = layer.Add("Blocker").Stretched().With<HitArea>(),
          .arrow = AddArrow(layer),
          .dialog = layer.Add("Dialog").Hide().Attach<TutorialDialog>()};
}

}  // namespace lantern::game
