#pragma once

#include <string>
#include <string_view>

namespace lantern::standin {

// A name that the game's name windows can send: UTF-8 of at most `kUserNameLimit` characters, not all of them blank.
bool IsUserName(std::string_view name);

// The first `kUserNameLimit` characters, for a name stored before the limit held.
std::string ShortenedName(std::string_view name);

}  // namespace lantern::standin
