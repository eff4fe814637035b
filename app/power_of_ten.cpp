// Correctly rounded powers of ten by exact integer arithmetic: 10^k = 5^k * 2^k.
#include "app/power_of_ten.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// A natural number as 32-bit words, the least significant first.
using TWords = std::vector<uint32_t>;

TWords PowerOfFive(int n) {
  TWords words{1};
  while (n > 0) {
    // 5^13 is the largest power of five that fits a word.
    const int step = n < 13 ? n : 13;
    uint32_t factor = 1;
    for (int i = 0; i < step; ++i) factor *= 5;
    uint64_t carry = 0;
    for (uint32_t& word : words) {
      const uint64_t product = uint64_t{word} * factor + carry;
      word = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) words.push_back(static_cast<uint32_t>(carry));
    n -= step;
  }
  return words;
}

int BitLength(const TWords& words) {
  const uint32_t top = words.back();
  return static_cast<int>(words.size() - 1) * 32 + (32 - std::countl_zero(top));
}

bool Bit(const TWords& words, int i) {
  return ((words[static_cast<size_t>(i / 32)] >> (i % 32)) & 1) != 0;
}

// Whether any of the bits 0 ... count - 1 is set.
bool AnyBitBelow(const TWords& words, int count) {
  for (int i = 0; i < count; ++i) {
    if (Bit(words, i)) return true;
  }
  return false;
}

// significand * 2^exponent, with the significand rounded up by one when roundUp says so.
TExtended Compose(uint64_t significand, int exponent, bool roundUp) {
  if (roundUp && ++significand == 0) {
    // 2^64 - 1 rounded up: 2^63 with the exponent one higher.
    significand = uint64_t{1} << 63;
    ++exponent;
  }
  return std::ldexp(static_cast<TExtended>(significand), exponent);
}

// 5^k * 2^k: the top 64 bits of 5^k, rounded by the bits below them.
TExtended PositivePower(int k) {
  const TWords five = PowerOfFive(k);
  const int bits = BitLength(five);
  const int shift = bits > 64 ? bits - 64 : 0;
  uint64_t top = 0;
  for (int i = bits - 1; i >= shift; --i) top = top << 1 | static_cast<uint64_t>(Bit(five, i));
  const bool roundUp =
      shift > 0 && Bit(five, shift - 1) && ((top & 1) != 0 || AnyBitBelow(five, shift - 1));
  return Compose(top, shift + k, roundUp);
}

// Whether a >= b, both of the same word count.
bool NotBelow(const TWords& a, const TWords& b) {
  for (size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] > b[i];
  }
  return true;
}

void Subtract(TWords& a, const TWords& b) {
  int64_t borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const int64_t difference = int64_t{a[i]} - b[i] - borrow;
    a[i] = static_cast<uint32_t>(difference);
    borrow = difference < 0 ? 1 : 0;
  }
}

void Double(TWords& a) {
  uint32_t carry = 0;
  for (uint32_t& word : a) {
    const uint32_t next = word >> 31;
    word = word << 1 | carry;
    carry = next;
  }
}

// 10^-n = 2^(b + 63) / 5^n * 2^-(b + 63 + n), with b the bit length of 5^n: the quotient lies
// in [2^63, 2^64) and is formed one bit at a time, its remainder deciding the rounding. 5^n is
// odd, so the remainder is never exactly half of it.
TExtended NegativePower(int n) {
  TWords divisor = PowerOfFive(n);
  const int bits = BitLength(divisor);
  divisor.push_back(0);  // room for the doubled remainder
  TWords remainder(divisor.size(), 0);
  remainder[static_cast<size_t>((bits - 1) / 32)] = uint32_t{1} << ((bits - 1) % 32);
  uint64_t quotient = 0;
  for (int i = 63; i >= 0; --i) {
    Double(remainder);
    if (NotBelow(remainder, divisor)) {
      Subtract(remainder, divisor);
      quotient |= uint64_t{1} << i;
    }
  }
  Double(remainder);
  const bool roundUp = NotBelow(remainder, divisor);
  return Compose(quotient, -(bits + 63 + n), roundUp);
}

}  // namespace

TExtended NearestPowerOfTen(int k) {
  return k >= 0 ? PositivePower(k) : NegativePower(-k);
}
