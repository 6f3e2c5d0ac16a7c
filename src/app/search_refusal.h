// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The refusal of a search that did not meet its wish: the run ends with the
// usage text and the message of its measure and of how the search ended.
#pragma once

#include "geometry/cone_wish.h"
#include "geometry/search/seek_shape.h"

// Ends the run through reportError unless `end` is SeekEnd::wishMet: with
// "... value cannot be reached" for a wish the search could not meet, with
// "... value needs too long a search" for one it gave up on; "theta angle"
// when /T was given, else "hypercone length". Returns when the wish was met.
void refuseUnmetSearch(SeekEnd end, const ConeWish& wish);
