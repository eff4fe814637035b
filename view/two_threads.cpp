// Two threads on one piece of work, failures carried back to the caller.
#include "view/two_threads.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "fp/cancel.h"

namespace {

// One piece of work offered to the helper, on the offering thread's stack.
struct TOffer {
  const std::function<void()>* Work = nullptr;
  std::atomic<bool>* Failed = nullptr;
  const TCancelToken* Token = nullptr;
  bool Taken = false;  // the helper has begun it
  bool Done = false;   // the helper has ended it
  std::exception_ptr Failure;
};

// A thread kept for the whole run of the program, so that a piece of work costs no thread start:
// it takes an offered piece when it gets a processor. One that has not taken it yet when the
// offering thread is through is withdrawn, so the offering thread never waits for a helper that
// has no processor; the work's shared counter has left it nothing to do anyway.
class THelper {
 public:
  THelper() {
    try {
      Thread_ = std::thread([this] { Serve(); });
    } catch (const std::system_error&) {
      // No thread to be had (short of memory or of threads): the offering threads work alone.
    }
  }

  ~THelper() {
    if (!Thread_.joinable()) return;
    {
      const std::lock_guard lock(Mutex_);
      Stopping_ = true;
    }
    Changed_.notify_all();
    Thread_.join();
  }

  THelper(const THelper&) = delete;
  THelper& operator=(const THelper&) = delete;

  // Offers offer to the helper: false when there is none or it serves another thread's work.
  bool Offer(TOffer& offer) {
    if (!Thread_.joinable()) return false;
    {
      const std::lock_guard lock(Mutex_);
      if (Busy_) return false;
      Busy_ = true;
      Offered_ = &offer;
    }
    Changed_.notify_all();
    return true;
  }

  // Withdraws offer unless the helper has taken it, and then waits until it has ended it.
  void Withdraw(TOffer& offer) {
    std::unique_lock lock(Mutex_);
    if (!offer.Taken) {
      Offered_ = nullptr;
      Busy_ = false;
      return;
    }
    Changed_.wait(lock, [&] { return offer.Done; });
  }

 private:
  void Serve() {
    std::unique_lock lock(Mutex_);
    while (true) {
      Changed_.wait(lock, [this] { return Stopping_ || Offered_ != nullptr; });
      if (Stopping_) return;
      TOffer& offer = *Offered_;
      Offered_ = nullptr;
      offer.Taken = true;
      lock.unlock();
      std::exception_ptr failure;
      {
        std::optional<TCancelScope> scope;
        if (offer.Token != nullptr) scope.emplace(*offer.Token);
        try {
          (*offer.Work)();
        } catch (...) {
          failure = std::current_exception();
          *offer.Failed = true;
        }
      }
      lock.lock();
      offer.Failure = failure;
      offer.Done = true;
      Busy_ = false;
      Changed_.notify_all();
    }
  }

  std::mutex Mutex_;
  std::condition_variable Changed_;
  TOffer* Offered_ = nullptr;  // waiting to be taken
  bool Busy_ = false;          // a piece of work is offered or being done
  bool Stopping_ = false;
  std::thread Thread_;  // last, so that it starts once the rest is ready
};

}  // namespace

void RunOnTwoThreads(const std::function<void()>& work, std::atomic<bool>& failed) {
  static THelper helper;
  TOffer offer;
  offer.Work = &work;
  offer.Failed = &failed;
  offer.Token = CurrentCancelToken();
  const bool offered = helper.Offer(offer);
  try {
    work();
  } catch (...) {
    failed = true;
    if (offered) helper.Withdraw(offer);
    throw;
  }
  if (offered) helper.Withdraw(offer);
  if (offer.Failure) std::rethrow_exception(offer.Failure);
}
