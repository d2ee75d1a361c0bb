// SPDX-License-Identifier: GPL-3.0-or-later
// A strict reader of Standard MIDI Files, enough to check the game's music files: the chunk
// structure, every event's encoding, the end of each track, note pairing and the playing time.
#pragma once

#include <cstdint>
#include <vector>

namespace tressette::testing {

struct MidiTrackCheck {
    int noteOns = 0;
    int unmatchedNoteOffs = 0;  // a note-off for a key that is not sounding
    int repeatedNoteOns = 0;    // a note-on for a key that is already sounding
    int hangingNotes = 0;       // keys still sounding at the end of the track
    std::uint32_t endTick = 0;  // tick of the end-of-track event
};

struct MidiFileCheck {
    int format = 0;
    int ticksPerQuarter = 0;
    std::vector<MidiTrackCheck> tracks;
    double seconds = 0;  // playing time up to the last end-of-track, through every tempo change
};

// Throws std::runtime_error for anything that is not a well-formed file with tick-based timing:
// a bad header, fewer track chunks than announced, a chunk running past the end, a malformed
// event, a data byte without a status, a track without an end-of-track event as its last event.
MidiFileCheck parseStandardMidiFile(const std::vector<std::uint8_t>& bytes);

}  // namespace tressette::testing
