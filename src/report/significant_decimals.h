// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The decimals a small figure is written with in fixed notation, so that its
// text keeps its significant digits however small it is.
#pragma once

// The least number of decimals, 15 or more, with which `value` shows at
// least 12 significant digits: 15 from about 1e-4 up, one more for each
// power of ten below. 15 for zero and for a value that is not finite.
int significantDecimals(double value);
