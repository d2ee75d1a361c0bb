// SPDX-License-Identifier: GPL-3.0-or-later
// A compact text notation for melodies and chord changes, checked bar by bar.
//
// Melody: notes separated by spaces, bars by '|'. A note is a letter A-G, an optional '#' or
// 'b', an octave digit (C4 is middle C) and a length: s (sixteenth), e (eighth), q (quarter),
// h (half), w (whole), each optionally dotted with '.'. "R" with a length is a rest. A '~' after
// the length ties the note to the next one of the same pitch. Example: "F#5q. A5q F#5e |".
//
// Chords: symbols separated by spaces, bars by '|'; the chords of a bar share it equally.
// A symbol is a root (A-G with optional '#' or 'b') and a kind: "" major, "m" minor, "7",
// "m7", "maj7", "6", "m6", "dim", "dim7". Example: "Am | Dm E7 | Am |".
#pragma once

#include <string_view>
#include <vector>

namespace tressette::tools {

// Lengths are counted in sixteenth notes.
constexpr int kUnitsPerQuarter = 4;

struct MelodyNote {
    int start = 0;   // sixteenths from the start of the passage
    int length = 0;  // sixteenths
    int key = 60;    // MIDI key number
};

struct Melody {
    std::vector<MelodyNote> notes;
    int bars = 0;
};

struct Chord {
    int start = 0;
    int length = 0;
    int root = 0;                // pitch class, 0 = C
    std::vector<int> intervals;  // semitones above the root, starting with 0
};

struct ChordChart {
    std::vector<Chord> chords;
    int bars = 0;
};

// Both throw std::invalid_argument naming the bar and token at fault, for a malformed token or
// a bar whose length differs from barUnits.
Melody parseMelody(std::string_view text, int barUnits);
ChordChart parseChords(std::string_view text, int barUnits);

}  // namespace tressette::tools
