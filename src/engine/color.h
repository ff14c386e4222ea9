/*
 * A plain RGBA value that can be tinted, blended and unpacked at compile time, with no clamping of
 * the results.
 */
#pragma once

#include <cstdint>

namespace lantern::engine {

// Channels from 0 to 1; alpha is not multiplied in.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  // The shift picks one byte: 0xff8000 gives red 255 / 255 = 1, green 128 / 255, about 0.5, and
  // blue 0.
  const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color Mix(Color from, Color to, float t) {
  // A t of 0.25 from 0 to 1 gives 0.25; a t above 1 runs past the target.
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace lantern::engine
