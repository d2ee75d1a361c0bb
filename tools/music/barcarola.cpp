// SPDX-License-Identifier: GPL-3.0-or-later
// Barcarola in D major: a boat song rocking in a slow 6/8, with a darker middle strain in
// B minor and a close on the minor subdominant.
#include "pieces.h"

namespace tressette::tools {
namespace {

// Supplies the boat song as data: strains of melody and matching chords in text, put in order with
// their instruments by the function at the end. Strains return with a different lead or accordion
// part instead of being written out again. Each melody must have as many bars as its chords, or
// arranging the piece throws.
constexpr double kDottedQuartersPerMinute = 58;

constexpr std::string_view kStrofa =
    "F#5q. A5q F#5e | E5q G5e E5q C#5e | D5q F#5e A5q D6e | C#6q B5e A5q G5e | "
    "B5q. A5q G5e | F#5q G5e A5q F#5e | E5q F#5e G#5q B5e | A5h. |";
constexpr std::string_view kStrofaChords = "D | A7 | D | A7 | G | D | E7 | A7 |";

constexpr std::string_view kRisposta =
    "F#5q. A5q F#5e | E5q G5e E5q C#5e | D5q F#5e A5q D6e | D6q C#6e B5q A5e | "
    "G5q B5e D6q B5e | A5q. F#5q D5e | G5q. E5q C#5e | D5h. |";
constexpr std::string_view kRispostaChords = "D | A7 | D | Bm | G | D | A7 | D |";

constexpr std::string_view kMinore =
    "F#5q. B5q C#6e | D6q C#6e A#5q. | B5q. F#5q. | D5q F#5e B5q. | "
    "G5q. B5q G5e | F#5q E5e D5q F#5e | E5q G#5e B5q D6e | C#6q B5e A5q G5e |";
// The closing A7 leads back to the D on which the answering strain begins.
constexpr std::string_view kMinoreChords = "Bm | F#7 | Bm | Bm | Em | Bm | E7 | A7 |";

constexpr std::string_view kIntroChords = "D | A7 |";
constexpr std::string_view kCoda = "B5q. Bb5q. | A5q. F#5q. | D5h. |";
// G and Gm share the first bar, so the arpeggio changes chord halfway through it, together with
// the melody's B flat.
constexpr std::string_view kCodaChords = "G Gm | D | D |";

}  // namespace

Piece barcarola() {
    Piece p;
    p.title = "Barcarola";
    p.meterNumerator = 6;
    p.meterDenominator = 8;
    // The piece counts tempo in plain quarters, and a dotted quarter is one and a half of them: 58
    // becomes 87.
    p.quartersPerMinute = kDottedQuartersPerMinute * 1.5;
    p.groove = Groove::Barcarola;
    p.seed = 0xBA2C;
    // The two opening bars have no melody and take their length from the chords. The last two
    // passages are softened through their dynamics only where a value follows the accordion part.
    p.form = {
        {"", kIntroChords, Lead::None},
        {kStrofa, kStrofaChords, Lead::Mandolin},
        {kRisposta, kRispostaChords, Lead::Mandolin, AccordionPart::Pad},
        {kMinore, kMinoreChords, Lead::Mandolin, AccordionPart::Harmony},
        {kRisposta, kRispostaChords, Lead::Mandolin, AccordionPart::Pad},
        {kMinore, kMinoreChords, Lead::Accordion, AccordionPart::None, 0.9},
        {kRisposta, kRispostaChords, Lead::Mandolin, AccordionPart::Harmony},
        {kCoda, kCodaChords, Lead::Both, AccordionPart::None, 0.85},
    };
    return p;
}

}  // namespace tressette::tools
