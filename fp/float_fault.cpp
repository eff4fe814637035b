// The texts of the floating-point faults.
#include "fp/float_fault.h"

const char* TFloatFault::what() const noexcept {
  switch (Kind_) {
    case TFloatFaultKind::DivisionByZero: return "Floating point division by zero";
    case TFloatFaultKind::Overflow: return "Floating point overflow";
    case TFloatFaultKind::InvalidOperation: return "Invalid floating point operation";
  }
  // Reached only when Kind_ holds none of the three enumerators, which a cast can produce; such a
  // kind reads as an invalid operation.
  return "Invalid floating point operation";
}

void RaiseFloatFault(TFloatFaultKind kind) {
  throw TFloatFault(kind);
}
