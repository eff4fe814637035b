// Writing PNG files through libpng's simplified interface, which keeps its own error handling,
// so no longjmp crosses our code.
#include "canvas/png_writer.h"

#include <png.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

std::string SystemMessage(int code) {
  return std::generic_category().message(code);
}

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

// Opens a new file beside path that no one else has; fills name with its name.
FILE* CreateTemporaryBeside(const std::string& path, std::string& name, int& failure) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path directory = std::filesystem::path(path).parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string leaf = ".nltransform-" + std::to_string(getpid()) + "-" +
                             std::to_string(counter.fetch_add(1)) + ".png.tmp";
    name = (directory / leaf).string();
    // "x": fail rather than reuse a file that is already there.
    FILE* file = std::fopen(name.c_str(), "wbx");
    if (file != nullptr) return file;
    failure = errno;
    if (failure != EEXIST) return nullptr;
  }
  return nullptr;
}

// Writes the PNG data and closes file; returns an empty text or what went wrong.
std::string WriteAndClose(const TBitmap& bitmap, FILE* file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = PNG_FORMAT_RGB;
  std::string problem;
  if (!png_image_write_to_stdio(&image, file, 0, bitmap.Bytes().data(),
                                static_cast<png_int_32>(bitmap.RowBytes()), nullptr)) {
    problem = image.message;
  }
  png_image_free(&image);
  if (problem.empty() && (std::fflush(file) != 0 || fsync(fileno(file)) != 0)) {
    problem = SystemMessage(errno);
  }
  if (std::fclose(file) != 0 && problem.empty()) problem = SystemMessage(errno);
  return problem;
}

}  // namespace

bool WritePng(const TBitmap& bitmap, const std::string& path, std::string& error) {
  const std::string failed = "Cannot save the picture to " + Quoted(path) + ": ";
  if (bitmap.Width() == 0 || bitmap.Height() == 0) {
    error = failed + "the picture is empty";
    return false;
  }
  if (bitmap.RowBytes() > static_cast<size_t>(INT_MAX)) {
    error = failed + "the picture is too wide";
    return false;
  }
  std::string temporary;
  int failure = 0;
  FILE* file = CreateTemporaryBeside(path, temporary, failure);
  if (file == nullptr) {
    error = failed + SystemMessage(failure);
    return false;
  }
  std::string problem = WriteAndClose(bitmap, file);
  if (problem.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
    problem = SystemMessage(errno);
  }
  if (!problem.empty()) {
    std::remove(temporary.c_str());
    error = failed + problem;
    return false;
  }
  return true;
}
