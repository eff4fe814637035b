// Reading PNG files through libpng's simplified interface, which keeps its own error handling.
#include "tests/support/png_reader.h"

#include <png.h>

#include <climits>
#include <utility>

bool ReadPng(const std::string& path, TBitmap& bitmap, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const std::string failed = "Cannot read the picture \"" + path + "\": ";
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = failed + image.message;
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  if (image.width > static_cast<png_uint_32>(INT_MAX / 3) ||
      image.height > static_cast<png_uint_32>(INT_MAX)) {
    error = failed + "the picture is too large";
    png_image_free(&image);
    return false;
  }
  TBitmap read(static_cast<int>(image.width), static_cast<int>(image.height));
  // The rows lie one after another from Row(0) on.
  if (!png_image_finish_read(&image, nullptr, read.Row(0), static_cast<png_int_32>(read.RowBytes()),
                             nullptr)) {
    error = failed + image.message;
    png_image_free(&image);
    return false;
  }
  bitmap = std::move(read);
  return true;
}
