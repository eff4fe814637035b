// Writing animated GIF files through giflib, one frame at a time, each with its own palette.
#include "canvas/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

#include "canvas/png_writer.h"
#include "io/replace_file.h"

namespace {

// The most colours one palette of a GIF frame holds.
constexpr size_t kPaletteSize = 256;
// The GIF's sizes are 16-bit numbers.
constexpr int kLargestSide = 65535;

// A frame as the GIF holds it: its palette and each pixel's index into it, row by row.
struct TIndexedFrame {
  std::vector<TColorRef> Palette;
  std::vector<GifPixelType> Pixels;
};

TColorRef PixelColor(const uint8_t* pixel) {
  return RGBColor(pixel[0], pixel[1], pixel[2]);
}

int SquaredDistance(TColorRef a, TColorRef b) {
  const int red = RedOf(a) - RedOf(b);
  const int green = GreenOf(a) - GreenOf(b);
  const int blue = BlueOf(a) - BlueOf(b);
  return red * red + green * green + blue * blue;
}

// The index of the colour of palette nearest to color, the first of equally near ones.
GifPixelType NearestIndex(const std::vector<TColorRef>& palette, TColorRef color) {
  size_t best = 0;
  for (size_t i = 1; i < palette.size(); ++i) {
    if (SquaredDistance(palette[i], color) < SquaredDistance(palette[best], color)) best = i;
  }
  return static_cast<GifPixelType>(best);
}

// The palette of bitmap's colours, the most frequent first (equally frequent ones by their
// value, so that the order never depends on the hash map's), and its pixels as indices. Our
// pictures hold a few dozen colours; past 256 the rarest are mapped to the nearest one kept,
// which is deterministic because the palette's order is.
TIndexedFrame IndexFrame(const TBitmap& bitmap) {
  std::unordered_map<TColorRef, size_t> counts;
  const size_t pixels = static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height());
  const uint8_t* bytes = bitmap.Bytes().data();
  for (size_t i = 0; i < pixels; ++i) ++counts[PixelColor(bytes + 3 * i)];

  std::vector<std::pair<TColorRef, size_t>> byCount(counts.begin(), counts.end());
  std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  TIndexedFrame frame;
  std::unordered_map<TColorRef, GifPixelType> index;
  for (const auto& [color, count] : byCount) {
    if (frame.Palette.size() == kPaletteSize) break;
    index.emplace(color, static_cast<GifPixelType>(frame.Palette.size()));
    frame.Palette.push_back(color);
  }
  for (size_t i = kPaletteSize; i < byCount.size(); ++i) {
    index.emplace(byCount[i].first, NearestIndex(frame.Palette, byCount[i].first));
  }

  frame.Pixels.resize(pixels);
  // Runs of one colour are the rule: the last lookup is kept.
  TColorRef last = PixelColor(bytes);
  GifPixelType lastIndex = index.at(last);
  for (size_t i = 0; i < pixels; ++i) {
    const TColorRef color = PixelColor(bytes + 3 * i);
    if (color != last) {
      last = color;
      lastIndex = index.at(color);
    }
    frame.Pixels[i] = lastIndex;
  }
  return frame;
}

// giflib's output: the file of the write.
int WriteBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  return static_cast<int>(
      std::fwrite(bytes, 1, static_cast<size_t>(length), static_cast<FILE*>(gif->UserData)));
}

// Owns giflib's writer; closing it writes the GIF's end.
class TGifOutput {
 public:
  explicit TGifOutput(FILE* file) : Gif_(EGifOpen(file, WriteBytes, &Error_)) {}
  ~TGifOutput() {
    if (Gif_ != nullptr) EGifCloseFile(Gif_, nullptr);
  }
  TGifOutput(const TGifOutput&) = delete;
  TGifOutput& operator=(const TGifOutput&) = delete;

  GifFileType* Gif() const { return Gif_; }
  // Writes the end; returns whether giflib succeeded.
  bool Close() {
    const int result = EGifCloseFile(std::exchange(Gif_, nullptr), &Error_);
    return result == GIF_OK;
  }
  // giflib's text for its last error.
  std::string Problem() const {
    const int code = Gif_ != nullptr && Gif_->Error != 0 ? Gif_->Error : Error_;
    const char* text = GifErrorString(code);
    return text != nullptr ? text : "the GIF writer failed";
  }

 private:
  int Error_ = 0;
  GifFileType* Gif_;
};

// The palette as giflib wants it: a power of two of entries, the unused ones black.
ColorMapObject* MakeColorMap(const std::vector<TColorRef>& palette) {
  int size = 2;
  while (static_cast<size_t>(size) < palette.size()) size *= 2;
  std::vector<GifColorType> colors(static_cast<size_t>(size), GifColorType{0, 0, 0});
  for (size_t i = 0; i < palette.size(); ++i) {
    colors[i] = {RedOf(palette[i]), GreenOf(palette[i]), BlueOf(palette[i])};
  }
  return GifMakeMapObject(size, colors.data());
}

// Tells viewers to loop for ever: the Netscape application extension with a count of 0.
bool PutLoop(GifFileType* gif) {
  static const GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType kForever[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kName, kName) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kForever, kForever) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutFrame(GifFileType* gif, const TBitmap& bitmap, int delay) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) !=
      GIF_OK) {
    return false;
  }
  TIndexedFrame frame = IndexFrame(bitmap);
  ColorMapObject* map = MakeColorMap(frame.Palette);
  if (map == nullptr) return false;
  const bool described =
      EGifPutImageDesc(gif, 0, 0, bitmap.Width(), bitmap.Height(), false, map) == GIF_OK;
  GifFreeMapObject(map);
  if (!described) return false;
  for (int y = 0; y < bitmap.Height(); ++y) {
    GifPixelType* row = frame.Pixels.data() + static_cast<size_t>(y) * bitmap.Width();
    if (EGifPutLine(gif, row, bitmap.Width()) != GIF_OK) return false;
  }
  return true;
}

// Writes the frames and closes file; returns an empty text or what went wrong.
std::string WriteAndClose(int frameCount, const TGifFrameSource& source, FILE* file) {
  std::string problem;
  // The writer is closed, and the file with it, whatever happens; an exception from source
  // leaves the rest to ReplaceFile.
  struct TCloser {
    FILE* File;
    ~TCloser() {
      if (File != nullptr) std::fclose(File);
    }
  } closer{file};
  TGifOutput output(file);
  const auto failed = [&] {
    // giflib says only that it could not write where the system could not; the system says why.
    const int cause = errno;
    return std::ferror(file) != 0 && cause != 0 ? SystemMessage(cause) : output.Problem();
  };
  errno = 0;
  if (output.Gif() == nullptr) return failed();
  EGifSetGifVersion(output.Gif(), true);
  const int delay = GifFrameDelay(frameCount);
  int width = 0;
  int height = 0;
  for (int k = 0; k < frameCount && problem.empty(); ++k) {
    const TBitmap& bitmap = source(k);
    if (k == 0) {
      width = bitmap.Width();
      height = bitmap.Height();
      if (width == 0 || height == 0) return "the picture is empty";
      if (width > kLargestSide || height > kLargestSide) {
        return "the picture is too large for a GIF file";
      }
      if (EGifPutScreenDesc(output.Gif(), width, height, 8, 0, nullptr) != GIF_OK ||
          !PutLoop(output.Gif())) {
        problem = failed();
      }
    } else if (bitmap.Width() != width || bitmap.Height() != height) {
      problem = "the frames differ in size";
    }
    if (problem.empty() && !PutFrame(output.Gif(), bitmap, delay)) problem = failed();
  }
  if (!output.Close() && problem.empty()) problem = failed();
  closer.File = nullptr;
  return FlushAndClose(file, problem);
}

}  // namespace

int GifFrameDelay(int frameCount) {
  return std::max(2, static_cast<int>(std::lround(200.0 / std::max(frameCount, 1))));
}

bool WriteGif(const std::string& path, int frameCount, const TGifFrameSource& frame,
              std::string& error) {
  const std::string failed = CannotSave(path);
  if (frameCount < 1) {
    error = failed + "the animation has no frames";
    return false;
  }
  return ReplaceFile(
      path, failed, [&](FILE* file) { return WriteAndClose(frameCount, frame, file); }, error);
}
