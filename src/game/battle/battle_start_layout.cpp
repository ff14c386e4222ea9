/*
 * Builds the card that introduces a battle, with both teams, their banners and an emblem between
 * them, and the single clip that brings them in. The card's ground is a mesh drawn by SplitField;
 * what moves lies in a scene node above it. Everything is placed where it comes to rest, and the
 * "enter" clip adds offsets, scales and fades to that. The timings in SlideIn and Clash depend on
 * each other: the sides must have arrived before the emblem strikes.
 */
#include "game/battle/battle_start_layout.h"

#include "engine/particles.h"
#include "engine/widgets/mesh_graphic.h"
#include "game/battle/sunburst.h"
#include "game/stage/battle_grid.h"

namespace lantern::game {
namespace {

constexpr float kSlant = 0.16f;  // of the seam between the two halves, in x for each y
constexpr float kFloorY = -640;
constexpr Vec2 kEmblemAt{0, -90};
// The moment of the blow. The teams arrive at 0.05 + 0.42 = 0.47 seconds and the banners at 0.57,
// so a later slide needs a later clash.
constexpr float kClashSeconds = 0.62f;
// Of a side's middle place. The screen reaches at least 1920 units to either side of the middle, so the outer figure
// ends 85 units inside it, and the inner one 285 units from the middle, clear of the emblem.
constexpr float kSideX = 1060;

// The card's ground: a blue and a red half that brighten towards the slanted gold seam between them.
class SplitField : public MeshGraphic {
  void FillMesh(Mesh& mesh, const Rect& rect) override {
    // A point on the seam at height y, moved sideways by `offset`. At y = 1000 the seam lies at x
    // = 160, at y = -1000 at x = -160.
    const auto seam = [](float y, float offset) { return Vec2(y * kSlant + offset, y); };
    const float top = rect.max.y;
    const float bottom = rect.min.y;
    for (const auto& [edge, color] :
         {std::pair(rect.min.x, theme::SideColor(false)), std::pair(rect.max.x, theme::SideColor(true))}) {
      AddBand(mesh, {{edge, bottom}, {edge, top}, Mix(color, theme::kCover, 0.72f)},
              {seam(bottom, 0), seam(top, 0), color});
    }
    // The ink band is drawn first and the gold over it; with half widths of 26 and 14, 12 units of
    // ink stay visible on either side.
    for (const auto& [half, color] : {std::pair(26.f, theme::kInk), std::pair(14.f, theme::kGold)}) {
      AddBand(mesh, {seam(bottom, -half), seam(top, -half), color}, {seam(bottom, half), seam(top, half), color});
    }
  }

  struct Edge {
    Vec2 bottom;
    Vec2 top;
    Color color;
  };
  // Fills the four-sided strip between two edges, blending from one colour to the other and darker
  // towards the bottom.
  static void AddBand(Mesh& mesh, const Edge& from, const Edge& to) {
    // The mesh already holds the earlier bands, so the indices count from here: `from` gives +0 at
    // the bottom and +1 at the top, `to` gives +2 and +3. The two triangles share the diagonal
    // from +1 to +2.
    const int first = mesh.VertexCount();
    for (const Edge& edge : {from, to}) {
      mesh.AddVertex(edge.bottom, Mix(edge.color, theme::kCover, 0.35f));
      mesh.AddVertex(edge.top, edge.color);
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 1, first + 3, first + 2);
  }
};

// Streaks of wind and the team that rushes in with them.
PrepareTeam& AddSide(Node& card, std::string name, bool site) {
  // The sign of the way towards the middle. With 1, the wind starts at x = -2000 and blows right,
  // and the team stands at -1060, mirrored by a horizontal scale of -1; with -1 all of that is
  // reversed.
  const float inward = Facing(site);
  card.Add("Wind")
      .At(inward * -2000, 0)
      .Attach<ParticleEmitter>(ParticleStyle{.sprite = "fx/streak",
                                             .rate = 16,
                                             .lifetime = {0.5f, 0.65f},
                                             .area = {500, 2100},
                                             .direction = {inward > 0 ? 0.f : 180.f},
                                             .speed = {2200, 3000},
                                             .size = {300, 700},
                                             .alignToMotion = true,
                                             .startColor = theme::kPaper.WithAlpha(0.4f),
                                             .endColor = theme::kPaper.WithAlpha(0)});
  return card.Add(std::move(name)).At(inward * -kSideX, kFloorY).Scaled(-inward, 1).Attach<PrepareTeam>();
}

ParticleEmitter& AddSparks(Node& card) {
  Node& node = card.Add("Sparks").At(kEmblemAt).Hide();
  return node.Attach<ParticleEmitter>(ParticleStyle{.sprite = "fx/spark",
                                                    .burst = 36,
                                                    .lifetime = {0.5f, 1},
                                                    .speed = {1500, 3600},
                                                    .drag = 2.6f,
                                                    .size = {80, 190},
                                                    .endScale = 0.3f,
                                                    .spin = {-200, 200},
                                                    .startColor = theme::kPaper,
                                                    .endColor = theme::kGold.WithAlpha(0)});
}

void SlideIn(Clip& clip, Node& node, float fromX, float start) {
  // The offset is relative to the node's own place, so it ends at zero. The first two keys hold
  // the node at `fromX` until `start`; the last lets it overshoot a little before it settles.
  clip.Offset(node, {{0, {fromX, 0}}, {start, {fromX, 0}}, {start + 0.42f, {0, 0}, Ease::OutBack}});
}

// The emblem drops onto the seam, and the blow shakes the card.
void Clash(Clip& clip, Node& shaken, Node& emblem, Node& rays, Node& sparks) {
  constexpr float t = kClashSeconds;
  // The emblem is invisible until 0.42 seconds, as it waits at 3.2 times its size. It lands at
  // 0.62, slightly squeezed, and springs back to full size by 0.87, when the shaking ends too. The
  // sparks are hidden at 0 so that a repeated clip does not begin with those of the last time.
  clip.Alpha(emblem, {{0, 0}, {t - 0.2f, 0}, {t - 0.08f, 1}})
      .Scale(emblem, {{0, {3.2f, 3.2f}},
                      {t - 0.2f, {3.2f, 3.2f}},
                      {t, {0.92f, 0.92f}, Ease::InQuad},
                      {t + 0.25f, {1, 1}, Ease::OutBack}})
      .Alpha(rays, {{0, 0}, {t, 0}, {t + 0.2f, 1}})
      .Offset(shaken, {{0, {0, 0}},
                       {t, {0, 0}},
                       {t + 0.04f, {-26, -30}},
                       {t + 0.1f, {20, 18}},
                       {t + 0.17f, {-10, -8}},
                       {t + 0.25f, {0, 0}}})
      .Event(0, [&sparks] { sparks.Hide(); })
      .Event(t, [&sparks] { sparks.Show(); });
}

}  // namespace

BattleStartLayout BuildBattleStart(Node& root) {
  Node& content = root.Add("Card").Stretched().With<SplitField>().With<HitArea>().Hide();
  Node& scene = content.Add("Scene").Stretched();
  Node& rays = scene.Add("Rays");
  AddSunburst(rays, kEmblemAt, 1150, theme::kGold.WithAlpha(0.8f));
  // The mist belongs to the card and not to the scene, so the blow does not shake it. Sent to the
  // back, it lies behind the figures but over the ground.
  content.Add("Mist")
      .Anchored(kBottomLeft, kBottomRight)
      .Pivoted(kBottom)
      .Sized(0, 800)
      .SendToBack()
      .Attach<Image>("backdrops/fog");
  PrepareTeam& teammates = AddSide(scene, "Teammates", true);
  PrepareTeam& enemies = AddSide(scene, "Enemies", false);
  const TeamBanners banners = AddTeamBanners(scene.Add("Banners").Sized(kCanvasSize), 220, 1.24f);
  Node& sparks = AddSparks(scene).GetNode();
  // Added last in the scene, so that the emblem lands on top of the teams, the banners and the
  // sparks.
  Node& emblem = AddPicture(scene, "ui/versus", {kEmblemAt, {760, 760}}).GetNode();

  // The clip refers to the nodes themselves, so they have to exist before it and live as long as
  // it can play. Its animator sits on the card that holds them all.
  Clip enter;
  SlideIn(enter, teammates.GetNode(), 2200, 0.05f);
  SlideIn(enter, enemies.GetNode(), -2200, 0.05f);
  SlideIn(enter, banners.user.root, 2400, 0.15f);
  SlideIn(enter, banners.enemy.root, -2400, 0.15f);
  Clash(enter, scene, emblem, rays, sparks);
  return {content, content.Attach<Animator>().On("enter", std::move(enter)), banners, teammates, enemies};
}

}  // namespace lantern::game
