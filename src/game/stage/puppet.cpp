/*
 * Builds the node tree of a figure and gives its animator one clip for each move. A shift of the
 * mover carries the whole figure, the body under it leans and squashes, and the spinner turns the
 * picture with its helmet and weapon. The shadow and the ghost hang on the root instead, so they
 * need tracks of their own. Adding comes first and leaves the pictures without a sprite; setting
 * the picture then fits sizes, pivots and attachment points to a person or an animal.
 */
#include "game/stage/puppet.h"

#include "engine/animator.h"
#include "engine/random.h"
#include "game/stage/effects.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

// Where things attach to a picture, as fractions of its rectangle.
struct Anatomy {
  Vec2 size;
  Vec2 feet;
  Vec2 hand;
  Vec2 crown;
};

// Turns a pixel counted from the top left into a fraction counted from the bottom left, hence the
// flipped y. The feet of a person at (256, 624) in 512 by 640 become (0.5, 0.025).
constexpr Vec2 PointOf(Vec2 pixels, float x, float y) { return {x / pixels.x, 1 - y / pixels.y}; }

constexpr Vec2 kFigurePixels{512, 640};
constexpr Vec2 kIconPixels{256, 256};
constexpr Anatomy kPerson{Puppet::kSize, PointOf(kFigurePixels, 256, 624), PointOf(kFigurePixels, 372, 420),
                          PointOf(kFigurePixels, 256, 150)};
// The hand and crown of an animal are already fractions, so they skip `PointOf`.
constexpr Anatomy kAnimal{{320, 320}, PointOf(kIconPixels, 128, 244), {0.8f, 0.35f}, {0.6f, 0.8f}};
constexpr Vec2 kWeaponGrip = PointOf(kIconPixels, 72, 184);
constexpr Vec2 kHelmetRim = PointOf(kIconPixels, 128, 176);
// Icons are drawn at the scale of the figure's own pixels: 256 * 400 / 512 = 200 units. That makes
// a weapon 220 wide and a helmet 250.
constexpr float kIconOnFigure = kIconPixels.x * Puppet::kSize.x / kFigurePixels.x;
constexpr Vec2 kWeaponSize{kIconOnFigure * 1.1f};
constexpr Vec2 kHelmetSize{kIconOnFigure * 1.25f};
constexpr Vec2 kWaist{0, 190};

constexpr Color kHurt = Rgb(0xff9683);
constexpr Color kSpirit = Rgb(0xa9dcff);
// How far a blow carries the puppet. Two front fighters meet after this much each.
constexpr float kLunge = 185;

// The moves. A positive angle leans backwards.

// Every puppet breathes at a pace of its own, so that a team never sways in step.
Clip Sway(const Puppet& p, float period) {
  // The last key of each track equals its first, so the loop closes without a jump after two
  // periods. The helmet turns against the body and seems to lag behind it.
  return Clip()
      .Rotation(p.body, {{0, -1.4f}, {period, 1.4f}, {2 * period, -1.4f}})
      .Scale(p.body, {{0, {1, 1}},
                      {period / 2, {0.988f, 1.022f}},
                      {period, {1, 1}},
                      {period * 1.5f, {0.988f, 1.022f}},
                      {2 * period, {1, 1}}})
      .Rotation(p.helmet.GetNode(), {{0, 1.5f}, {period, -1.5f}, {2 * period, 1.5f}})
      .BlendIn(0.2f)
      .Loop();
}

Clip Hold(const Puppet& p, float period) {
  // Contains the whole sway as well as the weapon's swing, both on one period, so the figure goes
  // on breathing in time while it holds a weapon.
  return Sway(p, period).Rotation(p.weapon.GetNode(), {{0, -4}, {period, 12}, {2 * period, -4}});
}

// Winds up, lands at 0.3 s and stays pressed against the other until the wound is shown.
Clip Attack(const Puppet& p) {
  // Mover and shadow share this path, because the shadow is not a child of the mover. Only the key
  // at 0.23 s uses `lift`: the body rises by 46 there while the shadow stays on the ground.
  // Changing the times in one place keeps the two together.
  const auto path = [](float lift) -> std::vector<Keyframe<Vec2>> {
    return {{0, {0, 0}},
            {0.15f, {-70, 0}, Ease::OutQuad},
            {0.23f, {kLunge * 0.4f, lift}, Ease::InQuad},
            {0.29f, {kLunge, 0}, Ease::Linear},
            {0.46f, {kLunge - 14, 0}},
            {0.75f, {0, 0}}};
  };
  return Clip()
      .Offset(p.mover, path(46))
      .Offset(p.shadow, path(0))
      .Rotation(p.body, {{0, 0}, {0.15f, 13, Ease::OutQuad}, {0.29f, -15, Ease::InQuad}, {0.46f, -10}, {0.75f, 0}})
      .Scale(p.body,
             {{0, {1, 1}}, {0.15f, {1.08f, 0.88f}}, {0.25f, {1.14f, 1.02f}}, {0.31f, {0.86f, 1.06f}}, {0.46f, {1, 1}}})
      .Rotation(p.weapon.GetNode(),
                {{0, 0}, {0.19f, 55, Ease::OutQuad}, {0.3f, -60, Ease::InQuad}, {0.46f, -50}, {0.75f, 0}})
      .BlendIn(0.05f);
}

// The reeling of a puppet that is struck, thrown back by `distance`.
Clip Recoil(const Puppet& p, float distance, float degrees) {
  // Negative x is backwards for a puppet that faces right. The path has no height, so the shadow
  // can take it unchanged. The lean dies away in alternating swings: 18 degrees gives 18, -7.2,
  // 3.6 and then 0.
  const std::vector<Keyframe<Vec2>> path{
      {0, {0, 0}}, {0.16f, {-distance, 0}, Ease::OutCubic}, {0.4f, {-distance, 0}}, {0.8f, {0, 0}}};
  return Clip()
      .Offset(p.mover, path)
      .Offset(p.shadow, path)
      .Rotation(
          p.body,
          {{0, 0}, {0.12f, degrees, Ease::OutCubic}, {0.36f, -degrees * 0.4f}, {0.58f, degrees * 0.2f}, {0.8f, 0}})
      .Scale(p.body, {{0, {0.84f, 1.08f}}, {0.18f, {1.12f, 0.88f}}, {0.4f, {0.98f, 1.03f}}, {0.6f, {1, 1}}})
      .Offset(p.helmet.GetNode(), {{0, {0, 0}}, {0.16f, {10, 60}, Ease::OutQuad}, {0.5f, {0, 0}, Ease::OutBounce}})
      .Rotation(p.weapon.GetNode(), {{0, 0}, {0.14f, 40}, {0.7f, 0}})
      .Tint(p.picture.GetNode(), {{0.14f, kHurt}, {0.4f, kWhite}})
      .BlendIn(0.09f);
}

// Out of the widest screen before the body is hidden, a second later.
Clip FlyOut(const Puppet& p) {
  // The turning is on the spinner, so the figure tumbles about its waist and not its feet: 900
  // degrees are two and a half turns. All tracks end by 0.95 s, just inside the second that the
  // body stays visible.
  return Clip()
      .Offset(p.mover, {{0, {0, 0}}, {0.14f, {-70, 60}, Ease::OutQuad}, {0.95f, {-2400, 1650}, Ease::Linear}})
      .Rotation(p.spinner, {{0, 0}, {0.14f, 35, Ease::OutQuad}, {0.95f, 900, Ease::Linear}})
      .Scale(p.spinner, {{0, {0.8f, 1.1f}}, {0.14f, {1.1f, 0.95f}}, {0.95f, Vec2(0.55f)}})
      .Offset(p.helmet.GetNode(), {{0, {0, 0}}, {0.5f, {30, 150}, Ease::OutQuad}})
      .Tint(p.picture.GetNode(), {{0.2f, kHurt}, {0.6f, kWhite}})
      .Alpha(p.shadow, {{0, 1}, {0.25f, 0}})
      .BlendIn(0.09f)
      .Hold();
}

// Two squashes with a stretch between them read as chewing. The helmet hops up just after the
// stretch at 0.18 s, and everything is back at rest by 0.48 s.
Clip Eat(const Puppet& p) {
  return Clip()
      .Scale(p.body, {{0, {1, 1}},
                      {0.08f, {1.13f, 0.86f}},
                      {0.18f, {0.94f, 1.08f}},
                      {0.28f, {1.08f, 0.92f}},
                      {0.38f, {0.98f, 1.03f}},
                      {0.48f, {1, 1}}})
      .Offset(p.helmet.GetNode(), {{0.08f, {0, 0}}, {0.2f, {0, 26}}, {0.32f, {0, 0}}})
      .BlendIn(0.05f);
}

// Springs out of the cloud and lands.
Clip Summoned(const Puppet& p) {
  // There is no blend here, unlike in the other moves that start from a standing body, so the
  // puppet is tiny from the first frame. The shadow is still small at the top of the jump and
  // reaches full size at 0.48 s, when the feet touch down; the squash follows at 0.55 s.
  return Clip()
      .Offset(p.mover, {{0, {0, 0}}, {0.25f, {0, 170}, Ease::OutQuad}, {0.48f, {0, 0}, Ease::InQuad}})
      .Scale(p.body, {{0, Vec2(0.1f)},
                      {0.22f, {0.9f, 1.14f}, Ease::OutQuad},
                      {0.46f, {0.96f, 1.05f}},
                      {0.55f, {1.2f, 0.78f}, Ease::OutQuad},
                      {0.8f, {1, 1}, Ease::OutBack}})
      .Scale(p.shadow, {{0, Vec2(0.1f)}, {0.25f, Vec2(0.6f)}, {0.48f, Vec2(1)}});
}

// Its pale shape drifts up out of the smoke.
Clip Die(const Puppet& p) {
  // Animates the ghost and the shadow only. The ghost is no child of the body, so hiding the body
  // does not hide it. Its alpha is zero until this clip raises it, and zero again at the end.
  Node& ghost = p.ghost.GetNode();
  return Clip()
      .Alpha(ghost, {{0, 1}, {0.4f, 0.7f}, {1.4f, 0}})
      .Tint(ghost, {{0, kWhite}, {0.25f, kSpirit}})
      .Offset(ghost, {{0.1f, {0, 0}}, {1.4f, {0, 260}}})
      .Rotation(ghost, {{0, 0}, {0.45f, 6}, {0.95f, -6}, {1.4f, 4}})
      .Scale(ghost, {{0, {1, 1}}, {0.12f, {1.12f, 0.8f}}, {1.4f, {0.6f, 0.95f}}})
      .Alpha(p.shadow, {{0, 1}, {0.3f, 0}})
      .Hold();
}

// A strike from afar: a hop, and a thrust where it stands.
Clip Harm(const Puppet& p) {
  // The weapon reaches the end of its thrust at 0.2 s, together with the landing, and both hold
  // until 0.34 s before the puppet goes back.
  return Clip()
      .Offset(p.mover, {{0, {0, 0}},
                        {0.1f, {-20, 80}, Ease::OutQuad},
                        {0.2f, {80, 0}, Ease::InQuad},
                        {0.34f, {80, 0}},
                        {0.6f, {0, 0}}})
      .Rotation(p.body, {{0, 0}, {0.1f, 10}, {0.2f, -17}, {0.34f, -13}, {0.6f, 0}})
      .Scale(p.body, {{0, {1, 1}}, {0.1f, {0.92f, 1.12f}}, {0.22f, {1.16f, 0.88f}}, {0.45f, {1, 1}}})
      .Rotation(p.weapon.GetNode(), {{0, 0}, {0.1f, 50}, {0.2f, -45}, {0.34f, -45}, {0.6f, 0}})
      .BlendIn(0.04f);
}

void AddMoves(const Puppet& p) {
  // Drawn once and given to both clips, so that idling and holding keep the same pace.
  const float period = RandomFloat(1.05f, 1.5f);
  p.animator.Idle(Sway(p, period))
      .While("hold", Hold(p, period))
      .On("attack", Attack(p))
      .On("attacked", Recoil(p, 80, 18))
      .On("flyOut", FlyOut(p))
      .On("eat", Eat(p))
      .On("summoned", Summoned(p))
      .On("die", Die(p))
      .On("harm", Harm(p))
      .On("harmed", Recoil(p, 36, 13));
}

}  // namespace

Puppet Puppet::Add(Node& root) {
  Node& shadow = AddBox(root, "Shadow", {{0, 4}, {370, 300}}).With<Image>("fx/shadow");
  Node& mover = root.Add("Mover");
  Node& trail = AddTrail(mover).At(kWaist).Hide();
  Node& body = mover.Add("Body");
  // The picture is moved back by the same amount that the spinner is moved up. The two cancel at
  // rest, which leaves the feet on the origin while the pivot of a turn is at the waist.
  Node& spinner = body.Add("Spinner").At(kWaist);
  Node& picture = spinner.Add("Picture").At(-kWaist);
  // The order must match the fields of `Puppet`. Several neighbours have the same type, so a swap
  // would still compile and animate the wrong node. Braces also evaluate from left to right, which
  // fixes the order in which the children are added.
  const Puppet puppet{root.Attach<Animator>(),
                      shadow,
                      mover,
                      trail,
                      body,
                      spinner,
                      picture.Attach<Image>().PreserveAspect(),
                      picture.Add("Helmet").Sized(kHelmetSize).Pivoted(kHelmetRim).Attach<Image>(),
                      picture.Add("Weapon").Sized(kWeaponSize).Pivoted(kWeaponGrip).Attach<Image>(),
                      root.Add("Ghost").SetAlpha(0).Attach<Image>().PreserveAspect()};
  AddMoves(puppet);
  return puppet;
}

void Puppet::SetPicture(Sprite sprite, Build build) const {
  const Anatomy& anatomy = build == Build::Person ? kPerson : kAnimal;
  // The ghost gets the same sprite, size and pivot as the picture, so it appears exactly where the
  // standing body was.
  for (Image* image : {&picture, &ghost}) image->SetSprite(sprite).GetNode().Sized(anatomy.size).Pivoted(anatomy.feet);
  // The weapon's own pivot is its grip and the helmet's is its rim, so moving the anchors is
  // enough to fit them to either build.
  weapon.GetNode().Anchored(anatomy.hand);
  helmet.GetNode().Anchored(anatomy.crown);
}

// The picture is pivoted at the feet, so the top of its rectangle is the height above them: 500 *
// 0.975 = 487.5 for a person and 305 for an animal.
float Puppet::Height() const { return picture.GetNode().LocalRect().max.y; }

}  // namespace lantern::game
