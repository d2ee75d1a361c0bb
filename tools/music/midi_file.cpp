// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <utility>

namespace tressette::tools {
namespace {

// chunk() sorts events on one tick by these ranks. A note-off goes first, so a repeated key is
// released before it is struck again. Settings come next, so a program change already applies to
// the notes that start on its tick.
constexpr int kOrderNoteOff = 0;
constexpr int kOrderSetting = 1;
constexpr int kOrderNoteOn = 2;
constexpr std::uint8_t kMetaTrackName = 0x03;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr std::uint8_t kMetaTimeSignature = 0x58;
constexpr double kMicrosecondsPerMinute = 60'000'000.0;

// Splits the value into 7-bit groups, lowest first, then writes them highest first with the top
// bit set on each byte but the last. For example, 200 becomes 0x81 0x48, and 0 still gives one
// byte. Five groups hold 35 bits, enough for the 32-bit value.
void putVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (n > 1) out.push_back(static_cast<std::uint8_t>(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

// Bits above the requested width are dropped, so the value must fit: 500000 in 3 bytes is 07 A1
// 20.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

// Queued first at tick 0, the name stays ahead of other settings there because chunk() sorts
// stably.
MidiTrack::MidiTrack(std::string name) {
    addMeta(0, kMetaTrackName, std::vector<std::uint8_t>(name.begin(), name.end()));
}

void MidiTrack::addMeta(std::uint32_t tick, std::uint8_t type,
                        const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> bytes{0xFF, type};
    putVariableLength(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    events_.push_back({tick, kOrderSetting, std::move(bytes)});
}

// An empty note must not be stored: chunk() would still use its start to cut off an earlier note
// of the same key.
void MidiTrack::addNote(const TimedNote& note) {
    if (note.length > 0) notes_.push_back(note);
}

// The channel is OR-ed into the low four bits of the status byte, so a value above 15 would change
// the message or its channel.
void MidiTrack::programChange(std::uint32_t tick, std::uint8_t channel, std::uint8_t program) {
    events_.push_back({tick, kOrderSetting, {static_cast<std::uint8_t>(0xC0 | channel), program}});
}

void MidiTrack::controlChange(std::uint32_t tick, std::uint8_t channel, std::uint8_t controller,
                              std::uint8_t value) {
    events_.push_back(
        {tick, kOrderSetting, {static_cast<std::uint8_t>(0xB0 | channel), controller, value}});
}

// The file stores microseconds per quarter in three bytes, so the tempo must be above about 3.58.
// A tempo of 174 gives 344828, written as 05 42 FC.
void MidiTrack::tempo(std::uint32_t tick, double quartersPerMinute) {
    const auto micros =
        static_cast<std::uint32_t>(std::lround(kMicrosecondsPerMinute / quartersPerMinute));
    std::vector<std::uint8_t> data;
    putBigEndian(data, micros, 3);
    addMeta(tick, kMetaTempo, data);
}

void MidiTrack::timeSignature(std::uint32_t tick, int numerator, int denominator) {
    // The denominator is stored as a power of two, so 8 becomes 3. Any other number is rounded up
    // to the next power: 6 would also be written as 3.
    std::uint8_t power = 0;
    while ((1 << power) < denominator) ++power;
    // Metronome click every quarter (24 clocks), eight 32nds per quarter.
    addMeta(tick, kMetaTimeSignature, {static_cast<std::uint8_t>(numerator), power, 24, 8});
}

std::vector<std::uint8_t> MidiTrack::chunk() const {
    // Work on a copy, so that chunk() leaves the track unchanged and can be called again.
    std::vector<Event> all = events_;

    // Close every note before the next one of the same key and channel begins.
    std::map<std::pair<int, int>, std::vector<TimedNote>> byKey;
    for (const TimedNote& n : notes_) byKey[{n.channel, n.key}].push_back(n);
    for (auto& [channelKey, notes] : byKey) {
        std::stable_sort(notes.begin(), notes.end(),
                         [](const TimedNote& a, const TimedNote& b) { return a.start < b.start; });
        for (std::size_t i = 0; i < notes.size(); ++i) {
            std::uint32_t end = notes[i].start + notes[i].length;
            // With notes of one key at ticks 0 and 240, each 480 long, the first now ends at 240.
            // If both start on the same tick, the one added last survives.
            if (i + 1 < notes.size()) end = std::min(end, notes[i + 1].start);
            if (end <= notes[i].start) continue;  // swallowed by a note starting at the same tick
            const auto channel = static_cast<std::uint8_t>(channelKey.first);
            const auto key = static_cast<std::uint8_t>(channelKey.second);
            all.push_back({notes[i].start,
                           kOrderNoteOn,
                           {static_cast<std::uint8_t>(0x90 | channel), key, notes[i].velocity}});
            all.push_back(
                {end, kOrderNoteOff, {static_cast<std::uint8_t>(0x80 | channel), key, 0}});
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const Event& e : all) {
        // Times are stored as gaps from the previous event: ticks 0, 480, 480 become 0, 480, 0.
        // The sort above keeps this unsigned subtraction from wrapping.
        putVariableLength(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    putVariableLength(body, 0);
    body.insert(body.end(), {0xFF, kMetaEndOfTrack, 0x00});

    std::vector<std::uint8_t> out{'M', 'T', 'r', 'k'};
    // The length covers the events and the end marker but not the eight bytes of tag and length,
    // so the body has to be complete first.
    putBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<std::uint8_t> standardMidiFile(std::uint16_t ticksPerQuarter,
                                           const std::vector<MidiTrack>& tracks) {
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
    // Six is the size of the three 2-byte fields that follow. The last one, ticksPerQuarter, must
    // stay below 0x8000, since the top bit selects another time format.
    putBigEndian(out, 6, 4);
    putBigEndian(out, 1, 2);  // format 1: simultaneous tracks
    putBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
    putBigEndian(out, ticksPerQuarter, 2);
    for (const MidiTrack& t : tracks) {
        const std::vector<std::uint8_t> c = t.chunk();
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Binary mode matters because a data byte equal to a newline must not be translated. If the
    // file cannot be opened, the write does nothing and the result is false.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace tressette::tools
