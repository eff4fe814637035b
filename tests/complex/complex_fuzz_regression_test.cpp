// Replays the complex fuzzer's seeds and every input that once broke the complex engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/complex_input.h"

namespace {

const std::filesystem::path kFuzzDir = NLT_FUZZ_DIR;

void ReplayFolder(const std::filesystem::path& folder) {
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    ReplayComplexInput(bytes);  // aborts on a broken contract
  }
}

TEST(ComplexFuzzRegression, SeedsAndRegressionsReplayCleanly) {
  ReplayFolder(kFuzzDir / "corpus" / "complex");
  ReplayFolder(kFuzzDir / "regressions" / "complex");
}

}  // namespace
