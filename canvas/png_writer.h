// Pictures as PNG files (8-bit RGB, exactly the bitmap's pixels) and as SVG documents.
#pragma once

#include <string>

#include "canvas/bitmap.h"

// Writes bitmap to path as an 8-bit RGB PNG, replacing any file there only once the new one is
// complete: it is written beside it as ".NAME.nltransform-partial-PID" first, and a failure, or
// SIGINT, SIGTERM, SIGHUP or SIGXFSZ on the way, leaves no file behind. A symbolic link is
// followed and the file it names replaced, with its permissions kept. Returns false with a
// message for the user in error when it cannot, or when path names something other than a
// regular file, or a file that may not be written (even by the superuser: no write permission
// at all), which is then left untouched. One picture is written at a time.
bool WritePng(const TBitmap& bitmap, const std::string& path, std::string& error);

// Whether a picture could be written to path as things stand (its folder there and writable, no
// file there that may not be replaced), with WritePng's message when not.
bool CanWritePicture(const std::string& path, std::string& error);

// The start of the message when a picture cannot be saved to path: "Cannot save the picture to
// "PATH": ", for the reason to follow.
std::string CannotSave(const std::string& path);

// Writes document, an SVG document, to path in the same way: the file is replaced only once the
// new one is complete.
bool WriteSvg(const std::string& document, const std::string& path, std::string& error);
