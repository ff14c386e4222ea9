#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace lantern::engine {

enum class LogLevel { Info, Warning, Error };

// Writes a line to the standard error stream and hands it to every hook. Any thread may log.
void WriteLog(LogLevel level, std::string_view message);

// Sends what code outside the engine gives to spdlog through `WriteLog`. Call it before other threads log.
void AdoptDefaultLogger();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Receives every message for as long as it lives. It is called on the thread that logs, so a listener that touches the
// scene goes through Engine::Post.
class LogHook {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  explicit LogHook(Listener listener);
  ~LogHook();
  LogHook(const LogHook&) = delete;
  LogHook& operator=(const LogHook&) = delete;

 private:
  Listener listener_;
};

}  // namespace lantern::engine
