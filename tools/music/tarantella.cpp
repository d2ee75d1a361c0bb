// SPDX-License-Identifier: GPL-3.0-or-later
// Tarantella in A minor: running eighths over the dance's "one-and-a, two-and-a", a
// repeated-note strain, a turn to C major and back.
#include "pieces.h"

namespace tressette::tools {
namespace {

// Counted in dotted quarters, two to each 6/8 bar; tarantella() converts it to quarters.
constexpr double kDottedQuartersPerMinute = 126;

// Arpeggios up and down the tonic and dominant.
constexpr std::string_view kArpeggi =
    "A4e C5e E5e A5e E5e C5e | B4e D5e E5e G#5e E5e D5e | C5e E5e A5e C6e B5e A5e | "
    "G#5e B5e E5e E5q. | "
    "A4e C5e E5e A5e E5e C5e | D5e F5e A5e D6e C6e B5e | B5e G#5e E5e B5e A5e G#5e | "
    "A5q. A4q. |";
// One chord to a bar, eight in all, like the melody above. Each bar there holds 12 sixteenths,
// either as six eighths or as three eighths and a dotted quarter.
constexpr std::string_view kArpeggiChords = "Am | E7 | Am | E7 | Am | Dm | E7 | Am |";

// The repeated notes that every tarantella player knows.
constexpr std::string_view kRibattuti =
    "E5e E5e E5e E5e D5e C5e | B4e B4e B4e B4e C5e D5e | C5e C5e C5e C5e B4e A4e | "
    "G#4e A4e B4e E4q. | "
    "E5e E5e E5e E5e F5e G5e | A5e G5e F5e E5e D5e C5e | B4e C5e D5e B4e G#4e E4e | "
    "A4q. Rq. |";
// The same changes as kArpeggiChords, kept apart so that either strain can be reharmonised alone.
// The rest that ends the melody is needed to fill its last bar to 12 sixteenths.
constexpr std::string_view kRibattutiChords = "Am | E7 | Am | E7 | Am | Dm | E7 | Am |";

// Broken chords falling through C, G7 and F. This strain also closes with a written rest, since a
// bar left short is rejected by parseMelody.
constexpr std::string_view kMaggiore =
    "G5e E5e C5e G5e E5e C5e | F5e D5e B4e F5e D5e B4e | E5e C5e G4e E5e C5e G4e | "
    "D5e E5e F5e G5q. | "
    "G5e E5e C5e G5e E5e C5e | A5e F5e C5e A5e F5e C5e | G5e F5e E5e D5e C5e B4e | "
    "C5q. Rq. |";
// The plan of the minor strains moved to C major: C, G7 and F stand where Am, E7 and Dm were.
constexpr std::string_view kMaggioreChords = "C | G7 | C | G7 | C | F | G7 | C |";

// Back to the minor through the dominant.
constexpr std::string_view kRitorno =
    "B4e C5e D5e E5e F5e G#5e | A5e G#5e A5e B5e A5e G#5e | A5e E5e C5e A4e C5e E5e | "
    "G#5e F5e E5e D5e C5e B4e |";
// Only four bars, half a strain. It ends on E7 with the melody falling to B4, one step above the
// A4 that begins kArpeggi.
constexpr std::string_view kRitornoChords = "E7 | Am | Am | E7 |";

// Stops on E7 so that the first strain enters on its resolution, Am.
constexpr std::string_view kIntroChords = "Am | E7 | Am | E7 |";
constexpr std::string_view kFinale = "A5e E5e C5e B4e G#4e E4e | A4h. |";
// The first bar is split in halves of six sixteenths: A5 E5 C5 fall on Am, and B4 G#4 E4 on E7.
constexpr std::string_view kFinaleChords = "Am E7 | Am |";

}  // namespace

Piece tarantella() {
    Piece p;
    p.title = "Tarantella";
    p.meterNumerator = 6;
    p.meterDenominator = 8;
    // 126 dotted quarters are 189 plain quarters per minute.
    p.quartersPerMinute = kDottedQuartersPerMinute * 1.5;
    p.groove = Groove::Tarantella;
    p.seed = 0x7A7A;
    // kRitorno has to stay between kMaggiore and kArpeggi, as it is the passage that turns C major
    // back to A minor. The opening entry has an empty melody, so it names no lead.
    p.form = {
        {"", kIntroChords, Lead::None, AccordionPart::None, 0.9},
        {kArpeggi, kArpeggiChords, Lead::Mandolin},
        {kArpeggi, kArpeggiChords, Lead::Both},
        {kRibattuti, kRibattutiChords, Lead::Mandolin, AccordionPart::Harmony},
        {kRibattuti, kRibattutiChords, Lead::Accordion},
        {kMaggiore, kMaggioreChords, Lead::Mandolin, AccordionPart::Pad},
        {kMaggiore, kMaggioreChords, Lead::Mandolin, AccordionPart::Harmony},
        {kRitorno, kRitornoChords, Lead::Mandolin},
        {kArpeggi, kArpeggiChords, Lead::Accordion},
        {kArpeggi, kArpeggiChords, Lead::Both},
        {kRibattuti, kRibattutiChords, Lead::Mandolin, AccordionPart::Harmony},
        {kFinale, kFinaleChords, Lead::Both},
    };
    return p;
}

}  // namespace tressette::tools
