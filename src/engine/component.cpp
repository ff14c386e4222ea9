/*
 * Starts and stops a component's routines and hands changes of its enabled flag to the scene once
 * it is awake. A routine runs in the scene's runner, while the component keeps a handle by which
 * StopAllRoutines can end it.
 */
#include "engine/component.h"

#include "engine/routine_runner.h"
#include "engine/scene.h"

namespace lantern::engine {

Component::Component() : node_(*attachingTo_) {}

Component::~Component() { StopAllRoutines(); }

Engine& Component::GetEngine() const { return node_.GetScene().GetEngine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (awake_) {
    node_.GetScene().Reconcile({this});
  } else {
    StopAllRoutines();
  }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_.IsShown(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsActiveAndEnabled()) return {};
  std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });

  // Known to the component before its first step, which may already hide the node.
  const std::shared_ptr<RoutineRun> run = node_.GetScene().Routines().Add(std::move(routine));
  routines_.emplace_back(run);
  run->Resume();
  return RoutineHandle(run);
}

void Component::StopAllRoutines() {
  // The list is emptied first, so the loop walks its own copy even if a stop leads back into this
  // component.
  for (const RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

}  // namespace lantern::engine
