// Reading PNG files back, for tests of the pictures the program writes.
#pragma once

#include <string>

#include "canvas/bitmap.h"

// Reads the PNG at path into bitmap, converted to 8-bit RGB. Returns false with a message in
// error (and bitmap unchanged) when the file cannot be read or is not a PNG.
bool ReadPng(const std::string& path, TBitmap& bitmap, std::string& error);
