// Animated GIF files: every frame's pixels come back, with the run's delay and loop, the same
// frames give the same bytes, and a failed save leaves nothing behind.
#include "canvas/gif_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "tests/support/gif_reader.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

class GifFile : public TTestFolder {
 protected:
  // Writes frames to name in the folder; returns WriteGif's outcome.
  bool Write(const std::string& name, const std::vector<TBitmap>& frames, std::string& error) {
    return WriteGif((Directory_ / name).string(), static_cast<int>(frames.size()),
                    [&frames](int k) -> const TBitmap& { return frames.at(k); }, error);
  }
};

// A picture of stripes in the colours given, one column each, repeated across width.
TBitmap Stripes(int width, int height, const std::vector<TColorRef>& colors) {
  TBitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.SetPixel(x, y, colors[(x + y) % colors.size()]);
  }
  return bitmap;
}

TEST_F(GifFile, FramesComeBackExactlyWithTheirDelayLoopAndOwnPalettes) {
  const std::vector<TBitmap> frames = {
      Stripes(7, 5, {RGBColor(255, 255, 255), RGBColor(255, 0, 0), RGBColor(0, 160, 160)}),
      Stripes(7, 5, {RGBColor(160, 0, 160), RGBColor(255, 255, 255)}),
      Stripes(7, 5,
              {RGBColor(1, 2, 3), RGBColor(4, 5, 6), RGBColor(7, 8, 9), RGBColor(0, 0, 0),
               RGBColor(200, 200, 200)}),
  };
  std::string error;
  ASSERT_TRUE(Write("run.gif", frames, error)) << error;
  EXPECT_EQ(Entries(), std::vector<std::string>{"run.gif"});

  TGifContents gif;
  ASSERT_TRUE(ReadGif((Directory_ / "run.gif").string(), gif, error)) << error;
  EXPECT_EQ(gif.Version, "GIF89a");
  EXPECT_EQ(gif.Width, 7);
  EXPECT_EQ(gif.Height, 5);
  EXPECT_TRUE(gif.LoopsForever);
  EXPECT_EQ(gif.Frames, frames);
  EXPECT_EQ(gif.Delays, std::vector<int>(3, GifFrameDelay(3)));
  // Each palette holds the frame's colours, rounded up to a power of two as GIF wants.
  EXPECT_EQ(gif.PaletteSizes, (std::vector<int>{4, 2, 8}));
}

TEST_F(GifFile, TheSameFramesGiveTheSameBytes) {
  std::vector<TBitmap> frames;
  for (int k = 0; k < 4; ++k) {
    frames.push_back(Stripes(40, 30,
                             {RGBColor(255, 255, 255), RGBColor(k * 50, 0, 160), RGBColor(0, k, 0),
                              RGBColor(9, 9, static_cast<uint8_t>(k))}));
  }
  std::string error;
  ASSERT_TRUE(Write("first.gif", frames, error)) << error;
  ASSERT_TRUE(Write("second.gif", frames, error)) << error;
  EXPECT_EQ(FileContents(Directory_ / "first.gif"), FileContents(Directory_ / "second.gif"));
}

TEST_F(GifFile, TheRunLastsTwoSecondsWithFramesOfAtLeastTwoHundredths) {
  const struct {
    int Frames;
    int Delay;
  } cases[] = {{1, 200}, {2, 100}, {3, 67},  {30, 7}, {80, 3},
               {81, 2},  {100, 2}, {150, 2}, {500, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Frames);
    EXPECT_EQ(GifFrameDelay(c.Frames), c.Delay);
  }
}

TEST_F(GifFile, PastTwoHundredFiftySixColoursTheRarestTakeTheNearestKept) {
  // 256 colours twice each, then 44 that appear once, each one step of blue from a kept one.
  TBitmap bitmap(600, 1);
  std::vector<TColorRef> kept;
  for (int i = 0; i < 256; ++i) kept.push_back(RGBColor(static_cast<uint8_t>(i), 100, 0));
  int x = 0;
  for (const TColorRef color : kept) {
    bitmap.SetPixel(x++, 0, color);
    bitmap.SetPixel(x++, 0, color);
  }
  TBitmap expected = bitmap;
  for (int i = 0; i < 44; ++i) {
    const uint8_t red = static_cast<uint8_t>(5 * i);
    bitmap.SetPixel(x, 0, RGBColor(red, 100, 1));
    expected.SetPixel(x++, 0, RGBColor(red, 100, 0));
  }
  while (x < 600) {
    bitmap.SetPixel(x, 0, kept[0]);
    expected.SetPixel(x++, 0, kept[0]);
  }
  std::string error;
  ASSERT_TRUE(Write("many.gif", {bitmap}, error)) << error;
  TGifContents gif;
  ASSERT_TRUE(ReadGif((Directory_ / "many.gif").string(), gif, error)) << error;
  ASSERT_EQ(gif.Frames.size(), 1u);
  EXPECT_EQ(gif.Frames[0], expected);
}

TEST_F(GifFile, AFailedSaveExplainsAndLeavesNoFile) {
  const std::vector<TBitmap> frames = {Stripes(4, 4, {RGBColor(1, 1, 1), RGBColor(2, 2, 2)}),
                                       Stripes(5, 4, {RGBColor(1, 1, 1)})};
  std::string error;
  EXPECT_FALSE(Write("sizes.gif", frames, error));
  EXPECT_NE(error.find("the frames differ in size"), std::string::npos) << error;
  EXPECT_FALSE(Write("empty.gif", {TBitmap(0, 3)}, error));
  EXPECT_NE(error.find("the picture is empty"), std::string::npos) << error;
  EXPECT_FALSE(Write("none.gif", {}, error));
  const fs::path missing = Directory_ / "missing" / "run.gif";
  EXPECT_FALSE(WriteGif(
      missing.string(), 1, [&frames](int) -> const TBitmap& { return frames[0]; }, error));
  EXPECT_NE(error.find("Cannot save the picture to \"" + missing.string() + "\": "),
            std::string::npos)
      << error;
  // A frame that cannot be drawn ends the file too.
  EXPECT_THROW(WriteGif((Directory_ / "thrown.gif").string(), 3,
                        [&frames](int k) -> const TBitmap& {
                          if (k == 1) throw std::runtime_error("no frame");
                          return frames[0];
                        },
                        error),
               std::runtime_error);
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

// The system's reason comes through where giflib only knows that a write failed: a child writes
// under a small file-size limit.
TEST_F(GifFile, AWriteErrorGivesTheSystemsReason) {
  const fs::path path = Directory_ / "large.gif";
  TBitmap large(300, 300);
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 300; ++x) large.SetPixel(x, y, RGBColor((x * 7) & 0xFF, y & 0xFF, 0));
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const bool written = WriteGif(
        path.string(), 2, [&large](int) -> const TBitmap& { return large; }, error);
    _exit(!written && error.find("File too large") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

}  // namespace
