// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a deal is worth to a pair, as every search and the review count it: its whole points (its
// thirds with the fraction dropped, plus the last trick's point) worth kWholePointWeight each,
// plus its thirds as the tie-break. The thirds never outweigh a whole point, and over a whole
// deal the two pairs' results add up to kDealValue.

#include "ai/card_bits.h"

namespace tressette::ai {

constexpr int kWholePointWeight = 20;
constexpr int kDealPoints = 11;
constexpr int kDealValue = kWholePointWeight * kDealPoints + kDealThirds;

// A pair's result for its thirds at the end of the deal and whether it took the last trick.
constexpr int dealValue(int thirds, bool lastTrick) {
    return kWholePointWeight * (thirds / kThirdsPerPoint + (lastTrick ? 1 : 0)) + thirds;
}
// A result splits back into whole points and thirds: with w whole points the thirds lie in
// 3w - 3 .. 3w + 2, so the results of w whole points lie in 23w - 3 .. 23w + 2.
constexpr int kValuePerWholePoint = kWholePointWeight + kThirdsPerPoint;
constexpr int wholePoints(int value) {
    return (value + kThirdsPerPoint) / kValuePerWholePoint;
}
constexpr int thirdsOfValue(int value) {
    return value - kWholePointWeight * wholePoints(value);
}
// The smallest result with `whole` whole points.
constexpr int smallestWithPoints(int whole) {
    return kValuePerWholePoint * whole - kThirdsPerPoint;
}
// The largest result with `whole` whole points.
constexpr int largestWithPoints(int whole) {
    return kValuePerWholePoint * whole + kThirdsPerPoint - 1;
}

}  // namespace tressette::ai
