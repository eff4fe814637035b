// Replays the fuzzers' seeds and every input they once broke the engine or the Draw with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/complex_input.h"
#include "fuzz/draw_input.h"
#include "fuzz/fuzz_input.h"

namespace {

// Replays each file of folder (not of its subfolders, which belong to other targets).
void ReplayFolder(const std::filesystem::path& folder, void (*replay)(std::string_view)) {
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    replay(bytes);  // aborts on a broken contract
  }
}

const std::filesystem::path kFuzzDir = NLT_FUZZ_DIR;

TEST(FuzzRegression, RegressionInputsReplayCleanly) {
  ReplayFolder(kFuzzDir / "regressions", ReplayFormulaInput);
}

TEST(FuzzRegression, SeedCorpusReplaysCleanly) {
  ReplayFolder(kFuzzDir / "corpus", ReplayFormulaInput);
}

TEST(DrawFuzzRegression, RegressionInputsReplayCleanly) {
  ReplayFolder(kFuzzDir / "regressions" / "draw", ReplayDrawInput);
}

TEST(DrawFuzzRegression, SeedCorpusReplaysCleanly) {
  ReplayFolder(kFuzzDir / "corpus" / "draw", ReplayDrawInput);
}

TEST(ViewFuzzRegression, SeedCorpusReplaysCleanly) {
  ReplayFolder(kFuzzDir / "corpus" / "view", ReplayViewInput);
}

TEST(ComplexFuzzRegression, RegressionInputsReplayCleanly) {
  ReplayFolder(kFuzzDir / "regressions" / "complex", ReplayComplexInput);
}

TEST(ComplexFuzzRegression, SeedCorpusReplaysCleanly) {
  ReplayFolder(kFuzzDir / "corpus" / "complex", ReplayComplexInput);
}

}  // namespace
