// The exponential and the logarithm. For now both take the slow path.
#include "fp/elementary.h"
#include "fp/elementary_slow.h"

TExtended ExpExtended(TExtended x) {
  return NElementarySlow::Exp(x);
}
TExtended LnExtended(double x) {
  return NElementarySlow::Ln(x);
}
