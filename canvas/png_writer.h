// Pictures as PNG files: 8-bit RGB, exactly the bitmap's pixels.
#pragma once

#include <string>

#include "canvas/bitmap.h"

// Writes bitmap to path as an 8-bit RGB PNG, replacing any file there only once the new one is
// complete (it is written beside it under a temporary name first), so a failure leaves no file
// behind. Returns false with a message for the user in error when it cannot.
bool WritePng(const TBitmap& bitmap, const std::string& path, std::string& error);
