// PNG files: the pixels come back exactly, and a failed save leaves no file behind.
#include "canvas/png_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "tests/support/png_reader.h"

namespace {

namespace fs = std::filesystem;

class PngFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Directory_ = fs::path(::testing::TempDir()) /
                 ("canvas-png-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Directory_);
    fs::create_directories(Directory_);
  }
  void TearDown() override { fs::remove_all(Directory_); }

  // The names in the test directory, to see that nothing is left behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Directory_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path Directory_;
};

TBitmap RandomBitmap(int width, int height, unsigned seed) {
  TBitmap bitmap(width, height);
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.SetPixel(x, y, RGBColor(random() & 0xFF, random() & 0xFF, random() & 0xFF));
    }
  }
  return bitmap;
}

TEST_F(PngFile, RoundTripKeepsEveryPixelAndReplacesAnOldFile) {
  const std::string path = (Directory_ / "picture.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(RandomBitmap(3, 2, 1), path, error)) << error;
  const TBitmap bitmap = RandomBitmap(7, 5, 2);
  ASSERT_TRUE(WritePng(bitmap, path, error)) << error;

  TBitmap read;
  ASSERT_TRUE(ReadPng(path, read, error)) << error;
  EXPECT_EQ(read, bitmap);
  EXPECT_EQ(Entries(), std::vector<std::string>{"picture.png"});

  // 8-bit RGB without interlacing: colour type 2 and bit depth 8 in the header.
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> header(29);
  file.read(reinterpret_cast<char*>(header.data()), 29);
  EXPECT_EQ(header[24], 8);
  EXPECT_EQ(header[25], 2);
  EXPECT_EQ(header[28], 0);
}

TEST_F(PngFile, FailedSaveExplainsAndLeavesNoFile) {
  const TBitmap bitmap = RandomBitmap(4, 4, 3);
  fs::create_directories(Directory_ / "taken.png");
  std::ofstream(Directory_ / "plain-file") << "x";
  struct Case {
    const char* Name;
    fs::path Path;
  };
  const Case cases[] = {
      {"missing folder", Directory_ / "missing" / "picture.png"},
      {"folder in the way", Directory_ / "taken.png"},
      {"file as a folder", Directory_ / "plain-file" / "picture.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string error;
    EXPECT_FALSE(WritePng(bitmap, c.Path.string(), error));
    EXPECT_NE(error.find(c.Path.string()), std::string::npos) << error;
    EXPECT_EQ(Entries(), (std::vector<std::string>{"plain-file", "taken.png"}));
    EXPECT_TRUE(fs::is_empty(Directory_ / "taken.png"));
  }
  std::string error;
  EXPECT_FALSE(WritePng(TBitmap(0, 5), (Directory_ / "empty.png").string(), error));
  EXPECT_FALSE(fs::exists(Directory_ / "empty.png"));
}

TEST_F(PngFile, ReadingSomethingElseFailsWithoutTouchingTheBitmap) {
  std::ofstream(Directory_ / "not.png") << "not a picture at all";
  TBitmap bitmap = RandomBitmap(2, 2, 4);
  const TBitmap before = bitmap;
  std::string error;
  EXPECT_FALSE(ReadPng((Directory_ / "not.png").string(), bitmap, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ReadPng((Directory_ / "missing.png").string(), bitmap, error));
  EXPECT_EQ(bitmap, before);
}

}  // namespace
