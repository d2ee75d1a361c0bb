// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/utf8.h"

#include <gtest/gtest.h>

namespace tressette {
namespace {

// How a code point breaks, read from the table alone.
Rottura dallaTabella(char32_t c) {
    for (const IntervalloRottura& r : tabellaRotture())
        if (c >= r.primo && c <= r.ultimo) return r.tipo;
    return Rottura::Altro;
}

// The quick answer for ASCII is the table's.
TEST(Rottura, LAsciiComeNellaTabella) {
    for (char32_t c = 0; c < 0x80; ++c) EXPECT_EQ(rottura(c), dallaTabella(c)) << int(c);
    EXPECT_EQ(rottura(0xAD), dallaTabella(0xAD));  // the soft hyphen, just past ASCII
}

}  // namespace
}  // namespace tressette
