// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The four refusals of a search, each with its own message format.
#include "app/search_refusal.h"

#include "app/run_error.h"

void refuseUnmetSearch(SeekEnd end, const ConeWish& wish) {
  if (end == SeekEnd::wishMet) return;
  if (end == SeekEnd::tooLong) {
    if (wish.thetaGiven) reportError("%s theta angle value needs too long a search\n", errorPrefix);
    reportError("%s hypercone length value needs too long a search\n", errorPrefix);
  }
  if (wish.thetaGiven) reportError("%s theta angle value cannot be reached\n", errorPrefix);
  reportError("%s hypercone length value cannot be reached\n", errorPrefix);
}
