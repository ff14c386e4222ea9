/*
 * Keeps one table of texts by key for the language in use and tells listeners when it changes. A
 * switch runs from SwitchLanguage through OnUpdateLanguage to TextsIn, which picks one column of
 * the language file, and the event is raised after that. LocalizationText answers the event by
 * looking its key up again through GetLocalText. Separately, SystemLanguageOf turns a device
 * locale into a language number, from which the default language is chosen.
 */
#include "game/services/localization.h"

#include <cctype>
#include <utility>
#include <vector>

#include "engine/system.h"
#include "engine/text/label.h"
#include "game/services/client_manager.h"
#include "game/services/event_handler.h"
#include "game/services/resource_manager.h"
#include "model/json.h"

namespace lantern::game {

// The user settings and the resource manager are both used here, so both managers have to exist
// before this one wakes.
void LocalizationManager::Awake() {
  Singleton::Awake();
  // Before any screen is enabled, so that none of them ever sees an empty table.
  SwitchLanguage(ClientManager::Instance()->userSettings().language);
}

void LocalizationManager::SwitchLanguage(Language language) {
  currentLanguage_ = language;
  // The table has to be replaced before the event goes out, because listeners look their texts up
  // from inside the event.
  OnUpdateLanguage(language);
  EventHandler::CallLanguageChangedEvent();
}

// Reads the file again at each switch, since only one language is kept. The assignment ends the
// life of the strings that GetLocalText handed out by reference.
void LocalizationManager::OnUpdateLanguage(Language language) { texts_ = TextsIn(languageData_SO(), language); }

std::unordered_map<int, std::string> TextsIn(LocalizationData_SO table, Language language) {
  std::unordered_map<int, std::string> texts;
  // The table is this function's own copy, so the texts can be moved out of its rows.
  for (LanguageItem& row : table.LanguageData) {
    std::string& text = IsChinese(language) ? row.ChineseSimplified : row.English;
    // try_emplace leaves an existing entry alone, so for two rows with key 5 the earlier text
    // stays and the later one is only reported.
    if (!texts.try_emplace(row.Id, WithLineBreaks(std::move(text))).second) {
      LogWarning("Text key {} is repeated; the first one is kept", row.Id);
    }
  }
  return texts;
}

namespace {

constexpr int kChineseTraditional = 41;
constexpr int kUnknownLanguage = 42;

// The system-language numbers of the languages, by their two-letter code.
constexpr std::pair<std::string_view, int> kLanguageNumbers[] = {
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},
    {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
    {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21},
    {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27},
    {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sk", 32},
    {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // std::tolower is undefined for negative values other than EOF, and a plain char may be
  // negative, hence the cast to unsigned char.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// The subtags of a locale such as "zh_Hant_TW" or "zh-CN", in lower case.
std::vector<std::string> Subtags(const Locale& locale) {
  std::vector<std::string> subtags;
  std::string subtag;
  // The joining underscore keeps language and country apart, and empty pieces are dropped:
  // "zh-Hant" with "TW" gives zh, hant, tw, while "en" with no country gives just en.
  for (const char c : locale.language + "_" + locale.country) {
    if (c == '_' || c == '-' || c == '.' || c == '@') {
      if (!subtag.empty()) subtags.push_back(Lowered(std::exchange(subtag, {})));
    } else {
      subtag += c;
    }
  }
  // The last subtag has no separator after it to push it, so it is added here.
  if (!subtag.empty()) subtags.push_back(Lowered(subtag));
  return subtags;
}

// A Chinese locale names its script, or a region whose script is known; a bare "zh" is Chinese.
Language ChineseOf(const std::vector<std::string>& subtags) {
  // The first subtag that decides wins, so in "zh_Hant_CN" the script comes before the region and
  // the result is 41.
  for (const std::string& subtag : subtags) {
    if (subtag == "hans" || subtag == "cn" || subtag == "sg" || subtag == "my") return Language::ChineseSimplified;
    if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo")
      return static_cast<Language>(kChineseTraditional);
  }
  return Language::Chinese;
}

}  // namespace

Language SystemLanguageOf(const Locale& locale) {
  const std::vector<std::string> subtags = Subtags(locale);
  if (subtags.empty()) return static_cast<Language>(kUnknownLanguage);
  // Chinese is settled ahead of the number table, as one number per code could not tell its
  // scripts apart.
  if (subtags[0] == "zh") return ChineseOf(subtags);
  for (const auto& [code, number] : kLanguageNumbers) {
    if (code == subtags[0]) return static_cast<Language>(number);
  }
  return static_cast<Language>(kUnknownLanguage);
}

Language DefaultLanguageFor(Language device) { return IsChinese(device) ? device : Language::English; }

Language LocalizationManager::GetDefaultLanguage() { return DefaultLanguageFor(SystemLanguageOf(SystemLocale())); }

// Returns a reference that holds until the next language switch. The empty text is static so that
// a reference to it outlives the call, also when there is no manager yet.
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
  // Catches up with a language change that happened while this component was disabled and not
  // listening.
  Refresh();
}

void LocalizationText::Refresh() {
  Label* label = GetNode().Get<Label>();
  if (!label) return;
  const std::string& text = LocalizationManager::GetLocalText(languageID_);
  // Without a text for the key, the label's own text is put through the line-break step instead.
  // Texts from the table already had theirs turned in TextsIn.
  label->SetText(WithLineBreaks(text.empty() ? label->Text() : text));
}

// The search goes on behind each inserted value, so a value that contains the placeholder is not
// expanded again: "-a-b" with "-" replaced by "--" ends as "--a--b". The placeholder must have at
// least one character, since an empty one is found at every position.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace lantern::game
