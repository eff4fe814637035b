// Writing PNG files through libpng's simplified interface, which keeps its own error handling,
// so no longjmp crosses our code.
#include "canvas/png_writer.h"

#include <png.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "io/replace_file.h"

namespace {

// Writes the PNG data and closes file; returns an empty text or what went wrong.
std::string WriteAndClose(const TBitmap& bitmap, FILE* file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = PNG_FORMAT_RGB;
  std::string problem;
  errno = 0;
  if (!png_image_write_to_stdio(&image, file, 0, bitmap.Bytes().data(),
                                static_cast<png_int_32>(bitmap.RowBytes()), nullptr)) {
    // libpng says only "Write Error" where the system could not write; the system says why.
    const int cause = errno;
    problem = std::ferror(file) != 0 && cause != 0 ? SystemMessage(cause) : image.message;
  }
  png_image_free(&image);
  return FlushAndClose(file, problem);
}

}  // namespace

std::string CannotSave(const std::string& path) {
  return "Cannot save the picture to " + QuotedPath(path) + ": ";
}

bool WritePng(const TBitmap& bitmap, const std::string& path, std::string& error) {
  const std::string failed = CannotSave(path);
  if (bitmap.Width() == 0 || bitmap.Height() == 0) {
    error = failed + "the picture is empty";
    return false;
  }
  if (bitmap.RowBytes() > static_cast<size_t>(INT_MAX)) {
    error = failed + "the picture is too wide";
    return false;
  }
  return ReplaceFile(
      path, failed, [&bitmap](FILE* file) { return WriteAndClose(bitmap, file); }, error);
}

bool CanWritePicture(const std::string& path, std::string& error) {
  return CanReplaceFile(path, CannotSave(path), error);
}

bool WriteSvg(const std::string& document, const std::string& path, std::string& error) {
  return ReplaceFileWithText(path, document, CannotSave(path), error);
}
