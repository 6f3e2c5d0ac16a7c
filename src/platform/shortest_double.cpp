// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The shortest digits by exact arithmetic on whole numbers, after Steele and
// White's free-format printing as Burger and Dybvig give it: with the value
// and the halfway points to its two neighbours as fractions r/s, (r - m-)/s
// and (r + m+)/s, digits are taken from r/s one by one until the digits so
// far, or those with the last one raised, lie strictly inside the halfway
// points (or on one, when the value's significand is even and so a text
// there reads back to it); where both do, the nearer is kept, or the even
// one when the value lies halfway. The fractions
// live in numbers of up to 1280 bits, which hold every double's.
#include "platform/shortest_double.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace {

// A whole number below 2^1280 in 32-bit limbs, the lowest first. Only the
// limbs in use are set, and copied: most numbers need two or three.
class Whole {
 public:
  explicit Whole(std::uint64_t value = 0) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = 2;
    trim();
  }
  Whole(const Whole& other) : size_(other.size_) {
    std::memcpy(limbs_, other.limbs_, sizeof limbs_[0] * static_cast<std::size_t>(size_));
  }
  Whole& operator=(const Whole& other) {
    size_ = other.size_;
    std::memcpy(limbs_, other.limbs_, sizeof limbs_[0] * static_cast<std::size_t>(size_));
    return *this;
  }

  bool isZero() const { return size_ == 0; }
  int size() const { return size_; }

  void shiftLeft(int bits) {
    const int whole = bits / 32;
    const int part = bits % 32;
    if (size_ == 0) return;
    limbs_[size_ + whole] = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      const std::uint64_t moved = static_cast<std::uint64_t>(limbs_[i]) << part;
      limbs_[i + whole + 1] |= static_cast<std::uint32_t>(moved >> 32);
      limbs_[i + whole] = static_cast<std::uint32_t>(moved);
    }
    for (int i = 0; i < whole; ++i) limbs_[i] = 0;
    size_ += whole + 1;
    trim();
  }

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      carry += static_cast<std::uint64_t>(limbs_[i]) * factor;
      limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }

  void multiplyByPowerOfFive(int exponent) {
    for (; exponent >= 13; exponent -= 13) multiply(1220703125u);  // 5^13
    static constexpr std::uint32_t small[] = {
        1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125, 9765625, 48828125, 244140625};
    multiply(small[exponent]);
  }

  void add(const Whole& other) {
    std::uint64_t carry = 0;
    const int size = size_ > other.size_ ? size_ : other.size_;
    for (int i = 0; i < size; ++i) {
      carry += static_cast<std::uint64_t>(i < size_ ? limbs_[i] : 0) +
               (i < other.size_ ? other.limbs_[i] : 0);
      limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    size_ = size;
    if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }

  // REQUIRES: other <= *this.
  void subtract(const Whole& other) {
    std::uint64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t taken = (i < other.size_ ? other.limbs_[i] : 0) + borrow;
      borrow = limbs_[i] < taken ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>((borrow << 32) + limbs_[i] - taken);
    }
    trim();
  }

  // this -= factor * other. REQUIRES: factor * other <= *this.
  void subtractMultiple(const Whole& other, std::uint32_t factor) {
    std::uint64_t carry = 0;
    std::uint64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
      carry += i < other.size_ ? static_cast<std::uint64_t>(other.limbs_[i]) * factor : 0;
      const std::uint64_t taken = (carry & 0xffffffffu) + borrow;
      carry >>= 32;
      borrow = limbs_[i] < taken ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>((borrow << 32) + limbs_[i] - taken);
    }
    trim();
  }

  // The value over 2^(32 (size - 2)), nearly: its limbs from size down to
  // size - 2, which give it to within one part in 2^32 when the number's own
  // size is `size` or one more.
  double leading(int size) const {
    double value = 0;
    for (int i = size; i >= size - 2; --i) {
      value = value * 4294967296.0 + (i >= 0 && i < size_ ? limbs_[i] : 0);
    }
    return value;
  }

  // Divides by `divisor` and returns the remainder.
  std::uint32_t divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      remainder = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(remainder / divisor);
      remainder %= divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
  }

  // Negative, zero or positive as a is below, equal to or above b.
  friend int compare(const Whole& a, const Whole& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  void trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  std::uint32_t limbs_[41];  // one above the 40 in use, for a carry
  int size_ = 0;
};

// A finite positive double as significand * 2^exponent. The gap below it is
// half the gap above where the significand is a power of two above the
// smallest normal one.
struct BinaryValue {
  std::uint64_t significand;
  int exponent;
  bool narrowBelow;
};

BinaryValue binaryValueOf(std::uint64_t bits) {
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074, false};
  return {fraction | (std::uint64_t{1} << 52), biased - 1075, fraction == 0 && biased > 1};
}

// The value and its halfway points as r/s, (r - below)/s and (r + above)/s,
// where above is below, or twice below where the gap below is narrower.
struct Fractions {
  Whole r;
  Whole s;
  Whole below;
  bool narrow = false;
};

// r + above compared with s.
int compareHigh(const Fractions& f) {
  Whole high = f.r;
  high.add(f.below);
  if (f.narrow) high.add(f.below);
  return compare(high, f.s);
}

// The fractions of value / 10^k, doubled (quadrupled where the gap below is
// narrower) so that the halfway points are whole numbers, and divided by the
// power of two they all share. With 10^k = 5^k 2^k, that keeps the numbers of
// the largest and the smallest doubles about half as long.
Fractions fractionsFor(const BinaryValue& value, int k) {
  const int factor = value.narrowBelow ? 2 : 1;
  const int up = value.exponent > 0 ? value.exponent : 0;     // a power of two of the value
  const int down = value.exponent < 0 ? -value.exponent : 0;  // one of its denominator
  const int scaledUp = up + (k < 0 ? -k : 0);
  // The powers of two of r, s and below; below's is at most r's.
  const int sTwos = factor + down + (k > 0 ? k : 0);
  const int common = scaledUp < sTwos ? scaledUp : sTwos;
  Fractions f{Whole(value.significand), Whole(1), Whole(1), value.narrowBelow};
  if (k < 0) {
    f.r.multiplyByPowerOfFive(-k);
    f.below.multiplyByPowerOfFive(-k);
  } else {
    f.s.multiplyByPowerOfFive(k);
  }
  f.r.shiftLeft(factor + scaledUp - common);
  f.s.shiftLeft(sTwos - common);
  f.below.shiftLeft(scaledUp - common);
  return f;
}

// The digits of a value 0.d1 d2 ... dn * 10^exponent.
struct Decimal {
  char digits[20];
  int count = 0;
  int exponent = 0;
};

// The fractions of value / 10^k for the k where the upper halfway point first
// lies below 10^k (or on it, when it is excluded); returns k.
int scaleToDecimal(const BinaryValue& value, Fractions& f, bool inclusive) {
  // log10 of the value lies in [e, e + 0.302) for this e: k is its ceiling
  // or one more.
  const int bits = 64 - std::countl_zero(value.significand);
  constexpr double log10of2 = 0.30102999566398114;
  int k = static_cast<int>(std::ceil((value.exponent + bits - 1) * log10of2 - 1e-10));
  f = fractionsFor(value, k);
  const int high = compareHigh(f);
  if (inclusive ? high >= 0 : high > 0) {
    f.s.multiply(10);
    ++k;
  }
  return k;
}

// The next digit of r/s, with r left as the remainder: r < s before, so the
// digit is below 10. The leading limbs' quotient, lowered by far more than
// its error, gives it or one less.
int nextDigit(Fractions& f) {
  f.r.multiply(10);
  f.below.multiply(10);
  const double ratio = f.r.leading(f.s.size()) / f.s.leading(f.s.size());
  int digit = ratio > 1 ? static_cast<int>(ratio - 1e-6) : 0;
  if (digit > 0) f.r.subtractMultiple(f.s, static_cast<std::uint32_t>(digit));
  while (compare(f.r, f.s) >= 0) {
    f.r.subtract(f.s);
    ++digit;
  }
  return digit;
}

Decimal shortestDecimal(const BinaryValue& value) {
  const bool inclusive = (value.significand & 1) == 0;
  Fractions f;
  Decimal decimal;
  decimal.exponent = scaleToDecimal(value, f, inclusive);
  for (;;) {
    const int digit = nextDigit(f);
    const int low = compare(f.r, f.below);
    const int high = compareHigh(f);
    const bool lowEnough = inclusive ? low <= 0 : low < 0;
    const bool highEnough = inclusive ? high >= 0 : high > 0;
    if (!lowEnough && !highEnough) {
      decimal.digits[decimal.count++] = static_cast<char>('0' + digit);
      continue;
    }
    bool raise = highEnough;
    if (lowEnough && highEnough) {
      Whole twice = f.r;
      twice.shiftLeft(1);
      // Halfway between the two, the even digit: the library's round to
      // nearest.
      const int side = compare(twice, f.s);
      raise = side > 0 || (side == 0 && digit % 2 != 0);
    }
    decimal.digits[decimal.count++] = static_cast<char>('0' + digit + (raise ? 1 : 0));
    return decimal;
  }
}

// The decimal digits of a whole-valued double, the highest first; returns
// their count.
int wholeDigits(const BinaryValue& value, char* digits) {
  Whole whole(value.exponent >= 0 ? value.significand : value.significand >> -value.exponent);
  if (value.exponent > 0) whole.shiftLeft(value.exponent);
  char reversed[320];
  int count = 0;
  while (!whole.isZero()) reversed[count++] = static_cast<char>('0' + whole.divide(10));
  for (int i = 0; i < count; ++i) digits[i] = reversed[count - 1 - i];
  return count;
}

struct Text {
  char characters[340];
  int length = 0;

  void put(char c) { characters[length++] = c; }
  void put(const char* from, int count) {
    std::memcpy(characters + length, from, static_cast<std::size_t>(count));
    length += count;
  }
};

void putScientific(const Decimal& decimal, Text& text) {
  text.put(decimal.digits[0]);
  if (decimal.count > 1) {
    text.put('.');
    text.put(decimal.digits + 1, decimal.count - 1);
  }
  const int exponent = decimal.exponent - 1;
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text.put('e');
  text.put(exponent < 0 ? '-' : '+');
  if (magnitude >= 100) text.put(static_cast<char>('0' + magnitude / 100));
  text.put(static_cast<char>('0' + magnitude / 10 % 10));
  text.put(static_cast<char>('0' + magnitude % 10));
}

void putPlain(const BinaryValue& value, const Decimal& decimal, Text& text) {
  const int point = decimal.exponent;
  if (point <= 0) {
    text.put("0.", 2);
    for (int i = 0; i < -point; ++i) text.put('0');
    text.put(decimal.digits, decimal.count);
  } else if (point < decimal.count) {
    text.put(decimal.digits, point);
    text.put('.');
    text.put(decimal.digits + point, decimal.count - point);
  } else {
    // A whole number: every digit of the value, the closest text of that length.
    text.length += wholeDigits(value, text.characters + text.length);
  }
}

// The lengths of the two notations' texts, without the sign.
int scientificLength(const Decimal& decimal) {
  const int exponent = decimal.exponent - 1;
  const bool threeDigits = exponent >= 100 || exponent <= -100;
  return decimal.count + (decimal.count > 1 ? 1 : 0) + (threeDigits ? 5 : 4);
}

int plainLength(const Decimal& decimal) {
  if (decimal.exponent <= 0) return decimal.count + 2 - decimal.exponent;
  if (decimal.exponent < decimal.count) return decimal.count + 1;
  return decimal.exponent;
}

void putNumber(std::uint64_t magnitudeBits, Text& text) {
  if (magnitudeBits == 0) {
    text.put('0');
  } else if ((magnitudeBits >> 52) == 0x7ff) {
    text.put((magnitudeBits & ((std::uint64_t{1} << 52) - 1)) == 0 ? "inf" : "nan", 3);
  } else {
    const BinaryValue value = binaryValueOf(magnitudeBits);
    const Decimal decimal = shortestDecimal(value);
    if (scientificLength(decimal) < plainLength(decimal)) {
      putScientific(decimal, text);
    } else {
      putPlain(value, decimal, text);
    }
  }
}

}  // namespace

std::to_chars_result shortestDoubleText(char* first, char* last, double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  Text text;
  if ((bits >> 63) != 0) text.put('-');
  putNumber(bits & ~(std::uint64_t{1} << 63), text);
  if (text.length > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text.characters, static_cast<std::size_t>(text.length));
  return {first + text.length, std::errc{}};
}
