// Stopping a long computation from another thread: the token it polls and the exception it ends
// with.
#pragma once

#include <atomic>
#include <exception>

// A flag that one thread raises and the computation's thread polls. Once raised it stays raised.
class TCancelToken {
 public:
  void Cancel() noexcept { Cancelled_.store(true, std::memory_order_relaxed); }
  bool Cancelled() const noexcept { return Cancelled_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> Cancelled_{false};
};

// Thrown by ThrowIfCancelled. It is not a TFloatFault: the user asked for the end, the
// arithmetic did not fail. what() is "Draw cancelled".
class TDrawCancelled final : public std::exception {
 public:
  const char* what() const noexcept override;
};

// Makes token this thread's current token for its lifetime and then restores the one before.
// The token must outlive the scope.
class TCancelScope {
 public:
  explicit TCancelScope(const TCancelToken& token) noexcept;
  ~TCancelScope();
  TCancelScope(const TCancelScope&) = delete;
  TCancelScope& operator=(const TCancelScope&) = delete;

 private:
  const TCancelToken* Previous_;
};

// This thread's current token, or nullptr: a computation that shares its work with threads of
// its own makes it theirs too.
const TCancelToken* CurrentCancelToken() noexcept;

// Throws TDrawCancelled when this thread has a current token and it has been cancelled; does
// nothing otherwise. Long loops call it every few thousand steps, so it is kept out of line and
// their fast paths stay as they are.
void ThrowIfCancelled();

// How many steps a long loop may take between two calls of ThrowIfCancelled, as a mask:
// a loop polls when its step count has these bits all zero.
inline constexpr unsigned kCancelPollMask = 4096 - 1;
