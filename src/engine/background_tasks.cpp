#include "engine/background_tasks.h"

#include "engine/log.h"

namespace lantern::engine {

void BackgroundTasks::Run(std::function<void()> task) {
  std::erase_if(running_, [](const std::future<void>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  running_.push_back(std::async(std::launch::async, [task = std::move(task)] {
    try {
      task();
    } catch (const std::exception& failure) {
      LogError("A background task failed: {}", failure.what());
    }
  }));
}

void BackgroundTasks::Post(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  posted_.push_back(std::move(task));
}

// One at a time, so that a task that throws does not take the later ones with it.
void BackgroundTasks::RunPosted() {
  std::unique_lock lock(mutex_);
  for (std::size_t left = posted_.size(); left > 0; --left) {
    const std::function<void()> task = std::move(posted_.front());
    posted_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace lantern::engine
