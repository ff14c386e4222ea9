/*
 * Writes each message to standard error and then hands it to the registered hooks, all under one
 * lock. Messages sent to spdlog's default logger join the same path through a forwarding sink. The
 * output logger is a separate one with its own sink, so forwarding does not loop.
 */
#include "engine/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <vector>

namespace lantern::engine {
namespace {

struct Log {
  Log() { output.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

  // Recursive, because a listener called under the lock may log again on the same thread.
  std::recursive_mutex mutex;
  spdlog::logger output{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::vector<const LogHook::Listener*> listeners;
  bool notifying = false;
};

// Built on first use, so it is ready even for a hook made during static initialization.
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

// Needs no lock of its own: `WriteLog` has one.
class ForwardingSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
  void sink_it_(const spdlog::details::log_msg& message) override {
    const LogLevel level = message.level >= spdlog::level::err    ? LogLevel::Error
                           : message.level == spdlog::level::warn ? LogLevel::Warning
                                                                  : LogLevel::Info;
    WriteLog(level, {message.payload.data(), message.payload.size()});
  }
  void flush_() override {}
};

}  // namespace

void AdoptDefaultLogger() { spdlog::default_logger()->sinks() = {std::make_shared<ForwardingSink>()}; }

void WriteLog(LogLevel level, std::string_view message) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  log.output.log(ToSpdlog(level), message);

  // What a listener logs is not handed back to the listeners, which would never end.
  if (std::exchange(log.notifying, true)) return;
  // Goes by index because a listener may add a hook, which can reallocate the vector.
  for (std::size_t i = 0; i < log.listeners.size(); ++i) (*log.listeners[i])(level, message);
  log.notifying = false;
}

LogHook::LogHook(Listener listener) : listener_(std::move(listener)) {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().listeners.push_back(&listener_);
}

// The lock makes this wait for a notification running on another thread, so the listener is not
// freed during its call.
LogHook::~LogHook() {
  const std::lock_guard lock(TheLog().mutex);
  std::erase(TheLog().listeners, &listener_);
}

}  // namespace lantern::engine
