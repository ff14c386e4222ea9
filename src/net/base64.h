#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lantern::net {

// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace lantern::net
