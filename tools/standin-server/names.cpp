/*
 * Walks a name one UTF-8 character at a time, either to refuse it or to cut it down. The check is
 * strict and stops at invalid bytes, while the shortening takes whatever was stored. Both count
 * code points, not bytes, against `kUserNameLimit`.
 */
#include "names.h"

#include <utf8proc.h>

#include <optional>

#include "model/user_records.h"

namespace lantern::standin {
namespace {

// The length of the character at the front of `text`, or nothing when it is no valid UTF-8.
std::optional<std::size_t> FirstCharacter(std::string_view text, utf8proc_int32_t& character) {
  const utf8proc_ssize_t size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                 static_cast<utf8proc_ssize_t>(text.size()), &character);
  if (size <= 0) return std::nullopt;
  return static_cast<std::size_t>(size);
}

}  // namespace

bool IsUserName(std::string_view name) {
  std::string_view rest = name;
  for (int count = 0; !rest.empty(); ++count) {
    utf8proc_int32_t character = 0;
    const std::optional<std::size_t> size = FirstCharacter(rest, character);
    // Tested only while text is left, so a name of exactly `kUserNameLimit` characters passes.
    if (!size || count == kUserNameLimit) return false;
    rest.remove_prefix(*size);
  }
  return !ShowsNothingAsAName(name);
}

std::string ShortenedName(std::string_view name) {
  std::string_view rest = name;
  for (int count = 0; count < kUserNameLimit && !rest.empty(); ++count) {
    utf8proc_int32_t character = 0;
    // An invalid byte counts as one character, so the loop still moves on.
    rest.remove_prefix(FirstCharacter(rest, character).value_or(1));
  }
  return std::string(name.substr(0, name.size() - rest.size()));
}

}  // namespace lantern::standin
