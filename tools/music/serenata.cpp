// SPDX-License-Identifier: GPL-3.0-or-later
// Serenata in the Neapolitan song manner: a verse in E minor, a refrain that opens into
// E major, over a guitar waltz.
#include "pieces.h"

namespace tressette::tools {
namespace {

// In 3/4 the beat is already a plain quarter, so no conversion is needed.
constexpr double kQuartersPerMinute = 104;

// Four bars of 12 sixteenths. They end on B7, the dominant of both E minor and E major, so the
// same prelude can lead into the verse or the refrain.
constexpr std::string_view kPreludio = "E6q D#6q E6q | C6h. | B5q A5q G5q | F#5h. |";
constexpr std::string_view kPreludioChords = "Em | Am | B7 | B7 |";

// Sixteen bars, four to a line, matching the sixteen chords below. The string pieces are joined as
// they stand, so each line must keep its closing bar line.
constexpr std::string_view kStrofa =
    "E5q F#5q G5q | B5h G5q | A5q. B5e C6q | B5h. | "
    "C6q. B5e A5q | G5h E5q | F#5q. G5e A5q | B5h D#5q | "
    "E5q F#5q G5q | B5h E6q | E6q. D6e C6q | B5h G5q | "
    "C6q B5q A5q | B5q. A5e G5q | A5q. G5e F#5q | E5h. |";
constexpr std::string_view kStrofaChords =
    "Em | Em | Am | B7 | Am | Em | Am6 | B7 | Em | Em | Am | Em | Am | Em | B7 | Em |";

// There is no key signature: every sharp of E major has to be written on its note, and a bare G5
// would sound natural. The C6 in bar 12 is natural on purpose, to fit the change from A to Am.
constexpr std::string_view kRitornello =
    "B4q E5q G#5q | B5h. | C#6q. B5e A5q | G#5h E5q | "
    "F#5q. G#5e A5q | B5h A5q | G#5q. F#5e E5q | F#5h. | "
    "B4q E5q G#5q | B5h D6q | C#6q. B5e A5q | C6h A5q | "
    "B5q. A5e G#5q | A5q. G#5e F#5q | A5q F#5q D#5q | E5h. |";
constexpr std::string_view kRitornelloChords =
    "E | E | A | E | F#m | B7 | C#m | B7 | E | E7 | A | Am | E | F#m | B7 | E |";

// The first bar takes up the Am colour of the refrain's twelfth bar before settling on E.
constexpr std::string_view kCoda = "C6h A5q | B5q G#5q E5q | E5h. |";
constexpr std::string_view kCodaChords = "Am | E | E |";

}  // namespace

Piece serenata() {
    Piece p;
    p.title = "Serenata";
    p.meterNumerator = 3;
    p.meterDenominator = 4;
    p.quartersPerMinute = kQuartersPerMinute;
    p.groove = Groove::Valzer;
    p.seed = 0x5E2E;
    // The verse is heard once and the refrain twice, each entry of the refrain prepared by a bar
    // of B7.
    p.form = {
        {kPreludio, kPreludioChords, Lead::Mandolin, AccordionPart::None, 0.85},
        {kStrofa, kStrofaChords, Lead::Mandolin, AccordionPart::Pad},
        {kRitornello, kRitornelloChords, Lead::Mandolin, AccordionPart::Harmony},
        {kPreludio, kPreludioChords, Lead::Accordion, AccordionPart::None, 0.85},
        {kRitornello, kRitornelloChords, Lead::Both},
        {kCoda, kCodaChords, Lead::Both, AccordionPart::None, 0.9},
    };
    return p;
}

}  // namespace tressette::tools
