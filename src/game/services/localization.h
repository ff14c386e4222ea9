#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/system.h"
#include "game/services/singleton.h"
#include "model/media_records.h"

namespace lantern::game {

// Holds the texts of the language in use, by key. It starts in the language of the saved settings.
class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  // Also tells every label to refresh itself.
  void SwitchLanguage(Language language);
  Language currentLanguage() const { return currentLanguage_; }

  // The device's language when that is a Chinese one, otherwise English.
  static Language GetDefaultLanguage();
  // Empty for a key that the table lacks.
  static const std::string& GetLocalText(int key);
  // Reads the table from its file. Throws `DataError`.
  static LocalizationData_SO languageData_SO();

 private:
  void Awake() override;
  void OnUpdateLanguage(Language language);

  Language currentLanguage_ = Language::English;
  std::unordered_map<int, std::string> texts_;
};

// Keeps the label on its node showing the text of a key. A key without a text leaves the label as it is.
class LocalizationText : public Component {
 public:
  explicit LocalizationText(int languageID) : languageID_(languageID) {}

  void SetLanguageID(int key);

 private:
  void OnEnable() override;
  void Refresh();

  int languageID_;
};

// The system-language number of a locale: "zh_TW" and "zh_Hant" are Traditional Chinese (41), "zh_CN" and "zh_Hans"
// Simplified (40), a bare "zh" Chinese (6); a language without a number is Unknown (42).
Language SystemLanguageOf(const engine::Locale& locale);
// The settings' first language: the device's own when that is Chinese or Simplified Chinese, otherwise English.
Language DefaultLanguageFor(Language device);

// The texts of one language, by key, with their line breaks. A repeated key keeps its first text, and is logged.
std::unordered_map<int, std::string> TextsIn(LocalizationData_SO table, Language language);

inline std::string LocalText(int key) { return LocalizationManager::GetLocalText(key); }

// `text` with every `placeholder` replaced by `value`.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value);
// `text` with every backslash that is followed by an n turned into a line break.
inline std::string WithLineBreaks(std::string text) { return Replace(std::move(text), "\\n", "\n"); }

}  // namespace lantern::game
