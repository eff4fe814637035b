// The sine, the cosine and the arc tangent. For now all three take the slow path.
#include "fp/elementary.h"
#include "fp/elementary_slow.h"

TExtended SinExtended(double x) {
  return NElementarySlow::Sin(x);
}
TExtended CosExtended(double x) {
  return NElementarySlow::Cos(x);
}
TExtended ArcTanExtended(TExtended x) {
  return NElementarySlow::ArcTan(x);
}
