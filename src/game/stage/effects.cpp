/*
 * Assembles the short-lived effects as small node trees of particle emitters, pictures and
 * animator clips. Many of the looks start from one of two recipes, Swell for a single picture that
 * grows and fades and Scatter for a handful of flying pieces; a builder then changes single fields
 * and lets Emit attach the result. AddEffect picks the builder by type, while the streak, the coin
 * and the trail have functions of their own. Times within an effect are matched by hand, so
 * changing one clip or lifetime can mean changing its neighbours.
 */
#include "game/stage/effects.h"

#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

constexpr Color kFlash = Rgb(0xffe9a8);
constexpr Color kSmoke = Rgb(0x9a93a6);
constexpr Color kGuardLight = Rgb(0x9fd8ff);
constexpr Vec2 kCardSize{240, 240};
constexpr Vec2 kCoinSize{56, 56};
constexpr float kCoinGravityScale = 2;

// Each emitter gets a child node of its own, so that one effect can combine several, each at its
// own offset.
void Emit(Node& effect, const ParticleStyle& style, Vec2 at = {0, 0}) {
  effect.Add("Particles").At(at).Attach<ParticleEmitter>(style);
}

// One picture that swells and fades.
ParticleStyle Swell(Sprite sprite, float size, float endScale, float seconds, Color color = kWhite) {
  // The end color is the start color with no alpha, so the picture fades without changing its hue.
  return {.sprite = sprite,
          .burst = 1,
          .lifetime = {seconds},
          .size = {size},
          .endScale = endScale,
          .startColor = color,
          .endColor = color.WithAlpha(0)};
}

// Pieces that fly apart and shrink away. Like paper, they stay opaque.
ParticleStyle Scatter(Sprite sprite, int count, Spread size, Spread speed, Spread lifetime, Color color = kWhite) {
  return {.sprite = sprite,
          .burst = count,
          .lifetime = lifetime,
          .speed = speed,
          .drag = 5,
          .size = size,
          .endScale = 0.1f,
          .rotation = {-40, 40},
          .spin = {-160, 160},
          .startColor = color,
          .endColor = color};
}

void BuildBleed(Node& effect) {
  ParticleStyle splash = Swell("fx/splash", 190, 2, 0.3f);
  splash.rotation = {0, 360};
  Emit(effect, splash);
  // Directions from -5 to 85 degrees throw the drops to the right and upwards, which is behind a
  // figure that faces left; the strong gravity then pulls them down.
  Emit(effect, {.sprite = "fx/drop",
                .burst = 12,
                .lifetime = {0.35f, 0.65f},
                .area = {50, 70},
                .direction = {-5, 85},
                .speed = {600, 1400},
                .gravity = {0, -3200},
                .drag = 1.5f,
                .size = {40, 76},
                .endScale = 0.35f,
                .rotation = {90},
                .alignToMotion = true,
                .endColor = kWhite});
}

void BuildDestroyCard(Node& effect) {
  Emit(effect, Swell("fx/ring", 120, 3, 0.25f));
  // Scatter leaves area and gravity unset and spins gently, so the three lines below spread the
  // shreds over the card, let them fall and make them tumble faster.
  ParticleStyle shreds = Scatter("fx/shard", 12, {60, 110}, {500, 1200}, {0.5f, 0.9f});
  shreds.area = {120, 120};
  shreds.gravity = {0, -1800};
  shreds.spin = {-600, 600};
  Emit(effect, shreds);
}

void BuildAttackShine(Node& effect) {
  ParticleStyle glow = Swell("fx/glow", 420, 1.4f, 0.2f, kFlash);
  glow.additive = true;
  Emit(effect, glow);
  Emit(effect, Swell("fx/ring", 110, 3.6f, 0.22f, kFlash));
  ParticleStyle slash = Swell("fx/slash", 340, 1.35f, 0.22f);
  slash.rotation = {-25, 5};
  // The parent with a scale of -1 mirrors the picture and the offset alike, so the slash at x -40
  // ends up 40 to the right of the effect's middle.
  Emit(effect.Add("Slash").Scaled(-1, 1), slash, {-40, 0});
  ParticleStyle rays = Scatter("fx/streak", 8, {150, 260}, {1500, 2600}, {0.16f, 0.3f}, kFlash);
  // The rays point along their flight. Scatter's random tilt and spin would turn them away from
  // it.
  rays.rotation = rays.spin = {0};
  rays.alignToMotion = true;
  Emit(effect, rays);
  // With a count of 1 and no speed, Scatter gives a single spark that stays in place and shrinks
  // to a tenth, where Swell would have faded it.
  Emit(effect, Scatter("fx/spark", 1, {340}, {0}, {0.22f}));
  Emit(effect, Scatter("fx/star", 3, {50, 80}, {900, 1500}, {0.35f, 0.5f}));
}

void BuildGuard(Node& effect) {
  Emit(effect, Swell("fx/ring", 220, 2.4f, 0.4f, kGuardLight));
  Node& shield = AddPicture(effect, "fx/shield", {.size = {280, 280}}).GetNode();
  // The shield springs up within 0.18 seconds, overshooting a little, stays until 0.5 and has
  // faded by 0.8.
  effect.Attach<Animator>().Idle(
      Clip().Scale(shield, {{0, Vec2(0.4f)}, {0.18f, Vec2(1), Ease::OutBack}}).Alpha(shield, {{0.5f, 1}, {0.8f, 0}}));
  Emit(effect, Scatter("fx/spark", 6, {60, 100}, {800, 1300}, {0.3f, 0.5f}, kGuardLight));
}

void BuildCloud(Node& effect, Color color) {
  ParticleStyle wisps = Scatter("fx/cloud", 2, {170, 220}, {900, 1200}, {0.5f, 0.7f}, color);
  wisps.rotation = wisps.spin = {0};
  // Two wisps drift to each side: the first pass aims them between -15 and 15 degrees, the second
  // between 165 and 195.
  for (const float side : {0.f, 180.f}) {
    wisps.direction = {side - 15, side + 15};
    Emit(effect, wisps);
  }
  ParticleStyle puffs = Scatter("fx/puff", 10, {190, 300}, {450, 1000}, {0.4f, 0.75f}, color);
  puffs.area = {170, 230};
  // Positive, so the puffs are drawn upwards instead of falling.
  puffs.gravity = {0, 500};
  Emit(effect, puffs, {0, 110});
}

void BuildAppearCloud(Node& effect) {
  BuildCloud(effect, kWhite);
  Emit(effect, Scatter("fx/spark", 6, {70, 120}, {900, 1500}, {0.5f, 0.8f}), {0, 120});
}

void BuildUseItem(Node& effect) {
  // The card has no sprite yet, because it depends on the item; whoever plays the effect has to
  // set it on this Image.
  Node& card = AddPicture(effect, {}, {.size = kCardSize}).GetNode();
  // The four tracks share one timeline: the card pops up by 0.18, starts to shrink at 0.45 and to
  // fade at 0.52, and all end at 0.68. Moving one of these times means checking the others.
  effect.Attach<Animator>().Idle(
      Clip()
          .Scale(card, {{0, Vec2(0.3f)}, {0.18f, Vec2(1), Ease::OutBack}, {0.45f, Vec2(1)}, {0.68f, Vec2(0.3f)}})
          .Offset(card, {{0, {0, 0}}, {0.3f, {0, 110}, Ease::OutCubic}, {0.68f, {0, 60}, Ease::InQuad}})
          .Rotation(card, {{0, -20}, {0.25f, 8}, {0.45f, 0}})
          .Alpha(card, {{0.52f, 1}, {0.68f, 0}}));
}

void BuildBurnItem(Node& effect) {
  Node& card = AddPicture(effect, {}, {.size = kCardSize}).GetNode();
  // The card turns gold by 0.45 and dark by 0.8, then fades until 1, crumpling more in height than
  // in width.
  effect.Attach<Animator>().Idle(
      Clip()
          .Tint(card, {{0.15f, kWhite}, {0.45f, theme::kGold}, {0.8f, theme::kInk}, {1, theme::kInk.WithAlpha(0)}})
          .Scale(card, {{0, Vec2(1)}, {0.12f, Vec2(1.15f)}, {1, {0.8f, 0.55f}, Ease::InQuad}})
          .Offset(card, {{0, {0, 0}}, {1, {0, 60}}}));
  // Emission stops at 0.75 and a flame lives 0.5 at most, so the last is gone by 1.25, shortly
  // after the card. In all about 19 appear: 3 at once and 22 a second after that.
  ParticleStyle flames{.sprite = "fx/flame",
                       .burst = 3,
                       .rate = 22,
                       .duration = 0.75f,
                       .lifetime = {0.3f, 0.5f},
                       .area = {200, 50},
                       .direction = {80, 100},
                       .speed = {250, 520},
                       .size = {90, 160},
                       .endScale = 0.15f,
                       .endColor = kWhite};
  Emit(effect, flames, {0, -80});
  // Copied so that the embers keep the flames' burst, rate and duration. They start at the card's
  // middle, not 80 below it, and live up to 0.7, so the last go out by 1.45.
  ParticleStyle embers = flames;
  embers.sprite = "fx/ember";
  embers.lifetime = {0.5f, 0.7f};
  embers.direction = {55, 125};
  embers.size = {40, 80};
  embers.additive = true;
  Emit(effect, embers);
}

}  // namespace

Node& AddEffect(Node& parent, ParticleEffectType type) {
  Node& effect = parent.Add("Effect");
  // Without a default, a compiler that checks switches over enums can point out a new type that
  // has no builder.
  switch (type) {
    case ParticleEffectType::Bleed: BuildBleed(effect); break;
    case ParticleEffectType::DestroyCard: BuildDestroyCard(effect); break;
    case ParticleEffectType::AttackShine: BuildAttackShine(effect); break;
    case ParticleEffectType::Guard: BuildGuard(effect); break;
    case ParticleEffectType::DisappearCloud: BuildCloud(effect, kSmoke); break;
    case ParticleEffectType::AppearCloud: BuildAppearCloud(effect); break;
    case ParticleEffectType::UseItem: BuildUseItem(effect); break;
    case ParticleEffectType::BurnItem: BuildBurnItem(effect); break;
  }
  return effect;
}

Node& AddStreak(Node& parent) {
  Node& streak = parent.Add("Streak").Pivoted(kLeft);
  // The clip scales this inner node, which leaves the size and rotation of the outer one free for
  // aiming the streak. The left pivot makes it grow away from its start.
  Node& shot = streak.Add("Shot").Stretched().Pivoted(kLeft);
  shot.Add("Edge").Stretched().Attach<Image>("fx/streak").Tinted(theme::kVermilion);
  shot.Add("Core").Stretched().Scaled(0.98f, 0.5f).Attach<Image>("fx/streak").Tinted(kFlash);
  // Full length is reached after 0.1 seconds, then the streak thins to 0.3 of its height. Hold
  // keeps the last frame, where the alpha is 0, so it does not flash up again before the node is
  // hidden.
  streak.Attach<Animator>().Idle(
      Clip()
          .Scale(shot, {{0, {0.1f, 1}}, {0.1f, {1, 1}, Ease::OutQuad}, {kStreakSeconds, {1, 0.3f}, Ease::InQuad}})
          .Alpha(shot, {{0.35f, 1}, {kStreakSeconds, 0}})
          .Hold());
  return streak;
}

Node& AddCoin(Node& parent) {
  Node& coin = parent.Add("Coin").With<Body>(kCoinGravityScale);
  Node& face = AddPicture(coin, "ui/coin", {.size = kCoinSize}).GetNode();
  // Only the picture is squeezed, not the node with the Body. Narrowing to 0.3 and back in 0.22
  // seconds looks like a coin turning over.
  coin.Attach<Animator>().Idle(Clip().Scale(face, {{0, {1, 1}}, {0.11f, {0.3f, 1}}, {0.22f, {1, 1}}}).Loop());
  return coin;
}

Node& AddTrail(Node& parent) {
  // No burst, just a steady stream: 55 puffs a second, living 0.3 to 0.5 seconds, make about 22 at
  // a time.
  ParticleStyle puffs = Scatter("fx/puff", 0, {90, 170}, {40, 220}, {0.3f, 0.5f});
  puffs.rate = 55;
  puffs.area = {70, 70};
  puffs.trail = true;
  return parent.Add("Trail").With<ParticleEmitter>(puffs);
}

}  // namespace lantern::game
