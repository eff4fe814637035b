// strtod bound to the "C" locale.
#include "formula/c_locale_number.h"

#include <locale.h>
#include <stdlib.h>

double StrtodCLocale(const char* text, char** end) {
  // Created once and kept for the whole run; the "C" locale always exists.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(text, end, cLocale);
}
