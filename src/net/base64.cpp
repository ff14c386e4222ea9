/*
 * Converts bytes to padded Base64 text and back by shifting them through a 32-bit accumulator.
 * Both directions keep a count of the bits still waiting; older bits above that count may linger
 * or fall off the top, because every use masks or narrows them away.
 */
#include "net/base64.h"

#include <cstdint>

namespace lantern::net {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kMaxPadding = 2;
constexpr std::size_t kGroupSize = 4;
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int held = 0;
  for (unsigned char byte : bytes) {
    bits = bits << kByteBits | byte;
    for (held += kByteBits; held >= kDigitBits; held -= kDigitBits) {
      // The alphabet has 64 letters, so the remainder keeps the low six bits. The byte 77 gives
      // digit 19, T; its last two bits, padded with zeros, give 16, Q, and the result is TQ==.
      text += kAlphabet[(bits >> (held - kDigitBits)) % kAlphabet.size()];
    }
  }
  if (held > 0) text += kAlphabet[(bits << (kDigitBits - held)) % kAlphabet.size()];
  while (text.size() % kGroupSize != 0) text += kPadding;
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % kGroupSize != 0) return std::nullopt;
  // A third padding sign stays in the text and is refused below, as it is no letter of the
  // alphabet.
  for (int i = 0; i < kMaxPadding && text.ends_with(kPadding); ++i) text.remove_suffix(1);

  std::string bytes;
  std::uint32_t bits = 0;
  int held = 0;
  for (char letter : text) {
    const std::size_t digit = kAlphabet.find(letter);
    if (digit == std::string_view::npos) return std::nullopt;
    bits = bits << kDigitBits | digit;
    held += kDigitBits;
    if (held >= kByteBits) {
      held -= kByteBits;
      bytes += static_cast<char>(bits >> held);
    }
  }
  return bytes;
}

}  // namespace lantern::net
