#include "model/user_records.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace lantern {
namespace {

// Letters by category, and yet blank.
constexpr std::array<char32_t, 5> kBlankFillers = {U'\u115F', U'\u1160', U'\u2800', U'\u3164', U'\uFFA0'};

}  // namespace

bool ShowsNothingInAName(char32_t character) {
  if (std::ranges::find(kBlankFillers, character) != kBlankFillers.end()) return true;
  const auto code = static_cast<utf8proc_int32_t>(character);
  if (utf8proc_get_property(code)->ignorable) return true;
  switch (utf8proc_category(code)) {
    // The typeface draws no code point that Unicode leaves unassigned. Private use counts as ink: it draws a few.
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return true;
    default: return false;
  }
}

bool ShowsNothingAsAName(std::string_view name) {
  while (!name.empty()) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(name.data()),
                                                   static_cast<utf8proc_ssize_t>(name.size()), &character);
    if (size <= 0 || !ShowsNothingInAName(static_cast<char32_t>(character))) return false;
    name.remove_prefix(static_cast<std::size_t>(size));
  }
  return true;
}

}  // namespace lantern
