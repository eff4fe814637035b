// Sharing work with the helper thread: every part done once, failures and the cancel carried
// back, whether or not the helper got to the work.
#include "view/two_threads.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>

#include "fp/cancel.h"

namespace {

constexpr size_t kParts = 512;

struct TParts {
  std::array<std::atomic<int>, kParts> Done{};
  std::atomic<size_t> Next{0};
  std::atomic<bool> Failed{false};
  std::atomic<bool> OtherToken{false};  // a thread ran the work without the caller's token
};

// Takes parts until none is left or a thread failed; throws at part failAt.
void RunParts(TParts& parts, size_t failAt = kParts) {
  const TCancelToken* token = CurrentCancelToken();
  RunOnTwoThreads(
      [&] {
        if (CurrentCancelToken() != token) parts.OtherToken = true;
        for (size_t i = parts.Next++; i < kParts && !parts.Failed; i = parts.Next++) {
          if (i == failAt) throw std::runtime_error("part failed");
          ThrowIfCancelled();
          ++parts.Done[i];
        }
      },
      parts.Failed);
}

TEST(RunOnTwoThreads, EveryPartIsDoneOnceWhoeverTakesIt) {
  // Many rounds, so that the helper sometimes takes the work and sometimes is withdrawn.
  for (int round = 0; round < 300; ++round) {
    TParts parts;
    RunParts(parts);
    for (size_t i = 0; i < kParts; ++i) ASSERT_EQ(parts.Done[i], 1) << round << ": " << i;
    ASSERT_FALSE(parts.OtherToken);
  }
}

TEST(RunOnTwoThreads, AFailureOfEitherThreadReachesTheCallerAndTheNextRunIsWhole) {
  for (int round = 0; round < 100; ++round) {
    TParts failing;
    EXPECT_THROW(RunParts(failing, 100), std::runtime_error);
    EXPECT_TRUE(failing.Failed);
    TParts whole;
    RunParts(whole);
    for (size_t i = 0; i < kParts; ++i) ASSERT_EQ(whole.Done[i], 1) << round << ": " << i;
  }
}

TEST(RunOnTwoThreads, TheHelperAnswersTheCallersCancel) {
  TCancelToken token;
  token.Cancel();
  const TCancelScope scope(token);
  for (int round = 0; round < 100; ++round) {
    TParts parts;
    EXPECT_THROW(RunParts(parts), TDrawCancelled);
    EXPECT_FALSE(parts.OtherToken);
    for (size_t i = 0; i < kParts; ++i) ASSERT_EQ(parts.Done[i], 0);
  }
}

}  // namespace
