/*
 * Plays keyframed clips on node properties through a small state machine. Adding a clip makes a
 * channel for each node and property it animates and records the resting value there; the states
 * share these channels. Triggers, parameters, a finished clip and disabling all lead to Enter,
 * which restarts the clock, binds the channels to the new clip's tracks and poses the nodes. From
 * then on Update advances the clock, fires the events that are due and poses again, until the clip
 * has settled.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/graphic.h"

namespace lantern::engine {
namespace {

constexpr float kParameterSetFrom = 0.5f;

// Values are widened to four floats, so that one track type and one mix serve all the properties.
glm::vec4 Pack(float value) { return {value, 0, 0, 0}; }
glm::vec4 Pack(Vec2 value) { return {value, 0, 0}; }
glm::vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

// Needs at least one key, in order of time. Before the first key and after the last the value
// stands still. With keys at 0, 0.1 and 0.3, time 0.2 lies halfway from the second to the third,
// and the third key's ease shapes that half. The search is for a strictly later key, so the
// divisor is above zero even when two keys share a time; the value then jumps to the latter.
glm::vec4 ValueAt(const std::vector<Keyframe<glm::vec4>>& keys, float time) {
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const auto& previous = *std::prev(next);
  return glm::mix(previous.value, next->value,
                  ApplyEase(next->ease, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace

// --- Clip

template <class T>
Clip& Clip::AddTrack(Node& node, Property property, const std::vector<Keyframe<T>>& keys) {
  // A track without keys would leave ValueAt nothing to return.
  if (keys.empty()) return *this;
  Track& track = tracks_.emplace_back(Track{node, property, {}});
  for (const Keyframe<T>& key : keys) track.keys.push_back({key.time, Pack(key.value), key.ease});
  length_ = std::max(length_, keys.back().time);
  return *this;
}

Clip& Clip::Offset(Node& node, const std::vector<Keyframe<Vec2>>& keys) {
  return AddTrack(node, Property::Offset, keys);
}

Clip& Clip::Scale(Node& node, const std::vector<Keyframe<Vec2>>& keys) { return AddTrack(node, Property::Scale, keys); }

Clip& Clip::Rotation(Node& node, const std::vector<Keyframe<float>>& keys) {
  return AddTrack(node, Property::Rotation, keys);
}

Clip& Clip::Alpha(Node& node, const std::vector<Keyframe<float>>& keys) {
  return AddTrack(node, Property::Alpha, keys);
}

Clip& Clip::Tint(Node& node, const std::vector<Keyframe<Color>>& keys) { return AddTrack(node, Property::Tint, keys); }

Clip& Clip::Event(float time, std::function<void()> action) {
  // Keeps the events in order of time, as FireEvents stops at the first that is not due. Events at
  // the same time fire in the order they were added.
  const auto later =
      std::find_if(events_.begin(), events_.end(), [time](const auto& event) { return event.time > time; });
  events_.insert(later, {time, std::move(action)});
  length_ = std::max(length_, time);
  return *this;
}

Clip& Clip::Loop() {
  loop_ = true;
  return *this;
}

Clip& Clip::Hold() {
  hold_ = true;
  return *this;
}

Clip& Clip::BlendIn(float seconds) {
  blendSeconds_ = seconds;
  return *this;
}

// --- Channel

glm::vec4 Animator::Channel::Read() const {
  switch (property) {
    case Clip::Property::Offset: return Pack(node->Position());
    case Clip::Property::Scale: return Pack(node->GetScale());
    case Clip::Property::Rotation: return Pack(node->Rotation());
    case Clip::Property::Alpha: return Pack(node->Alpha());
    case Clip::Property::Tint: break;
  }
  // A node without a graphic reads as white, and Write leaves it alone.
  const auto* graphic = node->Get<Graphic>();
  return Pack(graphic ? graphic->GetColor() : kWhite);
}

void Animator::Channel::Write(glm::vec4 value) const {
  switch (property) {
    case Clip::Property::Offset: node->At(value.x, value.y); break;
    case Clip::Property::Scale: node->Scaled(value.x, value.y); break;
    case Clip::Property::Rotation: node->Rotated(value.x); break;
    case Clip::Property::Alpha: node->SetAlpha(value.x); break;
    case Clip::Property::Tint:
      if (auto* graphic = node->Get<Graphic>()) graphic->SetColor({value.x, value.y, value.z, value.w});
      break;
  }
}

// A scale of 1.5 on a node that rests at 2 gives 3, and a rotation of 10 on one that rests at 5
// gives 15. Alpha and tint replace the resting value.
glm::vec4 Animator::Channel::Sample(const Clip::Track& source, float time) const {
  const glm::vec4 value = ValueAt(source.keys, time);
  if (property == Clip::Property::Scale) return rest * value;
  if (property == Clip::Property::Offset || property == Clip::Property::Rotation) return rest + value;
  return value;
}

// --- Animator

Animator::Animator() : states_(1) {}

Animator& Animator::Idle(Clip clip) {
  // Must come before the move, which takes the tracks out of the clip.
  AddChannels(clip);
  states_.front().clip = std::move(clip);
  // Binds the channels to the new clip's tracks and clears settled_, without which Update would do
  // nothing.
  if (current_ == 0) Enter(0);
  return *this;
}

Animator& Animator::On(std::string trigger, Clip clip) {
  AddChannels(clip);
  states_.push_back({std::move(trigger), true, std::move(clip)});
  return *this;
}

Animator& Animator::While(std::string parameter, Clip clip) {
  AddChannels(clip);
  states_.push_back({std::move(parameter), false, std::move(clip)});
  return *this;
}

void Animator::AddChannels(const Clip& clip) {
  for (const Clip::Track& track : clip.tracks_) {
    const bool known = std::any_of(channels_.begin(), channels_.end(), [&](const Channel& channel) {
      return channel.node == track.node && channel.property == track.property;
    });
    // The first clip to name a node's property fixes its rest. Reading again later could take a
    // pose in mid-animation for the rest.
    if (known) continue;
    Channel& channel = channels_.emplace_back(Channel{track.node, track.property, {}, {}});
    channel.rest = channel.Read();
  }
}

void Animator::SetTrigger(std::string_view trigger) {
  for (std::size_t state = 0; state < states_.size(); ++state) {
    // The first state of that name wins. Triggering the state already playing starts it over.
    if (states_[state].triggered && states_[state].name == trigger) return Enter(state);
  }
}

void Animator::SetFloat(std::string_view parameter, float value) {
  std::erase_if(parameters_, [parameter](const auto& known) { return known.first == parameter; });
  parameters_.emplace_back(parameter, value);
  // A triggered clip is not cut short; the new value counts once it returns to rest. A change that
  // leaves the resting state as it was does not restart its clip.
  if (!states_[current_].triggered && RestingState() != current_) Enter(RestingState());
}

bool Animator::GetBool(std::string_view parameter) const { return GetFloat(parameter) >= kParameterSetFrom; }

// A parameter that was never set reads as 0, and so as false.
float Animator::GetFloat(std::string_view parameter) const {
  for (const auto& [name, value] : parameters_) {
    if (name == parameter) return value;
  }
  return 0;
}

std::size_t Animator::RestingState() const {
  std::size_t state = states_.size() - 1;
  while (state > 0 && (states_[state].triggered || !GetBool(states_[state].name))) --state;
  return state;
}

void Animator::Enter(std::size_t state) {
  const Clip& clip = states_[state].clip;
  current_ = state;
  time_ = 0;
  nextEvent_ = 0;
  // An inactive animator takes the new pose at once.
  blendLeft_ = IsActiveAndEnabled() ? clip.blendSeconds_ : 0;
  settled_ = false;
  // Lets FireEvents notice an entry even into the same state.
  ++entries_;
  for (Channel& channel : channels_) {
    const auto track = std::find_if(clip.tracks_.begin(), clip.tracks_.end(), [&](const Clip::Track& candidate) {
      return candidate.node == channel.node && candidate.property == channel.property;
    });
    channel.track = track == clip.tracks_.end() ? -1 : static_cast<int>(track - clip.tracks_.begin());
    // Read before Pose writes, so a blend cut short goes on from what is on screen.
    if (channel.node) channel.blendFrom = channel.Read();
  }
  Pose();
}

void Animator::Pose() {
  const Clip& clip = states_[current_].clip;
  // The share of the old pose, falling from 1 to 0: with 0.2 of 0.4 seconds left it is one half.
  const float blend = blendLeft_ > 0 ? ApplyEase(Ease::InOutSine, blendLeft_ / clip.blendSeconds_) : 0;
  for (Channel& channel : channels_) {
    const bool animated = channel.track >= 0;
    if (!channel.node || !(animated || channel.moved)) continue;
    const glm::vec4 value = animated ? channel.Sample(clip.tracks_[channel.track], time_) : channel.rest;
    channel.Write(glm::mix(value, channel.blendFrom, blend));
    // A channel the clip does not animate stays marked while it blends; the write at blend 0 puts
    // it exactly at rest, and after that it is left to other code.
    channel.moved = animated || blend > 0;
  }
}

// False when an event has changed the state.
bool Animator::FireEvents() {
  const unsigned entry = entries_;
  while (entry == entries_) {
    const auto& events = states_[current_].clip.events_;
    if (nextEvent_ == events.size() || events[nextEvent_].time > time_) return true;
    // The index moves on before the call, since the action may enter a state and reset it to 0.
    events[nextEvent_++].action();
  }
  return false;
}

void Animator::OnDisable() { Enter(RestingState()); }

void Animator::Update(float dt) {
  if (settled_) return;
  time_ += dt * speed_;
  blendLeft_ = std::max(blendLeft_ - dt * speed_, 0.f);
  // The event's new state has already been posed at its start.
  if (!FireEvents()) return;

  const State& state = states_[current_];
  if (time_ >= state.clip.length_) {
    if (state.clip.loop_ && state.clip.length_ > 0) {
      // Keeps the overshoot: at length 1, time 1.25 becomes 0.25. Events up to there fire in the
      // next Update.
      time_ = std::fmod(time_, state.clip.length_);
      nextEvent_ = 0;
    } else if (state.triggered && !state.clip.hold_) {
      Pose();  // The resting clip blends in from this clip's last pose.
      return Enter(RestingState());
    } else {
      // A clip that ends before its blend goes on posing until the blend is over.
      settled_ = blendLeft_ == 0;
    }
  }
  Pose();
}

}  // namespace lantern::engine
