// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// One stretch of a climb's raises judged one by one: the work of a scan's
// chunk, which gives up once an earlier decisive raise is known.
#pragma once

#include <atomic>
#include <cstdint>

#include "geometry/search/raise_scan.h"
#include "geometry/search/seek_measure.h"

// How often a chunk looks whether an earlier decisive raise was found: at
// every raise whose number is a multiple of it.
inline constexpr std::uint64_t lookEvery = 1 << 12;

// Judges the raises `first` to `last` (counted from the start of the climb),
// given `bValue`, B after first - 1 raises, as scanRaises judges each raise.
// Stops early, finding nothing, once `decided` (when given) holds a decisive
// raise before the one at hand; `judged` counts the raises it judged.
RaiseScan judgeRaises(const SeekMeasure& measure, double bValue, double step, std::uint64_t first,
                      std::uint64_t last, const std::atomic<std::uint64_t>* decided);
