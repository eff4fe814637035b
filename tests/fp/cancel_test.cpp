// Stopping a computation through the current cancellation token of its thread.
#include "fp/cancel.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Cancel, ThrowsOnlyWhenThisThreadsCurrentTokenIsCancelled) {
  EXPECT_NO_THROW(ThrowIfCancelled());  // no token at all
  TCancelToken outer;
  TCancelToken inner;
  inner.Cancel();
  {
    const TCancelScope outerScope(outer);
    EXPECT_NO_THROW(ThrowIfCancelled());
    {
      const TCancelScope innerScope(inner);
      EXPECT_THROW(ThrowIfCancelled(), TDrawCancelled);
      // Another thread has its own current token: none.
      std::thread([] { EXPECT_NO_THROW(ThrowIfCancelled()); }).join();
    }
    // The end of the inner scope brings the outer token back.
    EXPECT_NO_THROW(ThrowIfCancelled());
    outer.Cancel();
    EXPECT_THROW(ThrowIfCancelled(), TDrawCancelled);
  }
  EXPECT_NO_THROW(ThrowIfCancelled());
}

}  // namespace
