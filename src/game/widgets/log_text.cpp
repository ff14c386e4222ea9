/*
 * Copies each error from the log hook to the main thread, appends it to one growing string and
 * shows that string whole; other levels are dropped in the hook.
 */
#include "game/widgets/log_text.h"

#include "engine/engine.h"
#include "game/widgets/kit.h"

namespace lantern::game {

LogText::LogText() : logText_(GetNode().Add("Text").Stretched(60, 60).Attach<Label>("", theme::kSmallText)) {
  OverPicture(logText_, theme::kGold).Aligned(kBottomLeft).Wrapped();
}

void LogText::OnEnable() {
  // Any thread may log, and the error is shown on the main one.
  WhileEnabled(std::make_unique<LogHook>(
      [&engine = GetEngine(), self = Ref<LogText>(*this)](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error) return;
        // The view may not outlast the hook's call, so the text is copied. The Ref is resolved
        // when the task runs, as the widget may be gone by then.
        engine.Post([self, text = std::string(message)] {
          if (LogText* log = self.Get()) log->ShowError(text);
        });
      }));
}

void LogText::ShowError(std::string_view message) {
  errorMessage_ += fmt::format("{}\n", message);
  logText_.SetText(errorMessage_);
}

void LogText::Log(std::string_view text) { logText_.SetText(fmt::format("{}\n{}", logText_.Text(), text)); }

}  // namespace lantern::game
