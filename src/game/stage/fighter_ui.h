#pragma once

#include <string>
#include <vector>

#include "game/stage/effects.h"
#include "game/stage/fighter_layout.h"
#include "model/view_data.h"

namespace lantern::game {

class BuffUI;
class FighterColl;

// One figure on the stage: it shows a fighter's piece of a record and acts out the piece's animation. Figures come from
// the pool, and FighterControl places them.
class FighterUI : public Component {
  const FighterLayout ui_;  // First, since the public fields refer into it.

 public:
  // The size of the picture on a stand, before the figures' root is scaled. The node's pivot is at its feet.
  static constexpr Vec2 kFigureSize = Puppet::kSize;

  FighterUI();

  int fighterID = 0;
  bool site = true;
  int baseIndex = -1;  // -1 while it is fresh from the pool
  int battleFighterId = 0;
  int life = 0;
  int attack = 0;
  bool standby = false;
  const std::vector<SlotUI*>& equipSlots = ui_.equipSlots;
  FighterColl& fighterColl;

  // Forgets whoever it has shown before.
  void Reset();
  void UpdateFighter(const FighterAnimPiece& piece, const ViewData& viewData);
  // Lifts the life and attack from under the feet to the shins, for a fighter who stands behind another row.
  void RaiseNumbers(bool raised);
  void PlayAnim(AnimType animType, int animNumber);
  // The squash with which it eats, and answers a click.
  void Bounce();
  void SetAnimSpeed(float speed);

  // False once it has died.
  bool IsBodyShown() const { return ui_.puppet.body.IsActive(); }
  // A world point in the middle of the figure, where it stands.
  Vec2 Chest() const;
  // On the screen, around attack and life.
  Rect BadgeBounds() const;
  // The puppet and its numbers; off while it is dragged.
  void SetVisible(bool visible);
  void SetDataDisplay(bool shown) { ui_.data.SetActive(shown); }
  void ShowEquipSlots() { ui_.equipment.Show(); }
  void HideEquipSlots() { ui_.equipment.Hide(); }
  void SetSelected(bool selected);
  void SetInteractable(bool interactable);

  std::string GetFighterDes() const;
  void ShowFighterDetails();
  void HideFighterDetails();

 private:
  void OnEnable() override;

  void ShowBody();
  void ShowNumbers(const FighterAnimPiece& piece);
  void SetPicture(int itemID);
  void ArriveOnStand(int stand);
  void UpdateBuffs(const FighterAnimPiece& piece);
  void UpdateWearEquips(const std::array<int, 2>& equipIds);

  // The rest is in fighter_acting.cpp.
  Routine AnimCoroutine(AnimType animType, int animNumber);
  void ActAtOnce(AnimType animType, int animNumber);
  Routine Attack();
  void SufferAttack(int damage, std::string_view trigger);
  Routine FlyOut(int damage);
  Routine Harm();
  Routine SufferHarm(int damage);
  Routine ShowTrail(float angle, float duration);
  void StrideToFront();
  // A wait that follows the speed of the moves.
  Seconds Beat(float seconds) const;
  // A world point from the place where the figure stands, in world units forward and up.
  Vec2 Anchor(float forward, float up) const;
  // The same from wherever its move has carried it.
  Vec2 BodyAnchor(float forward, float up) const;
  void PlayParticles(ParticleEffectType type, Vec2 position, int para = 0) const;

  std::vector<BuffUI*> buffUIs_;
  RoutineHandle currentAnimCoroutine_;
  AnimType lastAnim_ = AnimType::None;
};

}  // namespace lantern::game
