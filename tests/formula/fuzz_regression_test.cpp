// Replays the fuzzer's seeds and every input it once broke the engine with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_input.h"

namespace {

void ReplayFolder(const std::filesystem::path& folder) {
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    ReplayFormulaInput(bytes);  // aborts on a broken contract
  }
}

TEST(FuzzRegression, RegressionInputsReplayCleanly) {
  ReplayFolder(std::filesystem::path(NLT_FUZZ_DIR) / "regressions");
}

TEST(FuzzRegression, SeedCorpusReplaysCleanly) {
  ReplayFolder(std::filesystem::path(NLT_FUZZ_DIR) / "corpus");
}

}  // namespace
