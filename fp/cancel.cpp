// The current cancellation token of each thread.
#include "fp/cancel.h"

namespace {

// Each thread starts with none; a scope saves it and restores it, so scopes must end in reverse
// order.
thread_local const TCancelToken* CurrentToken = nullptr;

}  // namespace

const char* TDrawCancelled::what() const noexcept {
  return "Draw cancelled";
}

TCancelScope::TCancelScope(const TCancelToken& token) noexcept : Previous_(CurrentToken) {
  CurrentToken = &token;
}

TCancelScope::~TCancelScope() {
  // Restores rather than clears, so an enclosing scope's token stays current after an inner one
  // ends.
  CurrentToken = Previous_;
}

const TCancelToken* CurrentCancelToken() noexcept {
  return CurrentToken;
}

void ThrowIfCancelled() {
  if (CurrentToken != nullptr && CurrentToken->Cancelled()) throw TDrawCancelled();
}
