// Finding the file of the sans-serif face that the canvas writes text in.
#pragma once

#include <string>

struct TFontFile {
  std::string Path;  // empty: no file found
  int Index = 0;     // face within a collection file
};

// The file of the scalable face that fontconfig matches to "sans-serif", looked up once per
// process; an empty Path when fontconfig has no match or cannot be initialised.
const TFontFile& SansSerifFontFile();

// Used when the matched face cannot be loaded or fontconfig finds none.
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
