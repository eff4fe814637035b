// Reading GIF files through giflib's whole-file reader.
#include "tests/support/gif_reader.h"

#include <gif_lib.h>

#include <cstring>
#include <fstream>

namespace {

// Whether blocks [at, at + 2) are the Netscape loop extension with a count of 0 (for ever).
bool IsLoopForever(const ExtensionBlock* blocks, int count, int at) {
  // Needs a second block at at + 1: the first an application block of 11 bytes reading
  // NETSCAPE2.0, the second a 3-byte sub-block holding 1 and then a loop count of 0, low byte
  // first.
  return at + 1 < count && blocks[at].Function == APPLICATION_EXT_FUNC_CODE &&
         blocks[at].ByteCount == 11 && std::memcmp(blocks[at].Bytes, "NETSCAPE2.0", 11) == 0 &&
         blocks[at + 1].Function == CONTINUE_EXT_FUNC_CODE && blocks[at + 1].ByteCount == 3 &&
         blocks[at + 1].Bytes[0] == 1 && blocks[at + 1].Bytes[1] == 0 &&
         blocks[at + 1].Bytes[2] == 0;
}

bool HasLoopForever(const ExtensionBlock* blocks, int count) {
  for (int at = 0; at < count; ++at) {
    if (IsLoopForever(blocks, count, at)) return true;
  }
  return false;
}

}  // namespace

bool ReadGif(const std::string& path, TGifContents& gif, std::string& error) {
  int code = 0;
  GifFileType* file = DGifOpenFileName(path.c_str(), &code);
  if (file == nullptr) {
    error = GifErrorString(code);
    return false;
  }
  // On failure giflib's message is kept, but the screen size, stamp and loop extension are still
  // taken below; only the frame loop is skipped.
  bool ok = DGifSlurp(file) == GIF_OK;
  if (!ok) error = GifErrorString(file->Error);
  // Cleared only after the open succeeds, so frames left from an earlier read never mix with this
  // file's.
  gif = {};
  // The stamp as the file has it; giflib's own answer is worked out from what it read.
  std::ifstream stamp(path, std::ios::binary);
  gif.Version.resize(6);
  stamp.read(gif.Version.data(), 6);
  gif.Width = file->SWidth;
  gif.Height = file->SHeight;
  // The loop extension may be filed with the file or with any frame, so the file's list is
  // searched here and each frame's list in the loop.
  gif.LoopsForever = HasLoopForever(file->ExtensionBlocks, file->ExtensionBlockCount);
  for (int i = 0; ok && i < file->ImageCount; ++i) {
    const SavedImage& image = file->SavedImages[i];
    const GifImageDesc& desc = image.ImageDesc;
    // A frame's own palette wins over the global one; with neither, the frame is refused just
    // below.
    const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : file->SColorMap;
    if (desc.Left != 0 || desc.Top != 0 || desc.Width != gif.Width || desc.Height != gif.Height ||
        map == nullptr) {
      error = "frame " + std::to_string(i) + " does not cover the picture with a palette";
      ok = false;
      break;
    }
    TBitmap frame(gif.Width, gif.Height);
    for (int y = 0; y < gif.Height; ++y) {
      for (int x = 0; x < gif.Width; ++x) {
        const int index = image.RasterBits[static_cast<size_t>(y) * gif.Width + x];
        // An index past the palette takes colour 0: index 7 in a 4-colour palette reads Colors[0].
        const GifColorType color = map->Colors[index < map->ColorCount ? index : 0];
        frame.SetPixel(x, y, RGBColor(color.Red, color.Green, color.Blue));
      }
    }
    gif.Frames.push_back(std::move(frame));
    GraphicsControlBlock control{};
    // DGifSavedExtensionToGCB looks for the frame's graphic control block among its extensions;
    // when that fails the frame gets -1.
    gif.Delays.push_back(DGifSavedExtensionToGCB(file, i, &control) == GIF_OK ? control.DelayTime
                                                                              : -1);
    gif.PaletteSizes.push_back(desc.ColorMap != nullptr ? desc.ColorMap->ColorCount : 0);
    gif.LoopsForever =
        gif.LoopsForever || HasLoopForever(image.ExtensionBlocks, image.ExtensionBlockCount);
  }
  DGifCloseFile(file, nullptr);
  return ok;
}
