// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Label numbers and XML text for the side view.
#include "picture/picture_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* replacementCharacter = "\xEF\xBF\xBD";
constexpr const char* typographicMinus = "\xE2\x88\x92";

// The length of the well-formed UTF-8 sequence at text[i] that encodes a
// character XML 1.0 allows, or 0 when there is none.
std::size_t xmlCharacterLength(const std::string& text, std::size_t i) {
  // Where char is signed, a byte such as 0xC2 would be negative and fail every range test below,
  // hence the cast.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return (lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r') ? 1 : 0;
  std::size_t length = 0;
  unsigned long code = 0;
  // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards only codes beyond U+10FFFF, so
  // they fall through to the refusal.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // Tested before the loop so that a sequence cut off by the end of the text is not read past it.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates, the two non-characters XML excludes and
  // anything beyond U+10FFFF are refused.
  const unsigned long smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  // For example, E0 80 AF decodes to 0x2F, below the 0x800 a three-byte form must reach.
  if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF ||
      code > 0x10FFFF) {
    return 0;
  }
  return length;
}

std::string superscriptDigits(int exponent) {
  static const char* const digits[] = {
      "\xE2\x81\xB0", "\xC2\xB9",     "\xC2\xB2",     "\xC2\xB3",     "\xE2\x81\xB4",
      "\xE2\x81\xB5", "\xE2\x81\xB6", "\xE2\x81\xB7", "\xE2\x81\xB8", "\xE2\x81\xB9"};
  std::string text = exponent < 0 ? "\xE2\x81\xBB" : "";
  const std::string plain = std::to_string(std::abs(exponent));
  for (char c : plain) text += digits[c - '0'];
  return text;
}

// Drops the zeros after the last significant decimal, and the point with them.
void trimZeros(std::string& text) {
  // Without a point the zeros belong to the integer: "1200" would shrink to "12".
  if (text.find('.') == std::string::npos) return;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
}

}  // namespace

// Each refused byte gets its own replacement and the scan resumes at the next byte, so a
// three-byte character that has lost its last byte yields two replacements.
std::string xmlEscaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = xmlCharacterLength(text, i);
    if (length == 0) {
      out += replacementCharacter;
      ++i;
      continue;
    }
    switch (text[i]) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out.append(text, i, length);
    }
    i += length;
  }
  return out;
}

std::string pictureNumber(double value, int significant) {
  if (value == 0 || !std::isfinite(value)) return "0";
  const double magnitude = std::fabs(value);
  std::string digits;
  char buffer[64];
  if (magnitude >= 1e-4 && magnitude < 1e6) {
    const int integerDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    // At 4 significant digits, 12.5 has 2 integer digits and gets 2 decimals: "12.50", trimmed to
    // "12.5". For 0.00123 the integer digit count is -2, which gives 6 decimals. Integer digits
    // are never rounded away, so 123456 stays whole.
    const int decimals = integerDigits >= significant ? 0 : significant - integerDigits;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
    digits = buffer;
    trimZeros(digits);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);
    const std::string scientific = buffer;
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    trimZeros(mantissa);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    // A mantissa of exactly 1 is left out, so 1e7 reads as 10 with a raised 7.
    digits = (mantissa == "1" ? std::string() : mantissa + "\xC3\x97") + "10" +
             superscriptDigits(exponent);
  }
  return (value < 0 ? typographicMinus : "") + digits;
}

void appendFormat(std::string& out, const char* format, ...) {
  char buffer[512];
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  if (length < 0) return;
  // The length excludes the terminating zero: 511 characters still fit the buffer, 512 take the
  // second pass.
  if (static_cast<std::size_t>(length) < sizeof buffer) {
    out.append(buffer, static_cast<std::size_t>(length));
    return;
  }
  std::string large(static_cast<std::size_t>(length) + 1, '\0');
  // The first vsnprintf used up the argument list, so it has to be started afresh.
  va_start(arguments, format);
  std::vsnprintf(large.data(), large.size(), format, arguments);
  va_end(arguments);
  out.append(large, 0, static_cast<std::size_t>(length));
}

std::string pictureAngle(double degrees) {
  // A tangent angle comes close to 90 degrees without reaching it; it gets
  // the digits that keep it from reading 90.
  int significant = 4;
  char rounded[64];
  for (; significant < 15; ++significant) {
    std::snprintf(rounded, sizeof rounded, "%.*g", significant, degrees);
    // 89.9996 reads back as 90 at 4 and 5 digits and stops at 6. An angle of 90 or more keeps 4
    // digits, as no further digit could bring it below.
    if (degrees >= 90 || std::strtod(rounded, nullptr) < 90) break;
  }
  return pictureNumber(degrees, significant) + "\xC2\xB0";
}
