// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// How closely a number's fixed-point text carries the double it was written
// from: the error of its text with 15 decimals, what a reader that rounds
// correctly gets back from that text, and the decimals that give every such
// reader the double itself.
#pragma once

// The distance from `value` to its text with 15 decimals ("%.15lf"), to
// within about 1e-19; zero for a whole number or one that 15 decimals hold.
double fifteenDecimalError(double value);

// A bound on how far the double a correctly rounding reader makes of the
// 15-decimal text of `value` lies from `value`. It is zero only when the text
// lies within a quarter of a unit in the last place of `value`, where the
// reader gets `value` itself back whatever the gaps around it; a text a
// little farther off (0.1's, at 0.4 of a unit) may still read back exactly,
// but is counted as the text's error plus one unit.
double fifteenDecimalReadError(double value);

// The power of ten of the first significant digit of `value` rounded to
// `significantDigits` digits (-16 for 1e-16, 2 for 123.4); 0 for zero.
int decimalExponent(double value, int significantDigits);

// The decimals of a fixed-point text of `value` that show 17 significant
// digits, from which every correctly rounding reader gets `value` back; at
// least 15.
int roundTripDecimals(double value);

// 15 when the 15-decimal text of `value` is read back within `allowed` of it,
// otherwise roundTripDecimals(value).
int decimalsWithin(double value, double allowed);
