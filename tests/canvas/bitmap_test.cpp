// The bitmap's storage: size, clearing and the byte order of a pixel.
#include "canvas/bitmap.h"

#include <gtest/gtest.h>

namespace {

// The 4 by 3 bitmap takes 4*3*3 = 36 zero bytes: three bytes per pixel, with the old pixel gone.
TEST(Bitmap, SetSizeClearsToBlackAndNegativeSizesAreEmpty) {
  TBitmap bitmap(3, 2);
  bitmap.SetPixel(2, 1, RGBColor(1, 2, 3));
  bitmap.SetSize(4, 3);
  EXPECT_EQ(bitmap.Width(), 4);
  EXPECT_EQ(bitmap.Height(), 3);
  EXPECT_EQ(bitmap.Bytes(), std::vector<uint8_t>(4 * 3 * 3, 0));

  // A negative width is kept as 0 while the height stays 7, so 0*7*3 gives no bytes and no pixel
  // is inside.
  bitmap.SetSize(-5, 7);
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 7);
  EXPECT_TRUE(bitmap.Bytes().empty());
  EXPECT_FALSE(bitmap.Contains(0, 0));
}

// RGBColor puts red in the low byte, yet the stored bytes run red, green, blue; Row(1) + 3 skips
// the three bytes of pixel 0.
TEST(Bitmap, PixelIsStoredAsRedGreenBlueBytes) {
  TBitmap bitmap(2, 2);
  const TColorRef color = RGBColor(10, 20, 30);
  EXPECT_EQ(color, 10u + 256u * 20u + 65536u * 30u);
  bitmap.SetPixel(1, 1, color);
  const uint8_t* pixel = bitmap.Row(1) + 3;
  EXPECT_EQ(pixel[0], 10);
  EXPECT_EQ(pixel[1], 20);
  EXPECT_EQ(pixel[2], 30);
  EXPECT_EQ(bitmap.Pixel(1, 1), color);
  EXPECT_EQ(bitmap.Pixel(0, 1), RGBColor(0, 0, 0));
}

}  // namespace
