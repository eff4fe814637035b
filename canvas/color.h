// Colours as the canvas receives them: red + 256 * green + 65536 * blue, red in the low byte.
#pragma once

#include <cstdint>

using TColorRef = uint32_t;

constexpr TColorRef RGBColor(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<TColorRef>(red) | (static_cast<TColorRef>(green) << 8) |
         (static_cast<TColorRef>(blue) << 16);
}
constexpr uint8_t RedOf(TColorRef color) {
  return static_cast<uint8_t>(color & 0xFF);
}
constexpr uint8_t GreenOf(TColorRef color) {
  return static_cast<uint8_t>((color >> 8) & 0xFF);
}
constexpr uint8_t BlueOf(TColorRef color) {
  return static_cast<uint8_t>((color >> 16) & 0xFF);
}
