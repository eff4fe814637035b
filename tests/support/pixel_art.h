// Small bitmaps written as text, so that a test can show the pixels it expects.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "canvas/bitmap.h"

// One line per row, each pixel as the character its colour has in palette, '?' for others.
inline std::string PixelArt(const TBitmap& bitmap,
                            std::initializer_list<std::pair<TColorRef, char>> palette) {
  std::string art;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      char symbol = '?';
      for (const auto& [color, character] : palette) {
        if (bitmap.Pixel(x, y) == color) symbol = character;
      }
      art += symbol;
    }
    art += '\n';
  }
  return art;
}
