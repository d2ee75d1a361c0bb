// SPDX-License-Identifier: GPL-3.0-or-later
// Builds Standard MIDI Files (format 1) from notes and control events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tressette::tools {

struct TimedNote {
    std::uint32_t start = 0;     // ticks
    std::uint32_t length = 0;    // ticks
    std::uint8_t channel = 0;    // 0..15
    std::uint8_t key = 60;       // 0..127
    std::uint8_t velocity = 80;  // 1..127
};

// One track of the file. Notes may be added in any order and may overlap; when two notes of
// the same key on the same channel overlap, the earlier one is cut where the later one starts,
// so every note-on is closed by its own note-off.
class MidiTrack {
  public:
    explicit MidiTrack(std::string name);

    void addNote(const TimedNote& note);
    void programChange(std::uint32_t tick, std::uint8_t channel, std::uint8_t program);
    void controlChange(std::uint32_t tick, std::uint8_t channel, std::uint8_t controller,
                       std::uint8_t value);
    void tempo(std::uint32_t tick, double quartersPerMinute);
    void timeSignature(std::uint32_t tick, int numerator, int denominator);

    // The complete MTrk chunk, closed by an end-of-track event at the last event's tick.
    std::vector<std::uint8_t> chunk() const;

  private:
    struct Event {
        std::uint32_t tick;
        int order;  // at the same tick: note-offs first, then settings, then note-ons
        std::vector<std::uint8_t> bytes;
    };
    void addMeta(std::uint32_t tick, std::uint8_t type, const std::vector<std::uint8_t>& data);

    std::vector<Event> events_;
    std::vector<TimedNote> notes_;
};

// A format 1 file: `tracks[0]` is expected to hold the tempo map.
std::vector<std::uint8_t> standardMidiFile(std::uint16_t ticksPerQuarter,
                                           const std::vector<MidiTrack>& tracks);

bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace tressette::tools
