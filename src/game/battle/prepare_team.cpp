#include "game/battle/prepare_team.h"

#include "engine/animator.h"
#include "game/services/resource_manager.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

// Three figures span 1550 units, from the outer edge of one to that of another.
constexpr Vec2 kFigureSize{690, 862};
constexpr Vec2 kFeet{0.5f, 0.025f};
constexpr std::array<Vec2, 3> kPlaces{{{-430, 70}, {0, -30}, {430, 70}}};

Image& AddHolder(Node& parent, int place) {
  Node& holder = parent.Add(fmt::format("Place{}", place)).At(kPlaces[place]).Scaled(-1, 1).Hide();
  AddPicture(holder, "fx/shadow", {.size = {525, 160}});
  Image& picture = AddPicture(holder, {}, {.size = kFigureSize});
  Node& body = picture.GetNode().Pivoted(kFeet);
  // Each breathes at its own pace, so that the three do not move as one.
  const float breath = 0.7f + 0.08f * static_cast<float>(place);
  holder.Attach<Animator>().Idle(
      Clip().Scale(body, {{0, {1, 1}}, {breath, {0.99f, 1.025f}}, {2 * breath, {1, 1}}}).Loop());
  return picture;
}

}  // namespace

PrepareTeam::PrepareTeam() {
  // The middle one comes last, since it stands in front.
  for (const int place : {0, 2, 1}) fighters_[place] = &AddHolder(GetNode(), place);
}

void PrepareTeam::SetTeamFighters(const std::vector<FighterAnimPiece>& pieces) {
  for (const Image* picture : fighters_) picture->GetNode().Parent()->Hide();
  if (pieces.size() > fighters_.size()) return;
  std::size_t place = pieces.size() == fighters_.size() ? 0 : 1;
  for (const FighterAnimPiece& piece : pieces) {
    Image& picture = *fighters_[place++];
    picture.SetSprite(ResourceManager::Instance()->GetItemAnim(piece.fighterID));
    picture.GetNode().Parent()->Show();
  }
}

}  // namespace lantern::game
