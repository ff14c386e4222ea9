/*
 * Builds a scenery of two layers: a road with its backdrop and fireflies, and a row of hanging
 * lanterns added after it. The road alone carries the zoom steps, while both layers are handed to
 * one SceneShiftFocus on the root, which moves them by different shares. That component holds
 * pointers to the layers, so they have to be built before it is attached.
 */
#include "game/shell/title_scene.h"

#include "engine/particles.h"
#include "game/shell/shell_kit.h"
#include "game/stage/camera_manager.h"
#include "game/widgets/scenery_motion.h"

namespace lantern::game {
namespace {

constexpr Vec2 kGate{0.7f, 0.45f};
constexpr Vec2 kLanternSize{240, 440};
constexpr Vec2 kLanternLight{0, -30};
// How far each layer follows a focus, as a share of the focus's distance from the middle.
constexpr float kRoadShare = 0.02f;
// A focus 500 to the right of the middle moves the road by 10 and the lanterns by 30.
constexpr float kLanternShare = 0.06f;

struct HangingLantern {
  Vec2 corner;
  // Counted from the corner, so a lantern at the right corner needs a negative value to hang
  // inside the screen.
  float x;
  float scale;
  float swingSeconds;
  float firstGlow;
};

constexpr HangingLantern kLanterns[] = {{kTopLeft, 190, 1.45f, 2.3f, 1},
                                        {kTopLeft, 500, 1, 1.8f, 0.3f},
                                        {kTopRight, -190, 1.35f, 2.1f, 0.6f},
                                        {kTopRight, -470, 0.85f, 1.6f, 0.1f}};

void AddLantern(Node& root, const HangingLantern& place) {
  Node& hook = root.Add("Lantern").Anchored(place.corner).At(place.x, 10).Scaled(place.scale);
  // The punch turns the hook while the endless swing turns the body inside it, so the two
  // rotations add up instead of fighting over one node. Straightening the hook first keeps a
  // repeated punch from starting at a leftover tilt.
  hook.Attach<TweenActivator>(kTitlePageFade, [](Node& node) { Punch(node.Rotated(0), 16, 2, 2); });

  Node& lantern = hook.Add("Body").Pivoted(kTop).Sized(kLanternSize);
  lantern.Attach<AnimateWhileShown>([seconds = place.swingSeconds](Node& node) {
    // One way takes `seconds`, so with 2.3 a full swing from -4 to 4 degrees and back lasts 4.6.
    // The lanterns differ in this time, which keeps them from swinging in step.
    Rotate(node.Rotated(-4), 4, seconds).Eased(Ease::InOutSine).Looped(kForever, LoopMode::Yoyo);
  });
  Image& glow = AddPicture(lantern, "ui/glow", {kLanternLight, {560, 560}});
  glow.Tinted(theme::kGold.WithAlpha(0.55f)).Additive().GetNode().SetAlpha(place.firstGlow).Attach<FadeController>();
  AddPicture(lantern, "ui/lantern", {.size = kLanternSize});
}

void AddFireflies(Node& road) {
  // As a child of the road, the emitter moves and scales with it. At 5 a second, living 3 to 6
  // seconds, some 22 fireflies are in the air on average; the burst of 12 spares the scene an
  // empty start.
  road.Add("Fireflies")
      .At(0, -550)
      .Attach<ParticleEmitter>(ParticleStyle{.sprite = "ui/glow",
                                             .burst = 12,
                                             .rate = 5,
                                             .lifetime{3, 6},
                                             .area{kCanvasSize.x, 1000},
                                             .direction{55, 125},
                                             .speed{30, 90},
                                             .size{12, 24},
                                             .endScale = 4,
                                             .startColor = theme::kGold,
                                             .endColor = theme::kGold.WithAlpha(0),
                                             .additive = true});
}

}  // namespace

void BuildTitleScene(Node& root) {
  // Scaling works about the pivot, so the gate stays in its place while the rest of the road grows
  // around it.
  Node& road = root.Add("Road").Stretched().Pivoted(kGate).With<ZoomScene>(std::array{1.f, 1.1f, 1.25f});
  AddBackdrop(road, "backdrops/title");
  AddFireflies(road);
  Node& lanterns = root.Add("Lanterns").Stretched();
  for (const HangingLantern& place : kLanterns) AddLantern(lanterns, place);
  // The lanterns hang nearer than the road, so they would lean further towards a focus.
  root.Attach<SceneShiftFocus>(std::vector<SceneShiftFocus::Layer>{{&road, kRoadShare}, {&lanterns, kLanternShare}});
}

}  // namespace lantern::game
