// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts are UTF-8. A text's characters are what a reader takes for one letter: a letter with its
// accents, an emoji with its skin tone, a family of emoji joined into one, a flag (Unicode's
// extended grapheme clusters). A byte that does not belong to a well-formed UTF-8 sequence is a
// character of its own.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tressette {

// What a code point does at the edge of a character.
enum class Rottura : uint8_t {
    Altro,        // a letter, a digit, a sign...: starts a character
    Controllo,    // a line break, a tab, a control: a character alone
    Estende,      // an accent, a variation selector, a skin tone: belongs to the one before
    Zwj,          // the zero-width joiner: belongs to the one before and joins the next emoji
    Indicatore,   // a regional indicator: two of them make a flag
    Prepone,      // belongs to the character after it
    Spaziatore,   // a spacing vowel sign: belongs to the one before
    L,            // Hangul leading consonant
    V,            // Hangul vowel
    T,            // Hangul trailing consonant
    LV,           // Hangul syllable without a trailing consonant
    LVT,          // Hangul syllable with one
    Pittogramma,  // an emoji (or a pictograph that may become one)
};

struct IntervalloRottura {
    char32_t primo, ultimo;
    Rottura tipo;
};
// The code points of every kind but Altro and the Hangul syllables, in ascending order.
std::span<const IntervalloRottura> tabellaRotture();

Rottura rottura(char32_t c);

// The code point that starts at byte i of a text, and its length in bytes; a byte that starts
// no well-formed sequence (cut short, overlong, a surrogate, beyond U+10FFFF) is not valid and
// one byte long.
struct PuntoDiCodice {
    char32_t valore = 0;
    size_t lunghezza = 1;
    bool valido = false;
};
PuntoDiCodice puntoDiCodice(std::string_view testo, size_t i);

// Adds a code point to a text, in UTF-8.
void aggiungoPuntoDiCodice(std::string& testo, char32_t c);

// The byte after the character that starts at byte i.
size_t fineDelCarattere(std::string_view testo, size_t i);

// Calls fai with each character of a text, as its UTF-8 bytes.
template <typename Fai>
void perCarattere(std::string_view testo, Fai&& fai) {
    for (size_t i = 0; i < testo.size();) {
        const size_t fine = fineDelCarattere(testo, i);
        fai(testo.substr(i, fine - i));
        i = fine;
    }
}

// The characters of a text, each as its UTF-8 bytes.
std::vector<std::string> caratteri(std::string_view testo);

}  // namespace tressette
