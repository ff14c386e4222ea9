#pragma once

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/ease.h"
#include "engine/node.h"

namespace lantern::engine {

template <class T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::InOutSine;  // Of the way from the keyframe before to this one.
};

// A short animation of some nodes, as long as its last keyframe or event. Keyframes come in order of time.
//
//   Clip().Offset(body, {{0, {0, 0}}, {0.1f, {90, 0}, Ease::OutQuad}, {0.3f, {0, 0}}}).Event(0.1f, [] { ... })
//
// Offset, Scale and Rotation are relative to the pose that the node has when an animator is first given a clip for it.
// Let code and tweens move one node and clips its child, so that they do not fight.
class Clip {
 public:
  Clip& Offset(Node& node, const std::vector<Keyframe<Vec2>>& keys);
  Clip& Scale(Node& node, const std::vector<Keyframe<Vec2>>& keys);
  Clip& Rotation(Node& node, const std::vector<Keyframe<float>>& keys);
  Clip& Alpha(Node& node, const std::vector<Keyframe<float>>& keys);
  // The colour of the node's first graphic.
  Clip& Tint(Node& node, const std::vector<Keyframe<Color>>& keys);
  Clip& Event(float time, std::function<void()> action);

  Clip& Loop();
  // A triggered clip stays on its last pose until the next trigger, instead of returning to rest.
  Clip& Hold();
  // Glides from the pose it finds instead of jumping to its own.
  Clip& BlendIn(float seconds);

 private:
  friend class Animator;

  enum class Property { Offset, Scale, Rotation, Alpha, Tint };
  struct Track {
    Ref<Node> node;
    Property property;
    std::vector<Keyframe<glm::vec4>> keys;
  };
  struct TimedAction {
    float time;
    std::function<void()> action;
  };

  template <class T>
  Clip& AddTrack(Node& node, Property property, const std::vector<Keyframe<T>>& keys);

  std::vector<Track> tracks_;
  std::vector<TimedAction> events_;
  float length_ = 0;
  float blendSeconds_ = 0;
  bool loop_ = false;
  bool hold_ = false;
};

// An animation state machine. It rests in the last While state whose parameter is set, or else in Idle; a trigger plays
// its state from any other and then returns to rest. Whatever the current clip does not animate is at its first pose.
// Disabling the animator returns it to rest; the parameters are kept.
class Animator : public Component {
 public:
  Animator();

  // Without one, resting shows the first pose.
  Animator& Idle(Clip clip);
  Animator& On(std::string trigger, Clip clip);
  // For a boolean that is true or a float of at least one half.
  Animator& While(std::string parameter, Clip clip);

  // Names that no state has are ignored.
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  void SetFloat(std::string_view parameter, float value);
  bool GetBool(std::string_view parameter) const;
  float GetFloat(std::string_view parameter) const;
  void SetSpeed(float speed) { speed_ = speed; }
  float Speed() const { return speed_; }
  // The trigger or parameter that names the current state; empty in Idle.
  const std::string& StateName() const { return states_[current_].name; }

 private:
  struct State {
    std::string name;
    bool triggered = false;
    Clip clip;
  };
  // One property of one node that some clip animates.
  struct Channel {
    Ref<Node> node;
    Clip::Property property;
    glm::vec4 rest;
    glm::vec4 blendFrom;
    int track = -1;      // In the current clip.
    bool moved = false;  // Away from rest, by this animator.

    glm::vec4 Read() const;
    void Write(glm::vec4 value) const;
    glm::vec4 Sample(const Clip::Track& source, float time) const;
  };

  void OnDisable() override;
  void Update(float dt) override;

  void AddChannels(const Clip& clip);
  std::size_t RestingState() const;
  void Enter(std::size_t state);
  void Pose();
  bool FireEvents();

  std::vector<State> states_;  // Idle comes first.
  std::vector<Channel> channels_;
  std::vector<std::pair<std::string, float>> parameters_;
  std::size_t current_ = 0;
  std::size_t nextEvent_ = 0;
  unsigned entries_ = 0;
  float time_ = 0;
  float blendLeft_ = 0;
  float speed_ = 1;
  bool settled_ = true;
};

}  // namespace lantern::engine
