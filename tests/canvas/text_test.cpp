// Text by its pixels: the box filled with the brush, glyphs only in the font colour and only
// inside the box, the cell height, clipping, and text that cannot be drawn as such.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "canvas/canvas.h"
#include "canvas/font.h"

namespace {

// The background colour differs from both the brush and the ink. Any pixel TextOut writes
// therefore shows up as a change, and any pixel it leaves keeps this value.
constexpr TColorRef kUntouched = RGBColor(0, 90, 0);
constexpr TColorRef kBrush = RGBColor(255, 255, 255);
constexpr TColorRef kInk = RGBColor(255, 0, 0);

// Sets every pixel to kUntouched, so the expectations rest on that colour and not on what a new
// bitmap holds.
TBitmap Filled(int width, int height) {
  TBitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.SetPixel(x, y, kUntouched);
  }
  return bitmap;
}

// Sets the brush, the ink and the height before any TextExtent or TextOut call, because both of
// them measure with the current font height.
void Prepare(TCanvas& canvas, int fontHeight) {
  canvas.SetBrushColor(kBrush);
  canvas.SetFontColor(kInk);
  canvas.SetFontHeight(fontHeight);
}

// Builds a new bitmap and canvas on each call, so two results share no state and can be compared
// pixel by pixel or as whole bitmaps.
TBitmap Written(int width, int height, int32_t x, int32_t y, const std::string& text,
                int fontHeight = 10) {
  TBitmap bitmap = Filled(width, height);
  TCanvas canvas(bitmap);
  Prepare(canvas, fontHeight);
  canvas.TextOut(x, y, text);
  return bitmap;
}

// Uses a half-open rectangle: a box at left 5 with width 12 covers columns 5 to 16, not 17.
bool InBox(int x, int y, int left, int top, TTextSize size) {
  return x >= left && y >= top && x < left + size.Width && y < top + size.Height;
}

// Spaces leave no ink, so the painted area must be exactly the brush box, four advances wide. At
// each of the three heights the box height must equal the font height.
TEST(TextOut, FourSpacesBlankABoxFourAdvancesWideAndOneCellHigh) {
  for (int fontHeight : {10, 13, 24}) {
    SCOPED_TRACE(fontHeight);
    TBitmap bitmap = Filled(80, 40);
    TCanvas canvas(bitmap);
    Prepare(canvas, fontHeight);
    const TTextSize space = canvas.TextExtent(" ");
    ASSERT_GT(space.Width, 0);
    const TTextSize box = canvas.TextExtent("    ");
    EXPECT_EQ(box.Width, 4 * space.Width);
    EXPECT_EQ(box.Height, fontHeight);
    canvas.TextOut(5, 3, "    ");
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        ASSERT_EQ(bitmap.Pixel(x, y), InBox(x, y, 5, 3, box) ? kBrush : kUntouched)
            << "at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(TextOut, GlyphsAreInkOnTheBrushInsideTheBoxEachWithinItsAdvance) {
  // Mixes digits, signs, descenders, a space and multi-byte UTF-8 text, each drawn at three
  // heights.
  for (const std::string text : {"*10", "-2", "18", "Hgj W", "jet", "\xC3\xA9\xE2\x82\xAC"}) {
    for (int fontHeight : {8, 10, 16}) {
      SCOPED_TRACE(text + " at height " + std::to_string(fontHeight));
      TBitmap bitmap = Filled(120, 40);
      TCanvas canvas(bitmap);
      Prepare(canvas, fontHeight);
      const TTextSize box = canvas.TextExtent(text);
      canvas.TextOut(4, 6, text);
      for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
          const TColorRef pixel = bitmap.Pixel(x, y);
          if (InBox(x, y, 4, 6, box)) {
            ASSERT_TRUE(pixel == kBrush || pixel == kInk) << "at (" << x << ", " << y << ")";
          } else {
            ASSERT_EQ(pixel, kUntouched) << "at (" << x << ", " << y << ")";
          }
        }
      }
      // Every visible character leaves ink between its own pen position and the next one.
      for (size_t end = 1; end <= text.size(); ++end) {
        // Treats each byte as the possible last byte of a character. For "-2", end 2 gives start
        // 1, so ink is counted between the pen position after "-" and the one after "-2", both
        // measured with TextExtent on prefixes.
        const std::string character = text.substr(end - 1, 1);
        // Skips spaces, which carry no ink. It also skips any non-ASCII byte that is followed by a
        // continuation byte, since that byte is not the last of its sequence.
        if (character == " " ||
            (static_cast<unsigned char>(text[end - 1]) >= 0x80 && end < text.size() &&
             (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)) {
          continue;
        }
        // Walks back over continuation bytes to the lead byte, so the prefix widths are always
        // measured on whole characters.
        size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        const int from = 4 + canvas.TextExtent(text.substr(0, start)).Width;
        const int to = 4 + canvas.TextExtent(text.substr(0, end)).Width;
        int ink = 0;
        // Rows 6 to 6 + fontHeight - 1 form the cell. This relies on the cell height equalling the
        // font height, which the first test checks.
        for (int y = 6; y < 6 + fontHeight; ++y) {
          for (int x = from; x < to; ++x) ink += bitmap.Pixel(x, y) == kInk;
        }
        EXPECT_GT(ink, 0) << "character ending at byte " << end;
      }
    }
  }
}

TEST(TextOut, CellHoldsAscenderAndDescenderScaledToTheFontHeight) {
  // DejaVu Sans: ascender 1901, descender 483 font units, so the baseline lies at
  // round(height * 1901 / 2384) rows below the top of the cell.
  struct Case {
    int FontHeight;
    int Baseline;
  };
  // For height 10, 10 * 1901 / 2384 is about 7.97 and rounds to 8; for height 100 it is about
  // 79.74 and rounds to 80. The H stands on the baseline, so its lowest inked row is one above it.
  for (const Case c : {Case{10, 8}, Case{20, 16}, Case{40, 32}, Case{100, 80}}) {
    SCOPED_TRACE(c.FontHeight);
    TBitmap bitmap = Filled(200, 120);
    TCanvas canvas(bitmap);
    // Sets the face explicitly, so the expected baselines depend on the metrics of that one face.
    canvas.SetFontFile({kFallbackFontPath, 0});
    Prepare(canvas, c.FontHeight);
    canvas.TextOut(0, 0, "H");
    int lastInkRow = -1;
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        if (bitmap.Pixel(x, y) == kInk) lastInkRow = y;
      }
    }
    EXPECT_EQ(lastInkRow, c.Baseline - 1);
  }
}

TEST(TextOut, TextAcrossTheEdgesShowsThePartThatLiesInside) {
  // The same text drawn 20 pixels further right and down on a larger bitmap, then cut out.
  const std::string text = "*10 -28 Hgj";
  // The positions cross the left, top, right and bottom edges. With {-30, 2} the large bitmap
  // draws at (-10, 22), which still crosses its own left edge, so clipping is compared on both
  // sides.
  const int32_t positions[][2] = {{-7, -4}, {-30, 2}, {15, 6}, {3, -9}, {-1, 9}};
  for (const auto& position : positions) {
    SCOPED_TRACE(std::to_string(position[0]) + ", " + std::to_string(position[1]));
    const TBitmap small = Written(20, 10, position[0], position[1], text);
    const TBitmap large = Written(60, 50, position[0] + 20, position[1] + 20, text);
    for (int y = 0; y < small.Height(); ++y) {
      for (int x = 0; x < small.Width(); ++x) {
        ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + 20, y + 20))
            << "at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(TextOut, FarOutsideTheBitmapChangesNothing) {
  const TBitmap untouched = Filled(20, 10);
  const std::string text(1000, 'W');
  // At {0, -10} the 10-row cell spans rows -10 to -1 and ends just above the bitmap. The extreme
  // positions check that the pen and box arithmetic over 1000 wide characters brings nothing into
  // view.
  const int32_t positions[][2] = {{INT32_MIN, INT32_MIN}, {INT32_MIN, 0},     {INT32_MAX, 0},
                                  {INT32_MAX - 3, 2},     {0, INT32_MAX - 5}, {0, -10}};
  for (const auto& position : positions) {
    SCOPED_TRACE(std::to_string(position[0]) + ", " + std::to_string(position[1]));
    EXPECT_EQ(Written(20, 10, position[0], position[1], text), untouched);
  }
}

TEST(TextOut, WithoutAFaceTheBoxIsStillFilled) {
  TBitmap bitmap = Filled(40, 20);
  TCanvas canvas(bitmap);
  Prepare(canvas, 10);
  // A path that does not exist leaves no face to draw with. The box is still measured, here 5
  // pixels per character at height 10, and it is filled without ink.
  canvas.SetFontFile({"/nonexistent/face.ttf", 0});
  const TTextSize box = canvas.TextExtent("abc");
  EXPECT_EQ(box.Width, 15);
  EXPECT_EQ(box.Height, 10);
  canvas.TextOut(2, 3, "abc");
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      ASSERT_EQ(bitmap.Pixel(x, y), InBox(x, y, 2, 3, box) ? kBrush : kUntouched);
    }
  }
}

TEST(TextOut, MalformedUtf8IsDrawnAsTheReplacementCharacter) {
  // A byte of 0xFF cannot begin a UTF-8 sequence, so it must draw exactly as the expected
  // three-byte sequence does.
  EXPECT_EQ(Written(30, 14, 1, 1, "a\xFF"), Written(30, 14, 1, 1, "a\xEF\xBF\xBD"));
  // A lead byte cut short leaves two bytes. The expected string holds two copies of the same
  // sequence, so each leftover byte becomes one replacement character.
  EXPECT_EQ(Written(30, 14, 1, 1, "\xE2\x82"), Written(30, 14, 1, 1, "\xEF\xBF\xBD\xEF\xBF\xBD"));
}

TEST(TextOut, FontHeightBelowOneWritesNothingAndHugeHeightsAreBounded) {
  const TBitmap untouched = Filled(20, 10);
  // Zero, a negative height and the most negative height all measure as an empty box and leave the
  // bitmap as it was filled.
  for (int fontHeight : {0, -10, INT_MIN}) {
    SCOPED_TRACE(fontHeight);
    TBitmap bitmap = Filled(20, 10);
    TCanvas canvas(bitmap);
    Prepare(canvas, fontHeight);
    EXPECT_EQ(canvas.TextExtent("*10").Width, 0);
    EXPECT_EQ(canvas.TextExtent("*10").Height, 0);
    canvas.TextOut(0, 0, "*10");
    EXPECT_EQ(bitmap, untouched);
  }
  TBitmap bitmap = Filled(20, 10);
  TCanvas canvas(bitmap);
  // INT_MAX is clamped to kMaxFontHeight when measured. The TextOut calls that follow carry no
  // expectation and only have to return.
  Prepare(canvas, INT_MAX);
  EXPECT_EQ(canvas.TextExtent("1").Height, kMaxFontHeight);
  canvas.TextOut(-300, -500, "1");
  // Millions of wide characters: the width stops at the largest int instead of wrapping.
  const std::string wide(3000000, 'W');
  EXPECT_EQ(canvas.TextExtent(wide).Width, INT_MAX);
  canvas.TextOut(INT32_MIN, 0, wide);
}

}  // namespace
