#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/ref.h"

namespace lantern::engine {

class Component;
class RoutineRun;

// A sequence that runs across frames. It does nothing until it is given to Component::StartRoutine or awaited by
// another routine, of which it then is a part. Inside, co_await Seconds, NextFrame, Until, a Routine or a
// RoutineHandle.
//
// Pass arguments by value, and keep braced temporaries and lambdas that capture strings or shared pointers out of
// co_await expressions: g++ 12 destroys them twice.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    // A component's member routine must not go on once the component is freed, whoever runs it.
    template <class Self, class... Args>
    requires std::is_convertible_v < std::add_pointer_t<Self>,
    const Component* >  // g++ 12 deduces a reference.
        explicit promise_type(Self& component, Args&...) : isMember(true),
    self(component) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    bool isMember = false;
    Ref<const Component> self;
    RoutineRun* run = nullptr;
    std::exception_ptr exception;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return frame_.done(); }
  void await_suspend(Frame caller) const;
  void await_resume() const {
    if (frame_.promise().exception) std::rethrow_exception(frame_.promise().exception);
  }

 private:
  friend class RoutineRun;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Names a started routine. Dropping the handle leaves the routine running; awaiting it waits until it ends or is
// stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Frame caller) const;
  void await_resume() const {}

 private:
  std::weak_ptr<RoutineRun> run_;
};

// Waits that long, and at least until the next frame.
class [[nodiscard]] Seconds {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame caller) const;
  void await_resume() const {}

 private:
  float seconds_;
};

inline Seconds NextFrame() { return Seconds(0); }

// Makes the suspended `caller` go on in the first later frame in which `ready` holds.
void ResumeWhen(Routine::Frame caller, std::function<bool()> ready);

// Waits until the predicate holds; not at all when it already does.
template <class Predicate>
class [[nodiscard]] Until {
  static_assert(
      std::is_trivially_destructible_v<Predicate>,
      "g++ 12 destroys a lambda's captures twice inside co_await: capture only pointers, references and numbers");

 public:
  explicit Until(Predicate predicate) : predicate_(predicate) {}

  bool await_ready() { return predicate_(); }
  void await_suspend(Routine::Frame caller) const { ResumeWhen(caller, predicate_); }
  void await_resume() const {}

 private:
  Predicate predicate_;
};

}  // namespace lantern::engine
