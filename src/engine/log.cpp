#include "engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace lantern::engine {
namespace {

struct Log {
  Log() { output.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

  std::recursive_mutex mutex;
  spdlog::logger output{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::vector<const LogHook::Listener*> listeners;
  bool notifying = false;
};

Log& TheLog() {
  static Log log;
  return log;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: break;
  }
  return spdlog::level::err;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  log.output.log(ToSpdlog(level), message);

  // What a listener logs is not handed back to the listeners, which would never end.
  if (std::exchange(log.notifying, true)) return;
  for (std::size_t i = 0; i < log.listeners.size(); ++i) (*log.listeners[i])(level, message);
  log.notifying = false;
}

LogHook::LogHook(Listener listener) : listener_(std::move(listener)) {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().listeners.push_back(&listener_);
}

LogHook::~LogHook() {
  const std::lock_guard lock(TheLog().mutex);
  std::erase(TheLog().listeners, &listener_);
}

}  // namespace lantern::engine
