/*
 * Masks listed words in a text by comparing case foldings instead of bytes. `Mask` folds the word
 * once, then walks the text: `TakeWord` tries the word at the current character, and where it
 * fails, that one character is copied as it stands. `RemoveSensitiveWords` feeds the result of
 * each pass to the next.
 */
#include "net/sensitive_words.h"

#include <utf8proc.h>

#include <array>

#include "model/json_forms.h"

namespace lantern::net {
namespace {

struct SensitiveData_SO {
  std::vector<std::string> sensitiveWords;

  LANTERN_FIELDS(SensitiveData_SO, sensitiveWords)
};

constexpr char kMask = '*';
constexpr char32_t kReplacementCharacter = U'\uFFFD';
constexpr int kLongestFolding = 3;  // Unicode folds no character to more.

// Removes the first character from `text` and returns its case folding ("ss" for "ß").
std::u32string TakeFolded(std::string_view& text) {
  utf8proc_int32_t character = 0;
  const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &character);
  // Malformed UTF-8 costs one byte, so the loops that call this move on and end. `text` must not
  // be empty.
  text.remove_prefix(size > 0 ? size : 1);
  if (size <= 0) return {kReplacementCharacter};

  std::array<utf8proc_int32_t, kLongestFolding> folded{};
  const auto count = utf8proc_decompose_char(character, folded.data(), folded.size(), UTF8PROC_CASEFOLD, nullptr);
  return {folded.begin(), folded.begin() + count};
}

// Removes the folded `word` from the front of `text` when whole characters there spell it.
bool TakeWord(std::string_view& text, std::u32string_view word) {
  std::string_view rest = text;
  while (!word.empty()) {
    if (rest.empty()) return false;
    const std::u32string folded = TakeFolded(rest);
    // The folding must fit whole into what is left of the word: "ss" matches "ß", but "s" does
    // not.
    if (!word.starts_with(folded)) return false;
    word.remove_prefix(folded.size());
  }
  text = rest;
  return true;
}

std::string Mask(std::string_view text, std::string_view word) {
  std::u32string folded;
  while (!word.empty()) folded += TakeFolded(word);

  std::string masked;
  while (!text.empty()) {
    if (TakeWord(text, folded)) {
      masked += kMask;
    } else {
      const char* start = text.data();
      TakeFolded(text);
      masked.append(start, text.data());
    }
  }
  return masked;
}

}  // namespace

SensitiveWords SensitiveWords::Load(const std::string& dataFolder) {
  return SensitiveWords(LoadJsonFile<SensitiveData_SO>(dataFolder + "/SensitiveData_SO.json").sensitiveWords);
}

std::string SensitiveWords::RemoveSensitiveWords(std::string_view raw) const {
  std::string text(raw);
  for (const std::string& word : words_) {
    // An empty word would match without taking anything, and `Mask` would never end.
    if (!word.empty()) text = Mask(text, word);
  }
  return text;
}

}  // namespace lantern::net
