// Pictures as animated GIF files: frames of 24-bit bitmaps, each with a palette of its own colours.
#pragma once

#include <functional>
#include <string>

#include "canvas/bitmap.h"

// The delay of each of frameCount frames in hundredths of a second, so that the whole run lasts
// about 2 s: round(200 / frameCount), and at least 2 (viewers show shorter delays as 10).
int GifFrameDelay(int frameCount);

// Gives frame number k (from 0) of an animation, drawn when asked; the bitmap must stay as it is
// until the next call.
using TGifFrameSource = std::function<const TBitmap&(int k)>;

// Writes frameCount frames, asked from frame in order as each is written, to path as a GIF89a
// animation that loops for ever, with GifFrameDelay(frameCount) between frames. Every frame must
// have the size of the first. Each frame carries a palette of exactly the colours it holds; a
// frame with more than 256 keeps its 256 most frequent exactly and gives each other colour the
// nearest of them. The file is replaced only once the new one is complete, as WritePng does, and
// the same frames always give the same bytes. Returns false with a message for the user in error
// when it cannot write (nothing is then left behind); an exception from frame propagates, leaving
// no file either.
bool WriteGif(const std::string& path, int frameCount, const TGifFrameSource& frame,
              std::string& error);
