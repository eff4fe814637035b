// Reading GIF files back in tests: each frame's pixels, its delay and whether the run loops.
#pragma once

#include <string>
#include <vector>

#include "canvas/bitmap.h"

struct TGifContents {
  std::string Version;  // "GIF89a"
  int Width = 0;
  int Height = 0;
  std::vector<TBitmap> Frames;    // each the whole picture, in its palette's colours
  std::vector<int> Delays;        // of each frame, in hundredths of a second; -1 for none
  std::vector<int> PaletteSizes;  // of each frame's own palette; 0 for none
  bool LoopsForever = false;      // the Netscape extension with a count of 0
};

// Reads the GIF file at path into gif; returns false with giflib's message in error when it
// cannot, or when a frame does not cover the whole picture.
bool ReadGif(const std::string& path, TGifContents& gif, std::string& error);
