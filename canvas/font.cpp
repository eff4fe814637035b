// FreeType behind TFont: opening the face, sizing it by cell height and rendering monochrome ink.
#include "canvas/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace {

// Glyph ink kept before the whole cache is dropped and rebuilt on demand.
constexpr size_t kCacheBudgetBytes = size_t{32} << 20;

int NominalAdvance(int height) {
  return (height + 1) / 2;
}

// Copies a rendered bitmap into one byte per pixel; modes other than monochrome and grey
// (which a face with embedded colour bitmaps could deliver) give no ink.
void CopyInk(const FT_Bitmap& bitmap, TGlyph& glyph) {
  const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  const bool gray = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
  if ((!mono && !gray) || bitmap.buffer == nullptr || bitmap.width == 0 || bitmap.rows == 0) {
    return;
  }
  glyph.Width = static_cast<int>(bitmap.width);
  glyph.Rows = static_cast<int>(bitmap.rows);
  glyph.Ink.assign(static_cast<size_t>(glyph.Width) * static_cast<size_t>(glyph.Rows), 0);
  const ptrdiff_t stride = bitmap.pitch < 0 ? -ptrdiff_t{bitmap.pitch} : ptrdiff_t{bitmap.pitch};
  for (int row = 0; row < glyph.Rows; ++row) {
    // A negative pitch stores the rows from the bottom up.
    const ptrdiff_t stored = bitmap.pitch < 0 ? glyph.Rows - 1 - row : row;
    const unsigned char* source = bitmap.buffer + stored * stride;
    uint8_t* target = glyph.Ink.data() + static_cast<size_t>(row) * glyph.Width;
    for (int column = 0; column < glyph.Width; ++column) {
      target[column] = mono ? (source[column >> 3] >> (7 - (column & 7))) & 1
                            : static_cast<uint8_t>(source[column] >= 128);
    }
  }
}

}  // namespace

TFont::TFont(const TFontFile& file) {
  if (file.Path.empty() || FT_Init_FreeType(&Library_) != 0) {
    Library_ = nullptr;
    return;
  }
  if (FT_New_Face(Library_, file.Path.c_str(), file.Index, &Face_) != 0 || !FT_IS_SCALABLE(Face_) ||
      FT_Select_Charmap(Face_, FT_ENCODING_UNICODE) != 0) {
    if (Face_ != nullptr) FT_Done_Face(Face_);
    Face_ = nullptr;
  }
}

std::unique_ptr<TFont> TFont::SansSerif() {
  auto font = std::make_unique<TFont>(SansSerifFontFile());
  if (!font->HasFace()) font = std::make_unique<TFont>(TFontFile{kFallbackFontPath, 0});
  return font;
}

TFont::~TFont() {
  if (Face_ != nullptr) FT_Done_Face(Face_);
  if (Library_ != nullptr) FT_Done_FreeType(Library_);
}

int TFont::Baseline(int height) const {
  const int64_t ascender = Face_ != nullptr ? Face_->ascender : 0;
  const int64_t total = Face_ != nullptr ? ascender - Face_->descender : 0;
  if (ascender <= 0 || total <= ascender) return (height * 4 + 2) / 5;
  return static_cast<int>((2 * height * ascender + total) / (2 * total));
}

TFont::TGlyphSet& TFont::SetFor(int height) {
  if (LastSet_ != nullptr && LastHeight_ == height) return *LastSet_;
  std::unique_ptr<TGlyphSet>& set = Sets_[height];
  if (!set) set = std::make_unique<TGlyphSet>();
  LastSet_ = set.get();
  LastHeight_ = height;
  return *set;
}

const TGlyph& TFont::Glyph(char32_t character, int height) {
  if (CachedBytes_ > kCacheBudgetBytes) {
    Sets_.clear();
    LastSet_ = nullptr;
    CachedBytes_ = 0;
  }
  TGlyphSet& set = SetFor(height);
  if (character < set.Ascii.size()) {
    if (!set.AsciiReady[character]) {
      Render(character, height, set.Ascii[character]);
      set.AsciiReady[character] = true;
    }
    return set.Ascii[character];
  }
  auto found = set.Others.find(character);
  if (found != set.Others.end()) return found->second;
  TGlyph& glyph = set.Others[character];
  Render(character, height, glyph);
  return glyph;
}

void TFont::Render(char32_t character, int height, TGlyph& glyph) {
  glyph = TGlyph{};
  glyph.Advance = NominalAdvance(height);
  if (Face_ == nullptr) return;
  if (SizedHeight_ != height) {
    // REAL_DIM scales the face so that ascender - descender, the whole cell with its internal
    // leading, is height pixels.
    FT_Size_RequestRec request{};
    request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
    request.height = static_cast<FT_Long>(height) * 64;
    if (FT_Request_Size(Face_, &request) != 0) return;
    SizedHeight_ = height;
  }
  const FT_UInt index = FT_Get_Char_Index(Face_, character);
  if (FT_Load_Glyph(Face_, index, FT_LOAD_TARGET_MONO) != 0) return;
  FT_GlyphSlot slot = Face_->glyph;
  glyph.Advance =
      static_cast<int>(std::clamp<FT_Pos>((slot->advance.x + 32) >> 6, 0, 4 * kMaxFontHeight));
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
    return;
  }
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  CopyInk(slot->bitmap, glyph);
  CachedBytes_ += glyph.Ink.size() + sizeof(TGlyph);
}
