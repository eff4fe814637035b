// A folder of a test's own, for tests that write files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Each test gets an empty folder named after its suite, the process and the test, removed again
// when it ends, whatever permissions the test left on it.
class TTestFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The names in the folder, sorted, to see that nothing is left behind.
  std::vector<std::string> Entries() const;

  std::filesystem::path Directory_;
};

// The whole contents of the file at path, as bytes.
std::string FileContents(const std::filesystem::path& path);
