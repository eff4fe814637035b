// Sharing one piece of work between this thread and a helper.
#pragma once

#include <atomic>
#include <functional>

// Runs work on this thread and on a helper thread at once; work takes its parts from a shared
// counter and stops taking them once failed is set. A failure of either thread (a cancel) sets
// failed, waits for the other and then leaves from here. The helper answers the same cancel as
// this thread. The helper is one thread kept for the program's run: when it does not get to the
// work before this thread is through (no processor free, or busy with another thread's work),
// this thread does all the work and does not wait for it.
void RunOnTwoThreads(const std::function<void()>& work, std::atomic<bool>& failed);
