// A folder of a test's own.
#include "tests/support/test_folder.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

void TTestFolder::SetUp() {
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  // Placed under googletest's temporary folder and named suite-pid-test, so the same test run by
  // two processes at once gets two folders.
  Directory_ = fs::path(::testing::TempDir()) / (std::string(test.test_suite_name()) + "-" +
                                                 std::to_string(::getpid()) + "-" + test.name());
  // Leftovers from an earlier run with the same name are removed, so the folder starts empty.
  fs::remove_all(Directory_);
  fs::create_directories(Directory_);
}

void TTestFolder::TearDown() {
  std::error_code ignored;
  // Owner rights on the folder are restored before it is removed, and both calls report failures
  // through ignored rather than throwing.
  fs::permissions(Directory_, fs::perms::owner_all, ignored);
  fs::remove_all(Directory_, ignored);
}

std::vector<std::string> TTestFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Directory_)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no set order, hence the sort.
  std::sort(names.begin(), names.end());
  return names;
}

std::string FileContents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}
