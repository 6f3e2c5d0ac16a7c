// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The quadric body: the row of squared terms with each coefficient in exactly
// the decimals it needs, then two zero rows that repeat its digit layout so
// that every "0." stands under the last integer digit and the point above it,
// then the constant. Where small coefficients would lose their digits, all
// four numbers are those of the equation multiplied by a power of ten.
#include "output/quadric_body.h"

#include <string>

#include "output/coefficient_text.h"

namespace {

// The number of characters an empty fraction takes: it is written as one "0".
std::size_t shownFractionWidth(const CoefficientText& text) {
  return text.fractionDigits.empty() ? 1 : text.fractionDigits.size();
}

// The fraction digits as written in the first row.
const char* shownFraction(const CoefficientText& text) {
  return text.fractionDigits.empty() ? "0" : text.fractionDigits.c_str();
}

// The text after a vector component that is not the last, and after a row.
struct RowPunctuation {
  const char* afterComponent;
  const char* rowEnd;
};

// One zero row (mixed terms or linear terms), aligned on the first row.
void writeZeroRow(std::FILE* out, const char* nestingIndent, const CoefficientText& x,
                  const CoefficientText& y, const CoefficientText& z,
                  const RowPunctuation& punctuation) {
  std::fputs(nestingIndent, out);
  std::fputs("         <", out);
  std::fputs(std::string(x.integerDigits.size() - 1, ' ').c_str(), out);
  std::fputs("0.", out);
  std::fputs(std::string(shownFractionWidth(x), '0').c_str(), out);
  std::fputs(punctuation.afterComponent, out);
  std::fputs(std::string(y.integerDigits.size(), ' ').c_str(), out);
  std::fputs(" 0.", out);
  std::fputs(std::string(shownFractionWidth(y), '0').c_str(), out);
  std::fputs(punctuation.afterComponent, out);
  std::fputs(std::string(z.integerDigits.size(), ' ').c_str(), out);
  std::fputs("0.", out);
  std::fputs(std::string(shownFractionWidth(z), '0').c_str(), out);
  std::fputs(punctuation.rowEnd, out);
}

// The three vector rows of a quadric whose squared terms have the texts `x`,
// `y` (written with a minus) and `z`, each row after `nestingIndent`.
void writeQuadricRows(std::FILE* out, const char* nestingIndent, const CoefficientText& x,
                      const CoefficientText& y, const CoefficientText& z, bool withCommas) {
  const RowPunctuation punctuation =
      withCommas ? RowPunctuation{",", ">,\n"} : RowPunctuation{"", ">\n"};
  std::fputs(nestingIndent, out);
  std::fprintf(out, "         <%s.", x.integerDigits.c_str());
  std::fprintf(out, "%s%s ", shownFraction(x), punctuation.afterComponent);
  std::fprintf(out, "-%s.", y.integerDigits.c_str());
  std::fprintf(out, "%s%s ", shownFraction(y), punctuation.afterComponent);
  std::fprintf(out, "%s.", z.integerDigits.c_str());
  std::fprintf(out, "%s%s", shownFraction(z), punctuation.rowEnd);

  writeZeroRow(out, nestingIndent, x, y, z, punctuation);
  writeZeroRow(out, nestingIndent, x, y, z, punctuation);
}

// The rows after `rowIndent`, the constant after `constantIndent`.
void writeBody(std::FILE* out, const char* rowIndent, const char* constantIndent,
               const ScaledQuadric& quadric, bool withCommas) {
  const CoefficientText x = squaredXZText(quadric);
  writeQuadricRows(out, rowIndent, x, squaredYText(quadric), x, withCommas);
  // The equation's -c is written: negative for the piece's surface, and for
  // an inner surface whose u is positive.
  const CoefficientText constant = constantText(quadric);
  std::fprintf(out, "%s            %s%s.%s\n", constantIndent, quadric.constant > 0 ? "-" : "",
               constant.integerDigits.c_str(), shownFraction(constant));
}

}  // namespace

void writeQuadricBody(std::FILE* out, bool useClippedBy, const ScaledQuadric& quadric,
                      bool withCommas) {
  // In the intersection layout the quadric stands one level deeper; the
  // constant never takes the nesting indent.
  writeBody(out, useClippedBy ? "" : "   ", "", quadric, withCommas);
}

void writeNestedQuadricBody(std::FILE* out, const ScaledQuadric& quadric, bool withCommas) {
  writeBody(out, "      ", "   ", quadric, withCommas);
}
