// libFuzzer target: arbitrary bytes as the twelve panel texts through one whole Draw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/draw_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReplayDrawInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
