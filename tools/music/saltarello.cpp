// SPDX-License-Identifier: GPL-3.0-or-later
// Saltarello: the skipping quarter-and-eighth dance, written in D and played in G, with a
// first strain, an answer on the dominant and a trio in the subdominant.
#include "pieces.h"

namespace tressette::tools {
namespace {

// The beat of 6/8 is a dotted quarter, so saltarello() converts this to plain quarters before
// storing it.
constexpr double kDottedQuartersPerMinute = 116;
// Seven semitones down takes D to the G below; the strains here stay spelled in D.
constexpr int kFromDToG = -7;

// Each bar must add up to 12 sixteenths, mostly as quarter plus eighth (4 + 2) twice. The eight
// bars match the eight in kPrimoChords.
constexpr std::string_view kPrimo =
    "D5q F#5e A5q F#5e | G5q E5e C#5q A4e | D5q F#5e A5q D6e | C#6q. A5q. | "
    "B5q G5e D6q B5e | A5q F#5e D5q F#5e | G5q E5e C#5q E5e | D5q. A4q. |";
constexpr std::string_view kPrimoChords = "D | A7 | D | A7 | G | D | A7 | D |";

constexpr std::string_view kSecondo =
    "A5q E5e C#6q A5e | B5q G#5e E6q D6e | C#6q A5e E5q A5e | B5q G#5e E5q. | "
    "F#5q B5e D6q B5e | A#5q C#6e F#6q C#6e | G#5q B5e E6q D6e | C#6q. A5q E5e |";
// The closing A7 is the dominant of D and leads back to kPrimo, which follows both uses of this
// strain in the form.
constexpr std::string_view kSecondoChords = "A | E7 | A | E7 | Bm | F#7 | E7 | A7 |";

constexpr std::string_view kTrio =
    "B5e A5e G5e D5e G5e B5e | C6e B5e A5e F#5e A5e C6e | B5q G5e D6q B5e | A5q. F#5q. | "
    "B5e A5e G5e D5e G5e B5e | E6e D6e C6e G5e C6e E6e | D6q C6e A5q F#5e | G5q. D5q. |";
// The last bar is shared, six sixteenths each, so D7 pulls back to the G that opens the trio
// again.
constexpr std::string_view kTrioChords = "G | D7 | G | D7 | G | C | D7 | G D7 |";
// Repeats kTrio except for its last bar, which ends on A5 over A7 to prepare the return to D. A
// change to the first seven bars belongs in both strings.
constexpr std::string_view kTrioToPrimo =
    "B5e A5e G5e D5e G5e B5e | C6e B5e A5e F#5e A5e C6e | B5q G5e D6q B5e | A5q. F#5q. | "
    "B5e A5e G5e D5e G5e B5e | E6e D6e C6e G5e C6e E6e | D6q C6e A5q F#5e | G5q. A5q. |";
constexpr std::string_view kTrioToPrimoChords = "G | D7 | G | D7 | G | C | D7 | G A7 |";

constexpr std::string_view kIntroChords = "D | A7 | D | A7 |";
// The dotted half fills the last bar with its 12 sixteenths.
constexpr std::string_view kFinale = "D6q A5e F#5q A5e | D6h. |";
constexpr std::string_view kFinaleChords = "D | D |";

}  // namespace

Piece saltarello() {
    Piece p;
    p.title = "Saltarello";
    p.meterNumerator = 6;
    p.meterDenominator = 8;
    // A dotted quarter lasts one and a half quarters, so 116 beats become 174 quarters per minute.
    p.quartersPerMinute = kDottedQuartersPerMinute * 1.5;
    p.transpose = kFromDToG;
    p.groove = Groove::Saltarello;
    p.seed = 0x5A17;
    // The order follows the bar endings: kTrio leads into kTrioToPrimo, and that into kPrimo. The
    // opening entry has chords but no melody, hence Lead::None.
    p.form = {
        {"", kIntroChords, Lead::None, AccordionPart::None, 0.9},
        {kPrimo, kPrimoChords, Lead::Mandolin},
        {kPrimo, kPrimoChords, Lead::Both},
        {kSecondo, kSecondoChords, Lead::Mandolin, AccordionPart::Harmony},
        {kPrimo, kPrimoChords, Lead::Accordion},
        {kTrio, kTrioChords, Lead::Mandolin, AccordionPart::Pad},
        {kTrioToPrimo, kTrioToPrimoChords, Lead::Both},
        {kPrimo, kPrimoChords, Lead::Mandolin, AccordionPart::Harmony},
        {kSecondo, kSecondoChords, Lead::Both},
        {kPrimo, kPrimoChords, Lead::Mandolin, AccordionPart::Harmony},
        {kFinale, kFinaleChords, Lead::Both},
    };
    return p;
}

}  // namespace tressette::tools
