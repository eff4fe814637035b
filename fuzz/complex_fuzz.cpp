// libFuzzer target: arbitrary bytes through the complex formula engine.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/complex_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReplayComplexInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
