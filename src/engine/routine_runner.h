#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/routine.h"

namespace lantern::engine {

class RoutineRunner;

// Sums of frame times are inexact; a wait that is this close to over is over.
inline constexpr double kTimeTolerance = 1e-4;

// One started routine, with the routines that it is awaiting and what the innermost of them waits for.
class RoutineRun {
 public:
  RoutineRun(const RoutineRunner& runner, Routine routine);

  bool IsRunning() const { return !stopped_; }
  void Stop();
  bool IsDue();
  // Runs to the next wait. An exception that the routine lets out stops it and passes through.
  void Resume();

  // For the awaiters, called while the routine is suspending.
  void Call(Routine::Frame callee);
  void Wait(float seconds, std::function<bool()> ready = {});

 private:
  const RoutineRunner& runner_;
  std::optional<Routine> root_;  // Its frame owns the others.
  std::vector<Routine::Frame> calls_;
  std::uint64_t waitFrame_ = 0;
  double wakeTime_ = 0;
  std::function<bool()> ready_;
  bool waiting_ = false;
  bool executing_ = false;
  bool stopped_ = false;
};

// The scene's routines, resumed in the order they were started.
class RoutineRunner {
 public:
  std::shared_ptr<RoutineRun> Add(Routine routine);
  void BeginFrame(double time);
  void ResumeDue();

  std::uint64_t Frame() const { return frame_; }
  double Time() const { return time_; }

 private:
  std::vector<std::shared_ptr<RoutineRun>> runs_;
  std::uint64_t frame_ = 0;
  double time_ = 0;
};

}  // namespace lantern::engine
