#include "game/services/localization.h"

#include "engine/system.h"
#include "engine/text/label.h"
#include "game/services/client_manager.h"
#include "game/services/event_handler.h"
#include "game/services/resource_manager.h"
#include "model/json.h"

namespace lantern::game {

void LocalizationManager::Awake() {
  Singleton::Awake();
  // Before any screen is enabled, so that none of them ever sees an empty table.
  SwitchLanguage(ClientManager::Instance()->userSettings().language);
}

void LocalizationManager::SwitchLanguage(Language language) {
  currentLanguage_ = language;
  OnUpdateLanguage(language);
  EventHandler::CallLanguageChangedEvent();
}

void LocalizationManager::OnUpdateLanguage(Language language) { texts_ = TextsIn(languageData_SO(), language); }

std::unordered_map<int, std::string> TextsIn(LocalizationData_SO table, Language language) {
  std::unordered_map<int, std::string> texts;
  for (LanguageItem& row : table.LanguageData) {
    std::string& text = IsChinese(language) ? row.ChineseSimplified : row.English;
    if (!texts.try_emplace(row.Id, WithLineBreaks(std::move(text))).second) {
      LogWarning("Text key {} is repeated; the first one is kept", row.Id);
    }
  }
  return texts;
}

Language LocalizationManager::GetDefaultLanguage() {
  return SystemLocale().language == "zh" ? Language::ChineseSimplified : Language::English;
}

const std::string& LocalizationManager::GetLocalText(int key) {
  static const std::string kNoText;
  if (!Instance()) return kNoText;
  const auto found = Instance()->texts_.find(key);
  return found == Instance()->texts_.end() ? kNoText : found->second;
}

LocalizationData_SO LocalizationManager::languageData_SO() {
  return LoadJsonFile<LocalizationData_SO>(ResourceManager::Instance()->DataPath("LanguageData_SO.json"));
}

void LocalizationText::SetLanguageID(int key) {
  languageID_ = key;
  Refresh();
}

void LocalizationText::OnEnable() {
  WhileEnabled(EventHandler::LanguageChangedEvent.Add([this] { Refresh(); }));
  Refresh();
}

void LocalizationText::Refresh() {
  Label* label = GetNode().Get<Label>();
  if (!label) return;
  const std::string& text = LocalizationManager::GetLocalText(languageID_);
  label->SetText(WithLineBreaks(text.empty() ? label->Text() : text));
}

std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace lantern::game
