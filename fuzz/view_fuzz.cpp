// libFuzzer target: arbitrary bytes as view options, f(z) and the twelve panel texts through one
// whole Draw with those options.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/draw_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReplayViewInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
