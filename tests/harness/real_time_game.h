#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/test_game.h"

namespace lantern::test {

// The whole game in a real window, played in real time and drawn every frame as its own loop draws it: pictures are
// decoded on threads meanwhile, covers wait for them and frames leave out what is not ready. Scene time keeps pace with
// the wall, so that what waits for a picture for so many seconds waits as long as it would for a player.
class RealTimeGame : public TestGame {
 public:
  // The setup is made real-window.
  explicit RealTimeGame(GameSetup setup);

  // Calls the tasks of the main thread at the start of the next frame, where a click would come in.
  void Call(std::function<void()> call);
  // Steps long frames without drawing them or waiting out their time, for a stretch that is not looked at, until
  // `done` holds. False when `mostSeconds` of scene time pass first.
  [[nodiscard]] bool HurryUntil(const std::function<bool()>& done, float mostSeconds);
  // Frames since the count was last reset that left out a picture still being decoded. The first of them is written
  // to LANTERN_SHOTS, when set, as "<name> missing.png".
  int FramesMissing() const { return framesMissing_; }
  void ResetMissing(std::string name);
  // What the window shows now, pictures still being decoded left out, into LANTERN_SHOTS as "<name>.png".
  void ShootAsShown(std::string_view name);

 protected:
  // The parts of a frame, for who times them.
  enum class FramePart { Begun, Stepped, Listed, Presented };
  virtual void Reached(FramePart /*part*/) {}

 private:
  void StepFrame(float dt) override;

  int framesMissing_ = 0;
  std::string stop_;
};

// What the shown pictures look like, each line with the path of the node it is about, such as
// "World/Houses/MoneyHouse: at alpha 0 with no fade playing, and what it holds is not drawn". The rule is at its
// definition.
struct PictureReport {
  // What keeps a picture from being drawn whole: a node left at alpha 0, or a picture still being decoded or broken.
  std::vector<std::string> faults;
  // The nodes at alpha 0 on purpose, which draw nothing until their widget brings them in.
  std::vector<std::string> putAway;
  // How many pictures a fade that is still playing holds.
  int held = 0;
};
PictureReport LookAtPictures(Engine& engine);
// Whether no shown picture is held by a fade that is still playing, and none is being decoded or was left out.
bool PicturesSettled(Engine& engine);
// Opens each panel of the preparation screen as a player would, or as the game does for the pick-one panel, and closes
// it again: the card tip, catalogue, notice board, notebook, escape menu and pick-one panel. `stop` is given a panel's
// name and what opens it, and returns once it has looked at it.
using StopAt = std::function<void(std::string_view name, const std::function<void()>& open)>;
void VisitPreparationPanels(TestGame& game, const StopAt& stop);
// "World/Houses/MoneyHouse".
std::string PathOf(const Node& node);

}  // namespace lantern::test
