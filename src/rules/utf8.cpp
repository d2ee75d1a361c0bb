// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/utf8.h"

#include <algorithm>

namespace tressette {

namespace {

// Splits UTF-8 text into the characters a reader sees. Bytes are decoded into code points, each
// code point gets a break class, and fineDelCarattere joins neighbours until their classes call
// for a boundary. A malformed byte counts as one character of length one, so a walk over damaged
// text still moves forward.
constexpr char32_t kPrimaSillabaHangul = 0xAC00, kUltimaSillabaHangul = 0xD7A3;
constexpr char32_t kFinaliHangul = 28;  // each leading-vowel pair, then 27 trailing consonants
constexpr char32_t kCarattereCR = '\r', kCarattereLF = '\n';
constexpr char32_t kPrimoStampabile = 0x20, kCancella = 0x7F, kPrimoNonAscii = 0x80;

bool continuazione(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

Rottura rottura(char32_t c) {
    // ASCII, most of every text: the C0 controls and DEL are controls, the rest break alike.
    if (c < kPrimoNonAscii)
        return c < kPrimoStampabile || c == kCancella ? Rottura::Controllo : Rottura::Altro;
    // Hangul syllables are computed, being absent from the table. Every block of 28 opens with the
    // syllable that has no trailing consonant: 0xAC00 gives remainder 0 and LV, 0xAC01 gives 1 and
    // LVT.
    if (c >= kPrimaSillabaHangul && c <= kUltimaSillabaHangul)
        return (c - kPrimaSillabaHangul) % kFinaliHangul == 0 ? Rottura::LV : Rottura::LVT;
    const std::span<const IntervalloRottura> t = tabellaRotture();
    // Finds the first range starting after c, so only the range before it can hold c. This relies
    // on the table's ascending order.
    const auto it = std::upper_bound(
        t.begin(), t.end(), c, [](char32_t v, const IntervalloRottura& r) { return v < r.primo; });
    if (it == t.begin()) return Rottura::Altro;
    const IntervalloRottura& r = *(it - 1);
    // c may lie in the gap after that range.
    return c <= r.ultimo ? r.tipo : Rottura::Altro;
}

// The index must lie inside the text, as the first byte is read unchecked.
PuntoDiCodice puntoDiCodice(std::string_view testo, size_t i) {
    const unsigned char b = static_cast<unsigned char>(testo[i]);
    if (b < 0x80) return {b, 1, true};
    size_t n = 0;
    char32_t c = 0, minimo = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2, c = b & 0x1F, minimo = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3, c = b & 0x0F, minimo = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4, c = b & 0x07, minimo = 0x10000;
    } else {
        return {};
    }
    // Must precede the loop, which reads n - 1 bytes past the first.
    if (i + n > testo.size()) return {};
    for (size_t k = 1; k < n; ++k) {
        const unsigned char x = static_cast<unsigned char>(testo[i + k]);
        if (!continuazione(x)) return {};
        // Each continuation byte adds six bits: C3 A8 starts with 3 and becomes 0xE8.
        c = (c << 6) | (x & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    return {c, n, true};
}

void aggiungoPuntoDiCodice(std::string& testo, char32_t c) {
    if (c < 0x80) {
        testo += static_cast<char>(c);
    } else if (c < 0x800) {
        testo += static_cast<char>(0xC0 | (c >> 6));
        testo += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        testo += static_cast<char>(0xE0 | (c >> 12));
        testo += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        testo += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        testo += static_cast<char>(0xF0 | (c >> 18));
        testo += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        testo += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        testo += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t fineDelCarattere(std::string_view testo, size_t i) {
    const PuntoDiCodice primo = puntoDiCodice(testo, i);
    size_t fine = i + primo.lunghezza;
    if (!primo.valido) return fine;
    Rottura prima = rottura(primo.valore);
    char32_t precedente = primo.valore;
    // An emoji followed by accents only, so far: a joiner after it joins the next emoji.
    bool emojiAperta = prima == Rottura::Pittogramma;
    bool zwjDopoEmoji = false;
    // Length of the current run of regional indicators. An odd count lets one more join, so four
    // in a row make two flags.
    int indicatori = prima == Rottura::Indicatore ? 1 : 0;
    while (fine < testo.size()) {
        const PuntoDiCodice pc = puntoDiCodice(testo, fine);
        if (!pc.valido) break;
        const Rottura dopo = rottura(pc.valore);
        bool unisci = false;
        // Tested before the other rules, so an accent after a line break stays separate; only CR
        // followed by LF joins.
        if (prima == Rottura::Controllo || dopo == Rottura::Controllo) {
            unisci = precedente == kCarattereCR && pc.valore == kCarattereLF;
        } else if (prima == Rottura::L) {
            unisci = dopo == Rottura::L || dopo == Rottura::V || dopo == Rottura::LV ||
                     dopo == Rottura::LVT || dopo == Rottura::Estende || dopo == Rottura::Zwj ||
                     dopo == Rottura::Spaziatore;
        } else if ((prima == Rottura::LV || prima == Rottura::V) &&
                   (dopo == Rottura::V || dopo == Rottura::T)) {
            unisci = true;
        } else if ((prima == Rottura::LVT || prima == Rottura::T) && dopo == Rottura::T) {
            unisci = true;
        } else if (dopo == Rottura::Estende || dopo == Rottura::Zwj ||
                   dopo == Rottura::Spaziatore || prima == Rottura::Prepone) {
            unisci = true;
        } else if (prima == Rottura::Zwj && dopo == Rottura::Pittogramma) {
            unisci = zwjDopoEmoji;
        } else if (prima == Rottura::Indicatore && dopo == Rottura::Indicatore) {
            unisci = indicatori % 2 == 1;
        }
        if (!unisci) break;
        // Uses emojiAperta as it stood before this code point. Updating that flag first would
        // clear it at the joiner, and joined emoji would split.
        zwjDopoEmoji = dopo == Rottura::Zwj && emojiAperta;
        emojiAperta = dopo == Rottura::Pittogramma || (emojiAperta && dopo == Rottura::Estende);
        indicatori = dopo == Rottura::Indicatore ? indicatori + 1 : 0;
        prima = dopo;
        precedente = pc.valore;
        fine += pc.lunghezza;
    }
    return fine;
}

// Copies each piece, so the result does not depend on the text viewed staying alive.
std::vector<std::string> caratteri(std::string_view testo) {
    std::vector<std::string> out;
    perCarattere(testo, [&](std::string_view c) { out.emplace_back(c); });
    return out;
}

}  // namespace tressette
