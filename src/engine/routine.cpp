/*
 * Runs each routine as a stack of coroutine frames, the innermost last. Awaiting another routine
 * pushes its frame, while awaiting time or a condition leaves the stack as it is and pauses the
 * run. BeginFrame sets the frame number and time by which ResumeDue then judges which runs may go
 * on.
 */
#include "engine/routine.h"

#include "engine/component.h"
#include "engine/routine_runner.h"

namespace lantern::engine {

// Only pushes the callee; the loop in Resume then starts it within the same frame.
void Routine::await_suspend(Frame caller) const { caller.promise().run->Call(frame_); }

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame caller) const {
  ResumeWhen(caller, [awaited = *this] { return !awaited.IsRunning(); });
}

void Seconds::await_suspend(Routine::Frame caller) const { caller.promise().run->Wait(seconds_); }

void ResumeWhen(Routine::Frame caller, std::function<bool()> ready) { caller.promise().run->Wait(0, std::move(ready)); }

RoutineRun::RoutineRun(const RoutineRunner& runner, Routine routine) : runner_(runner), root_(std::move(routine)) {
  Call(root_->frame_);
}

void RoutineRun::Stop() {
  stopped_ = true;
  // A frame cannot be destroyed under its own feet; Resume comes back here.
  if (executing_) return;
  // Emptied before the root goes at the end of the scope, since destroying it can run destructors
  // that reach this run again.
  calls_.clear();
  ready_ = nullptr;
  const std::optional<Routine> doomed(std::move(root_));
}

bool RoutineRun::IsDue() {
  if (stopped_ || waitFrame_ == runner_.Frame() || runner_.Time() + kTimeTolerance < wakeTime_) return false;
  for (const Routine::Frame call : calls_) {
    if (call.promise().isMember && !call.promise().self) {
      Stop();
      return false;
    }
  }
  // Asked last, so the condition does not run before the time is up or once a member's `self` is
  // gone.
  return !ready_ || ready_();
}

void RoutineRun::Resume() {
  std::exception_ptr failure;
  executing_ = true;
  waiting_ = false;
  while (!waiting_ && !stopped_) {
    const Routine::Frame innermost = calls_.back();
    innermost.resume();
    if (!innermost.done()) continue;
    calls_.pop_back();
    if (calls_.empty()) {
      // Taken out before Stop destroys the frame that holds it, and rethrown only once the run is
      // cleaned up.
      failure = innermost.promise().exception;
      stopped_ = true;
    }
  }
  executing_ = false;
  if (stopped_) Stop();
  if (failure) std::rethrow_exception(failure);
}

void RoutineRun::Call(Routine::Frame callee) {
  callee.promise().run = this;
  calls_.push_back(callee);
}

void RoutineRun::Wait(float seconds, std::function<bool()> ready) {
  waiting_ = true;
  // Keeps the run from being due again in this frame, even after a wait of 0 seconds.
  waitFrame_ = runner_.Frame();
  wakeTime_ = runner_.Time() + seconds;
  ready_ = std::move(ready);
}

std::shared_ptr<RoutineRun> RoutineRunner::Add(Routine routine) {
  return runs_.emplace_back(std::make_shared<RoutineRun>(*this, std::move(routine)));
}

void RoutineRunner::BeginFrame(double time) {
  ++frame_;
  time_ = time;
}

void RoutineRunner::ResumeDue() {
  // By index: a routine may start others.
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    RoutineRun& run = *runs_[i];
    if (run.IsDue()) run.Resume();
  }
  // Left until after the loop, as erasing within it would shift the indices.
  std::erase_if(runs_, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace lantern::engine
