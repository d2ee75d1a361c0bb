// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_reader.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace tressette::testing {
namespace {

// Walks a Standard MIDI File held in memory and reduces it to note-pairing counts, end ticks and a
// playing time. The parser reads the header, then hands each track chunk to a track reader through
// a cursor bounded to that chunk, so an event cannot read into its neighbour. Tempo changes from
// every track collect in one shared list, which is turned into seconds only after the last track
// is read. Malformed input leaves by exception, with no partial result.
constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kSysEx = 0xF0;
constexpr std::uint8_t kSysExContinuation = 0xF7;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr double kDefaultMicrosPerQuarter = 500000;  // 120 quarters a minute

class Cursor {
  public:
    Cursor(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to)
        : bytes_(bytes), at_(from), end_(to) {}

    bool atEnd() const { return at_ >= end_; }
    std::uint8_t peek() const {
        need(1);
        return bytes_[at_];
    }
    std::uint8_t byte() {
        need(1);
        return bytes_[at_++];
    }
    std::uint32_t bigEndian(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | byte();
        return v;
    }
    // Seven bits per byte, most significant first, and a set high bit means another byte follows:
    // 0x83 0x60 gives 3 * 128 + 96 = 480. The four-byte limit keeps the value within 28 bits.
    std::uint32_t variableLength() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte();
            v = (v << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) return v;
        }
        throw std::runtime_error("variable-length number longer than four bytes");
    }
    void skip(std::uint32_t n) {
        need(n);
        at_ += n;
    }
    std::size_t position() const { return at_; }

  private:
    // Runs before every read or skip, so a failing call throws without moving the position and at_
    // never passes end_.
    void need(std::size_t n) const {
        if (at_ + n > end_) throw std::runtime_error("event runs past the end of its chunk");
    }
    // Held by reference: the vector must outlive every cursor over it.
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_;
    std::size_t end_;
};

struct TempoChange {
    std::uint32_t tick;
    double microsPerQuarter;
};

// Takes the cursor by value, so the caller's position is untouched. Ticks are summed from the
// deltas and start at 0 in each track, which lets tempo changes from different tracks share one
// time axis.
MidiTrackCheck readTrack(Cursor in, std::vector<TempoChange>& tempi) {
    MidiTrackCheck track;
    std::map<std::pair<int, int>, bool> sounding;  // (channel, key)
    std::uint8_t running = 0;
    std::uint32_t tick = 0;
    while (!in.atEnd()) {
        tick += in.variableLength();
        // Only peeked, because under running status this byte is already the first data byte and
        // must stay unread for the loop below.
        std::uint8_t status = in.peek();
        if (status & 0x80) {
            in.byte();
        } else if (running == 0) {
            throw std::runtime_error("data byte without a status");
        } else {
            status = running;
        }

        if (status == kMeta) {
            // Meta and system exclusive events cancel running status, so the next event has to
            // carry its own status byte.
            running = 0;
            const std::uint8_t type = in.byte();
            const std::uint32_t length = in.variableLength();
            if (type == kMetaEndOfTrack) {
                if (length != 0) throw std::runtime_error("end-of-track with data");
                if (!in.atEnd()) throw std::runtime_error("events after end-of-track");
                track.endTick = tick;
                for (const auto& [key, on] : sounding) track.hangingNotes += on ? 1 : 0;
                return track;
            }
            if (type == kMetaTempo) {
                // The length must match the three bytes read next, or the cursor would lose its
                // place in the event stream.
                if (length != 3) throw std::runtime_error("tempo event of wrong length");
                tempi.push_back({tick, static_cast<double>(in.bigEndian(3))});
            } else {
                in.skip(length);
            }
        } else if (status == kSysEx || status == kSysExContinuation) {
            running = 0;
            in.skip(in.variableLength());
        } else if (status >= 0xF0) {
            throw std::runtime_error("system message that has no place in a file");
        } else {
            running = status;
            const int kind = status & 0xF0;
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other
            // channel messages two.
            const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            std::uint8_t data[2] = {0, 0};
            for (int i = 0; i < dataBytes; ++i) {
                data[i] = in.byte();
                if (data[i] & 0x80) throw std::runtime_error("status byte where data was due");
            }
            const std::pair<int, int> key{status & 0x0F, data[0]};
            // A note-on with velocity 0 fails this test and falls to the next branch, where it
            // counts as a note-off.
            if (kind == 0x90 && data[1] > 0) {
                ++track.noteOns;
                // Looking up a new key inserts false. Notes don't nest: after two note-ons for a
                // key, one note-off silences it.
                if (sounding[key]) ++track.repeatedNoteOns;
                sounding[key] = true;
            } else if (kind == 0x80 || kind == 0x90) {
                if (!sounding[key]) ++track.unmatchedNoteOffs;
                sounding[key] = false;
            }
        }
    }
    throw std::runtime_error("track without end-of-track");
}

// Sums the stretches between tempo changes, each at the tempo then in force. With 480 ticks per
// quarter, 500000 us up to tick 480 and 1000000 us up to 960 give 0.5 + 1 = 1.5 s. The list is a
// copy, since it arrives in track order and must be sorted by tick; among changes at the same
// tick, the last one added prevails.
double secondsAt(std::uint32_t tick, std::vector<TempoChange> tempi, int ticksPerQuarter) {
    std::stable_sort(tempi.begin(), tempi.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double seconds = 0;
    std::uint32_t from = 0;
    double micros = kDefaultMicrosPerQuarter;
    for (const TempoChange& t : tempi) {
        // Changes at or after the end don't affect the time, and stopping here keeps the unsigned
        // tick - from below from wrapping.
        if (t.tick >= tick) break;
        seconds += (t.tick - from) * micros / 1e6 / ticksPerQuarter;
        from = t.tick;
        micros = t.microsPerQuarter;
    }
    return seconds + (tick - from) * micros / 1e6 / ticksPerQuarter;
}

}  // namespace

MidiFileCheck parseStandardMidiFile(const std::vector<std::uint8_t>& bytes) {
    Cursor file(bytes, 0, bytes.size());
    auto chunkHeader = [&](std::uint32_t& type) {
        type = file.bigEndian(4);
        return file.bigEndian(4);
    };
    std::uint32_t type = 0;
    const std::uint32_t headerLength = chunkHeader(type);
    // The minimum of 6 also protects the headerLength - 6 skip further down from wrapping around.
    if (type != 0x4D546864 || headerLength < 6) throw std::runtime_error("no MThd header");
    MidiFileCheck check;
    check.format = static_cast<int>(file.bigEndian(2));
    const std::uint32_t trackCount = file.bigEndian(2);
    const std::uint32_t division = file.bigEndian(2);
    file.skip(headerLength - 6);
    if (check.format > 2) throw std::runtime_error("unknown format");
    // A set top bit marks a division given in SMPTE frames instead of ticks per quarter.
    if (division & 0x8000) throw std::runtime_error("SMPTE timing is not supported");
    if (division == 0) throw std::runtime_error("zero ticks per quarter");
    check.ticksPerQuarter = static_cast<int>(division);
    if (check.format == 0 && trackCount != 1)
        throw std::runtime_error("format 0 with several tracks");

    std::vector<TempoChange> tempi;
    // Counts only track chunks, so a chunk of another type doesn't use up one of the announced
    // tracks.
    while (check.tracks.size() < trackCount) {
        if (file.atEnd()) throw std::runtime_error("fewer tracks than the header announces");
        const std::uint32_t length = chunkHeader(type);
        const std::size_t from = file.position();
        // Skipping first proves the chunk fits in the file, which makes from + length a valid end
        // for the track's own cursor.
        file.skip(length);
        if (type == 0x4D54726B) {  // "MTrk"; other chunk types are skipped
            check.tracks.push_back(readTrack(Cursor(bytes, from, from + length), tempi));
        }
    }
    // The piece lasts as long as its longest track.
    std::uint32_t end = 0;
    for (const MidiTrackCheck& t : check.tracks) end = std::max(end, t.endTick);
    check.seconds = secondsAt(end, tempi, check.ticksPerQuarter);
    return check;
}

}  // namespace tressette::testing
