// The three floating-point faults that end a Draw, carried as one exception type.
#pragma once

#include <exception>

enum class TFloatFaultKind { DivisionByZero, Overflow, InvalidOperation };

// Thrown where a division by zero, an overflow or an invalid operation happens; caught only by
// the handler or command that reports it. what() is the text the user sees.
class TFloatFault final : public std::exception {
 public:
  explicit TFloatFault(TFloatFaultKind kind) noexcept : Kind_(kind) {}
  TFloatFaultKind Kind() const noexcept { return Kind_; }
  // "Floating point division by zero", "Floating point overflow" or
  // "Invalid floating point operation".
  const char* what() const noexcept override;

 private:
  TFloatFaultKind Kind_;
};

// Throws TFloatFault of the given kind. Kept out of line so that the checks stay small.
[[noreturn]] void RaiseFloatFault(TFloatFaultKind kind);
