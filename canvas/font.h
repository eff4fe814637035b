// A face rendered in one colour: glyph ink, advances and baseline, cached per cell height.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "canvas/font_file.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

// Cells higher than this are drawn at this height; it bounds the memory of one glyph.
inline constexpr int kMaxFontHeight = 1000;

// A glyph as the canvas draws it, relative to the pen position on the baseline.
struct TGlyph {
  int Advance = 0;  // columns from this glyph's pen position to the next one's
  int Left = 0;     // column of the ink's left edge
  int Top = 0;      // rows from the ink's top edge down to the baseline
  int Width = 0;
  int Rows = 0;
  std::vector<uint8_t> Ink;  // Width * Rows bytes, row by row: 1 inked, 0 not
};

class TFont {
 public:
  // Opens the face in file. A file without a usable face gives a font without one: HasFace()
  // is false and every glyph is blank with an advance of half the height (rounded up).
  explicit TFont(const TFontFile& file);
  // The face that fontconfig matches to "sans-serif", else kFallbackFontPath, else none.
  static std::unique_ptr<TFont> SansSerif();
  ~TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  bool HasFace() const { return Face_ != nullptr; }
  // The glyph of character in a cell height pixels high, 1 <= height <= kMaxFontHeight,
  // rendered hinted and monochrome. The reference stays valid until the next call.
  const TGlyph& Glyph(char32_t character, int height);
  // Rows from the top of a cell height pixels high down to its baseline: the cell holds the
  // face's ascender and descender scaled so that together they are height pixels.
  int Baseline(int height) const;

 private:
  struct TGlyphSet {
    std::array<TGlyph, 128> Ascii;
    std::array<bool, 128> AsciiReady{};
    std::unordered_map<char32_t, TGlyph> Others;
  };

  TGlyphSet& SetFor(int height);
  void Render(char32_t character, int height, TGlyph& glyph);

  FT_LibraryRec_* Library_ = nullptr;
  FT_FaceRec_* Face_ = nullptr;
  int SizedHeight_ = 0;  // the cell height the face is set to, 0 before the first glyph
  std::map<int, std::unique_ptr<TGlyphSet>> Sets_;
  TGlyphSet* LastSet_ = nullptr;
  int LastHeight_ = 0;
  size_t CachedBytes_ = 0;
};
