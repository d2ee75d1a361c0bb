// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of card codes 1..40, one bit a card: the cards a seat may play, the cards of a hand.

#include <bit>
#include <cstdint>

#include "rules/card.h"

namespace tressette {

class InsiemeCarte {
  public:
    constexpr InsiemeCarte() = default;

    constexpr void aggiungi(uint8_t carta) { bit_ |= bitDi(carta); }
    constexpr void togli(uint8_t carta) { bit_ &= ~bitDi(carta); }
    constexpr bool contiene(uint8_t carta) const {
        return carta >= 1 && carta <= kCarte && (bit_ & bitDi(carta)) != 0;
    }
    constexpr int quante() const { return std::popcount(bit_); }
    constexpr bool vuoto() const { return bit_ == 0; }
    // The lowest card code of the set, 0 when it is empty.
    constexpr uint8_t prima() const {
        return bit_ == 0 ? 0 : static_cast<uint8_t>(std::countr_zero(bit_));
    }
    constexpr uint64_t bit() const { return bit_; }

    // The cards in increasing code.
    template <typename Azione>
    constexpr void perOgni(Azione azione) const {
        for (uint64_t b = bit_; b != 0; b &= b - 1)
            azione(static_cast<uint8_t>(std::countr_zero(b)));
    }

    friend constexpr bool operator==(InsiemeCarte, InsiemeCarte) = default;

  private:
    static constexpr uint64_t bitDi(uint8_t carta) { return uint64_t{1} << carta; }
    uint64_t bit_ = 0;  // bit c for card c; bit 0 never set
};

}  // namespace tressette
