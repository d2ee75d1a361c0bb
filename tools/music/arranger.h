// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a piece written as melody and chord passages into a band arrangement: a mandolin-like
// melody with tremolo on long notes, an accordion that leads, doubles, harmonises or holds
// chords, a guitar and a bass playing the dance's accompaniment pattern, and frame-drum
// percussion for the fast dances. The result is a Standard MIDI File with General MIDI sounds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tressette::tools {

// The accompaniment pattern of a dance, one bar long.
enum class Groove {
    Tarantella,  // 6/8, fast: bass on the beats, guitar chops on the off-beats, tambourine eighths
    Saltarello,  // 6/8, skipping quarter-eighth steps, tambourine on the steps
    Barcarola,   // 6/8, slow: rocking guitar arpeggio over a held bass
    Valzer,      // 3/4: bass on one, guitar chords on two and three
};

// Who plays the melody of a passage.
enum class Lead { None, Mandolin, Accordion, Both };

// What the accordion does while the mandolin leads alone.
enum class AccordionPart { None, Harmony, Pad };

struct Section {
    std::string_view melody;  // notation.h; empty for accompaniment alone
    std::string_view chords;  // one chord symbol or more per bar
    Lead lead = Lead::Mandolin;
    AccordionPart accordion = AccordionPart::None;
    double dynamics = 1.0;  // scales every velocity of the passage
};

struct Piece {
    std::string title;  // also the file name, without ".mid"
    int meterNumerator = 6;
    int meterDenominator = 8;
    double quartersPerMinute = 120;
    int transpose = 0;  // semitones applied to the written melody and chords
    Groove groove = Groove::Tarantella;
    std::vector<Section> form;  // played in order; the last bar is held and slowed down
    std::uint64_t seed = 1;     // for the small velocity variations
};

// The whole file. Throws std::invalid_argument naming the section and bar at fault when the
// notation is wrong or a melody and its chords differ in length.
std::vector<std::uint8_t> arrange(const Piece& piece);

}  // namespace tressette::tools
