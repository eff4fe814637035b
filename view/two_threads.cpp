// Two threads on one piece of work, failures carried back to the caller.
#include "view/two_threads.h"

#include <exception>
#include <optional>
#include <system_error>
#include <thread>

#include "fp/cancel.h"

void RunOnTwoThreads(const std::function<void()>& work, std::atomic<bool>& failed) {
  std::exception_ptr helperFailure;
  std::optional<std::thread> helper;
  try {
    helper.emplace([&, token = CurrentCancelToken()] {
      std::optional<TCancelScope> scope;
      if (token != nullptr) scope.emplace(*token);
      try {
        work();
      } catch (...) {
        helperFailure = std::current_exception();
        failed = true;
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had (short of memory or of threads): this one does all the work.
  }
  try {
    work();
  } catch (...) {
    failed = true;
    if (helper) helper->join();
    throw;
  }
  if (helper) helper->join();
  if (helperFailure) std::rethrow_exception(helperFailure);
}
