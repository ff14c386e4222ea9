/*
 * Appends and loads 32-bit integers in the machine's own byte order, which the assertion requires
 * to be little-endian.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace lantern::net {

static_assert(std::endian::native == std::endian::little, "frames and team streams are copied without swapping bytes");

inline void AppendInt32(std::string& bytes, std::int32_t value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Needs four readable bytes; copying them allows any alignment.
inline std::int32_t LoadInt32(const char* bytes) {
  std::int32_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace lantern::net
