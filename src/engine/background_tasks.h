#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

namespace lantern::engine {

// Work sent off the main thread, and work sent back to it. Only Post may be called from other threads.
class BackgroundTasks {
 public:
  ~BackgroundTasks() { Wait(); }

  void Run(std::function<void()> task);
  void Wait() { running_.clear(); }
  void Post(std::function<void()> task);
  // Runs what had been posted when it was called.
  void RunPosted();

 private:
  std::vector<std::future<void>> running_;  // Destroying one waits for its task.
  std::mutex mutex_;
  std::deque<std::function<void()>> posted_;
};

}  // namespace lantern::engine
