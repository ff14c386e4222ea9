/*
 * Converts between UTF-8 and code points with utf8proc. Decoding, counting and cutting all step
 * through TakeCharacter, so they agree on what one character is, even in broken input.
 */
#include "engine/text/utf8.h"

#include <utf8proc.h>

namespace lantern::engine {

char32_t TakeCharacter(std::string_view& text) {
  utf8proc_int32_t character = 0;
  const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                   static_cast<utf8proc_ssize_t>(text.size()), &character);
  // A failed read gives a negative length. Dropping one byte even then lets the loops below come
  // to an end.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
}

bool IsControl(char32_t character) {
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
  return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
  }
  return text;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string FirstCharacters(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  // Cut from the original bytes, not encoded again, so broken bytes stay as they were. For "añb"
  // and a count of 2, the rest is "b" and three bytes are returned.
  return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace lantern::engine
