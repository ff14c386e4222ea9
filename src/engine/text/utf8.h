#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A character here is a code point. Each byte that belongs to no valid sequence counts as one character.
namespace lantern::engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Removes the first character from `text`, which must not be empty, and returns it. A broken byte gives
// kReplacementCharacter.
char32_t TakeCharacter(std::string_view& text);

// Line breaks, tabs and the like.
bool IsControl(char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

size_t CountCharacters(std::string_view text);
// All of `text` when it has no more than `count` characters.
std::string FirstCharacters(std::string_view text, size_t count);

}  // namespace lantern::engine
