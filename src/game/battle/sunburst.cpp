/*
 * Builds the rays as a fan of triangles around one shared centre vertex, coloured there and
 * transparent at the rim, and turns the node in an endless loop.
 */
#include "game/battle/sunburst.h"

#include "engine/animator.h"
#include "engine/widgets/mesh_graphic.h"

namespace lantern::game {
namespace {

constexpr int kRays = 14;
constexpr float kRayPitch = 360.f / kRays;
constexpr float kSecondsPerRay = 2.5f;

class Rays : public MeshGraphic {
  void FillMesh(Mesh& mesh, const Rect& rect) override {
    const Vec2 tip{rect.Size().x / 2, 0};
    mesh.AddVertex({0, 0}, GetColor());
    for (int ray = 0; ray < kRays; ++ray) {
      const float angle = kRayPitch * static_cast<float>(ray);
      // The pitch is about 25.7 degrees and a ray fills half of it, so gaps and rays are equally
      // wide. Ray 0 uses vertices 1 and 2, ray 13 uses 27 and 28.
      mesh.AddVertex(TurnVector(tip, angle), GetColor().WithAlpha(0));
      mesh.AddVertex(TurnVector(tip, angle + kRayPitch / 2), GetColor().WithAlpha(0));
      mesh.AddTriangle(0, 2 * ray + 1, 2 * ray + 2);
    }
  }
};

}  // namespace

Graphic& AddSunburst(Node& parent, Vec2 at, float radius, Color color) {
  Node& node = parent.Add("Sunburst").At(at).Sized(2 * radius, 2 * radius);
  Rays& rays = node.Attach<Rays>();
  rays.SetColor(color);
  // A turn by one pitch puts each ray where its neighbour was, so the loop restarts without a
  // visible jump. A full circle takes 14 times 2.5, or 35 seconds.
  node.Attach<Animator>().Idle(Clip().Rotation(node, {{0, 0}, {kSecondsPerRay, -kRayPitch, Ease::Linear}}).Loop());
  return rays;
}

}  // namespace lantern::game
