// Sharing one piece of work between this thread and a helper.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>

#include "fp/cancel.h"

// Runs work on this thread and on a helper thread at once; work takes its parts from a shared
// counter and stops taking them once failed is set. A failure of either thread (a cancel) sets
// failed, waits for the other and then leaves from here. The helper answers the same cancel as
// this thread. The helper is one thread kept for the program's run: when it does not get to the
// work before this thread is through (no processor free, or busy with another thread's work),
// this thread does all the work and does not wait for it.
void RunOnTwoThreads(const std::function<void()>& work, std::atomic<bool>& failed);

// Runs work(i) for every i below count, shared between this thread and the helper in parts of
// chunk; each i must write only its own results, so that they do not depend on who ran it. The
// cancel token is polled before each part. A failure (a cancel) of either thread stops both and
// leaves from here. One part, or a single processor, runs on this thread alone.
template <typename TWork>
void OnTwoThreads(size_t count, size_t chunk, const TWork& work) {
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  const auto run = [&] {
    for (size_t start = next.fetch_add(chunk); start < count && !failed;
         start = next.fetch_add(chunk)) {
      ThrowIfCancelled();
      for (size_t i = start; i < std::min(count, start + chunk); ++i) work(i);
    }
  };
  // Asked once: the system reads it from a file.
  static const bool single = std::thread::hardware_concurrency() <= 1;
  if (count <= chunk || single) {
    run();
    return;
  }
  RunOnTwoThreads(run, failed);
}
