// SPDX-License-Identifier: GPL-3.0-or-later
#include "arranger.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "midi_file.h"
#include "notation.h"

namespace tressette::tools {
namespace {

// Expands a Piece into timed notes on one track per instrument and hands the tracks over to be
// encoded as a MIDI file. Arrangement::build first parses the whole form, because the start of the
// last bar must be known before a note is placed: that bar gets a held chord instead of the
// groove. Each passage then sends its melody to the mandolin and accordion and its chords to the
// guitar, bass and drums, and the tempo map comes last. Positions are counted in notation units
// and turned into ticks when notes are added. One shared Variation supplies the small velocity
// changes, so the order of calls affects the result.
constexpr std::uint16_t kTicksPerQuarter = 480;
// The groove offsets count on four units to a quarter, which makes a unit 120 ticks. The division
// must stay exact, or notes would drift away from the bar lines.
constexpr std::uint32_t kTicksPerUnit = kTicksPerQuarter / kUnitsPerQuarter;
constexpr double kPi = 3.14159265358979323846;

// Channels and General MIDI sounds of the band.
constexpr std::uint8_t kMandolinChannel = 0;
constexpr std::uint8_t kAccordionChannel = 1;
constexpr std::uint8_t kGuitarChannel = 2;
constexpr std::uint8_t kBassChannel = 3;
// General MIDI reserves this channel, the tenth when counted from one, for percussion, where the
// key selects an instrument instead of a pitch.
constexpr std::uint8_t kDrumChannel = 9;
constexpr std::uint8_t kSteelGuitarProgram = 25;  // with tremolo it stands in for a mandolin
constexpr std::uint8_t kAccordionProgram = 21;
constexpr std::uint8_t kNylonGuitarProgram = 24;
constexpr std::uint8_t kAcousticBassProgram = 32;
constexpr std::uint8_t kTambourine = 54;
constexpr std::uint8_t kLowConga = 64;  // the deep frame drum

constexpr std::uint8_t kControllerVolume = 7;
constexpr std::uint8_t kControllerPan = 10;
constexpr std::uint8_t kControllerReverb = 91;
constexpr std::uint8_t kControllerChorus = 93;

// Mandolin tremolo: notes at least this long are played as repeated strokes at this rate.
constexpr double kTremoloMinSeconds = 0.32;
constexpr double kTremoloStrokesPerSecond = 12.0;
constexpr double kPluckedShare = 0.9;  // short notes sound for this share of their length

// The close of a piece: the last bars slow down and the final chord is held.
constexpr int kRitardandoBars = 2;
constexpr double kFinalTempoShare = 0.72;
constexpr double kFermataBars = 0.5;

// Registers: the lowest key of the range each part's chord tones are placed in.
constexpr int kBassLow = 40;       // E2
constexpr int kGuitarLow = 55;     // G3
constexpr int kArpeggioLow = 48;   // C3
constexpr int kPadLow = 60;        // C4
constexpr int kMinHarmonyGap = 3;  // the harmony voice sits at least a minor third below

// Velocities before the passage's dynamics.
constexpr int kMandolinVelocity = 94;
constexpr int kAccordionLeadVelocity = 86;
constexpr int kAccordionHarmonyVelocity = 64;
constexpr int kAccordionPadVelocity = 48;
constexpr int kDownbeatAccent = 8;

// Small deterministic variations so that repeated notes do not sound mechanical.
class Variation {
  public:
    explicit Variation(std::uint64_t seed) : state_(seed) {}
    int next(int spread) {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // Folds the scrambled value into -spread..spread, both ends included: a spread of 3 takes
        // the remainder by 7 and subtracts 3.
        return static_cast<int>(z % static_cast<std::uint64_t>(2 * spread + 1)) - spread;
    }

  private:
    std::uint64_t state_;
};

// Rounds and keeps the result within 1..127. Zero is excluded because a MIDI note-on with velocity
// 0 counts as a note-off.
std::uint8_t velocity(double v) {
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(v), 1, 127));
}

// The chord tones of `chord` placed in the octave from `low`, lowest first.
std::vector<int> voicing(const Chord& chord, int low) {
    std::vector<int> keys;
    for (int interval : chord.intervals) {
        // The double remainder is needed because % keeps the sign of a negative number. For root 0
        // and interval 4 from low 55, -51 % 12 is -3, which becomes 9 and gives key 64. Intervals
        // 0, 4 and 7 thus yield 60, 64 and 55, hence the sort afterwards.
        int key = low + ((chord.root + interval - low) % 12 + 12) % 12;
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

int bassRoot(const Chord& chord) {
    return kBassLow + ((chord.root - kBassLow) % 12 + 12) % 12;
}

// The fifth is dropped an octave when it leaves the twelve keys starting at kBassLow. Root 2 has
// its bass at 50, so a fifth of 7 gives 57 and then 45. The chord must have at least three
// intervals.
int bassFifth(const Chord& chord) {
    const int fifth = bassRoot(chord) + chord.intervals[2];
    return fifth >= kBassLow + 12 ? fifth - 12 : fifth;
}

// The unit is counted from the start of the passage, not of the piece. A unit outside all the
// chords falls back to the last one, so the list must not be empty; parse refuses a passage
// without chords.
const Chord& chordAt(const std::vector<Chord>& chords, int unit) {
    for (const Chord& c : chords) {
        if (unit >= c.start && unit < c.start + c.length) return c;
    }
    return chords.back();
}

// The highest tone of the chord at least a minor third below `key`.
int harmonyBelow(const Chord& chord, int key) {
    // Tries twelve neighbouring keys, from key - 3 down to key - 14, which cover each pitch class
    // once. For key 78 over root 2 with intervals 0, 4 and 7, 75 fails and 74 is returned. The
    // octave after the loop is reached only for a chord with no intervals.
    for (int candidate = key - kMinHarmonyGap; candidate > key - 12 - kMinHarmonyGap; --candidate) {
        for (int interval : chord.intervals) {
            if (((candidate - chord.root - interval) % 12 + 12) % 12 == 0) return candidate;
        }
    }
    return key - 12;
}

// Holds the state of one arrangement while it is built. The tracks are only appended to, so an
// object serves for a single build.
class Arrangement {
  public:
    explicit Arrangement(const Piece& piece)
        : piece_(piece),
          barUnits_(piece.meterNumerator * 4 * kUnitsPerQuarter / piece.meterDenominator),
          variation_(piece.seed),
          conductor_(piece.title),
          mandolin_("Mandolino"),
          accordion_("Fisarmonica"),
          guitar_("Chitarra"),
          bass_("Contrabbasso"),
          drums_("Tamburello") {}

    std::vector<std::uint8_t> build() {
        setUpTracks();
        int totalBars = 0;
        std::vector<std::pair<Melody, ChordChart>> passages;
        for (std::size_t i = 0; i < piece_.form.size(); ++i) {
            passages.push_back(parse(piece_.form[i], i));
            totalBars += passages.back().second.bars;
        }
        // Must be set before the first playSection call, because both the held note lengths and
        // the choice of the final chord compare against it.
        lastBarStart_ = (totalBars - 1) * barUnits_;
        int at = 0;
        for (std::size_t i = 0; i < piece_.form.size(); ++i) {
            playSection(piece_.form[i], passages[i].first, passages[i].second, at);
            at += passages[i].second.bars * barUnits_;
        }
        writeTempoMap(totalBars);

        std::vector<MidiTrack> tracks{conductor_, mandolin_, accordion_, guitar_, bass_};
        // Drum controllers are written for every piece, but the track joins the file only for the
        // two grooves that play drums.
        if (hasDrums()) tracks.push_back(drums_);
        return standardMidiFile(kTicksPerQuarter, tracks);
    }

  private:
    bool hasDrums() const {
        return piece_.groove == Groove::Tarantella || piece_.groove == Groove::Saltarello;
    }

    // Reads one passage and brings it to sounding pitch. An empty melody skips the length
    // comparison, as accompaniment alone takes its length from the chords. Errors are caught and
    // thrown again with the title and the section number, counted from one.
    std::pair<Melody, ChordChart> parse(const Section& s, std::size_t index) const {
        try {
            Melody melody = parseMelody(s.melody, barUnits_);
            ChordChart chords = parseChords(s.chords, barUnits_);
            if (chords.bars == 0) throw std::invalid_argument("no chords");
            if (!s.melody.empty() && melody.bars != chords.bars) {
                throw std::invalid_argument("melody has " + std::to_string(melody.bars) +
                                            " bars, chords " + std::to_string(chords.bars));
            }
            for (MelodyNote& n : melody.notes) n.key += piece_.transpose;
            // Melody keys move freely, but a chord root is kept as a pitch class in 0..11: root 11
            // raised by 3 becomes 2.
            for (Chord& c : chords.chords) c.root = ((c.root + piece_.transpose) % 12 + 12) % 12;
            return {std::move(melody), std::move(chords)};
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(piece_.title + ", section " + std::to_string(index + 1) +
                                        ": " + e.what());
        }
    }

    void setUpTracks() {
        conductor_.timeSignature(0, piece_.meterNumerator, piece_.meterDenominator);
        struct Setup {
            MidiTrack* track;
            std::uint8_t channel, program, volume, pan, reverb, chorus;
        };
        // Pan 64 is the centre: the mandolin sits slightly left, the guitar further left, the
        // accordion to the right and the bass in the middle.
        const Setup setups[] = {
            {&mandolin_, kMandolinChannel, kSteelGuitarProgram, 108, 52, 48, 16},
            {&accordion_, kAccordionChannel, kAccordionProgram, 84, 80, 40, 0},
            {&guitar_, kGuitarChannel, kNylonGuitarProgram, 92, 40, 40, 0},
            {&bass_, kBassChannel, kAcousticBassProgram, 92, 64, 24, 0},
        };
        for (const Setup& s : setups) {
            s.track->programChange(0, s.channel, s.program);
            s.track->controlChange(0, s.channel, kControllerVolume, s.volume);
            s.track->controlChange(0, s.channel, kControllerPan, s.pan);
            s.track->controlChange(0, s.channel, kControllerReverb, s.reverb);
            s.track->controlChange(0, s.channel, kControllerChorus, s.chorus);
        }
        drums_.controlChange(0, kDrumChannel, kControllerVolume, 76);
        drums_.controlChange(0, kDrumChannel, kControllerPan, 88);
        drums_.controlChange(0, kDrumChannel, kControllerReverb, 32);
    }

    // Uses the piece's basic tempo and ignores the final slowing down: at 120 quarters a minute
    // and four units to a quarter, a unit lasts 0.125 seconds.
    double secondsPerUnit() const { return 60.0 / (piece_.quartersPerMinute * kUnitsPerQuarter); }
    std::uint32_t fermataTicks() const {
        return static_cast<std::uint32_t>(kFermataBars * barUnits_ * kTicksPerUnit);
    }
    static std::uint32_t ticks(int units) {
        return static_cast<std::uint32_t>(units) * kTicksPerUnit;
    }

    // A note's length in ticks, held through the fermata when it reaches the end of the piece.
    std::uint32_t heldLength(int start, int length) const {
        const std::uint32_t plain = ticks(length);
        // With bars of 12 units and the last one starting at 84, a note from 84 for 12 units
        // reaches 96 and grows from 1440 to 2160 ticks. One that stops earlier in that bar keeps
        // its written length.
        return start + length >= lastBarStart_ + barUnits_ ? plain + fermataTicks() : plain;
    }

    // All notes pass through here, so the velocity limits apply to each part. The key is narrowed
    // to a byte and must already lie in the MIDI range 0..127.
    void add(MidiTrack& track, std::uint8_t channel, std::uint32_t start, std::uint32_t length,
             int key, double vel) {
        track.addNote({start, length, channel, static_cast<std::uint8_t>(key), velocity(vel)});
    }

    void playSection(const Section& s, const Melody& melody, const ChordChart& chart, int at) {
        for (const MelodyNote& n : melody.notes) playMelodyNote(s, chart, n, at);
        if (s.lead == Lead::Mandolin && s.accordion == AccordionPart::Pad) {
            for (const Chord& c : chart.chords) {
                for (int key : voicing(c, kPadLow)) {
                    // Ending a quarter of a unit early releases a key before the next chord
                    // strikes it again.
                    add(accordion_, kAccordionChannel, ticks(at + c.start),
                        heldLength(at + c.start, c.length) - kTicksPerUnit / 4, key,
                        kAccordionPadVelocity * s.dynamics);
                }
            }
        }
        for (int bar = 0; bar < chart.bars; ++bar) {
            const int barStart = at + bar * barUnits_;
            // Only the groove is replaced in the last bar; the melody and the pad above still
            // sound there. The final chord is the one in force on its downbeat.
            if (barStart == lastBarStart_) {
                playFinalChord(chordAt(chart.chords, bar * barUnits_), barStart, s.dynamics);
            } else {
                playGroove(chart, bar, barStart, s.dynamics);
            }
        }
    }

    void playMelodyNote(const Section& s, const ChordChart& chart, const MelodyNote& n, int at) {
        const int start = at + n.start;
        const bool downbeat = n.start % barUnits_ == 0;
        const double accent = downbeat ? kDownbeatAccent : 0;
        if (s.lead == Lead::Mandolin || s.lead == Lead::Both) {
            playMandolin(start, n.length, n.key, (kMandolinVelocity + accent) * s.dynamics);
        }
        // The small gap, an eighth of a unit, separates repeated keys while the line still sounds
        // joined.
        const std::uint32_t legato = heldLength(start, n.length) - kTicksPerUnit / 8;
        if (s.lead == Lead::Accordion || s.lead == Lead::Both) {
            // Doubling the mandolin, the accordion plays an octave lower to fill out the sound.
            const int key = s.lead == Lead::Both ? n.key - 12 : n.key;
            add(accordion_, kAccordionChannel, ticks(start), legato, key,
                (kAccordionLeadVelocity + accent + variation_.next(3)) * s.dynamics);
        } else if (s.lead == Lead::Mandolin && s.accordion == AccordionPart::Harmony) {
            const int key = harmonyBelow(chordAt(chart.chords, n.start), n.key);
            add(accordion_, kAccordionChannel, ticks(start), legato, key,
                (kAccordionHarmonyVelocity + variation_.next(3)) * s.dynamics);
        }
    }

    // Chooses between a single plucked stroke and a tremolo by sounding time, so the same written
    // note can change treatment with the tempo. At 87 quarters a minute an eighth lasts about
    // 0.345 seconds and gets 4 strokes, while a sixteenth is plucked.
    void playMandolin(int start, int length, int key, double vel) {
        const std::uint32_t total = heldLength(start, length);
        const double seconds = total / static_cast<double>(kTicksPerUnit) * secondsPerUnit();
        if (seconds < kTremoloMinSeconds) {
            add(mandolin_, kMandolinChannel, ticks(start),
                static_cast<std::uint32_t>(total * kPluckedShare), key, vel + variation_.next(4));
            return;
        }
        // Tremolo: alternate down and up strokes, swelling a little in the middle of the note.
        const int strokes =
            std::max(2, static_cast<int>(std::lround(seconds * kTremoloStrokesPerSecond)));
        const std::uint32_t each = total / static_cast<std::uint32_t>(strokes);
        for (int i = 0; i < strokes; ++i) {
            const std::uint32_t from = ticks(start) + each * static_cast<std::uint32_t>(i);
            // The last stroke takes up what the integer division left over: 1440 ticks in 7
            // strokes make six of 205 and one of 210.
            const std::uint32_t len = i + 1 == strokes ? ticks(start) + total - from : each;
            // The swell rises from 0.82 to 0.94 halfway through the note and falls again. The
            // first stroke has full strength to mark the attack, and odd strokes are a tenth
            // weaker than the swell.
            const double swell = 0.82 + 0.12 * std::sin(kPi * i / strokes);
            const double stroke = i == 0 ? 1.0 : (i % 2 == 0 ? swell : swell * 0.9);
            add(mandolin_, kMandolinChannel, from, len, key, vel * stroke + variation_.next(3));
        }
    }

    // Plays one ordinary bar. The helpers take offsets in units from the bar line and look the
    // chord up at that offset, so a change of chord inside the bar is followed. The patterns
    // assume bars of 12 units, which both 6/8 and 3/4 give.
    void playGroove(const ChordChart& chart, int bar, int barStart, double dynamics) {
        auto chord = [&](int offset) -> const Chord& {
            return chordAt(chart.chords, bar * barUnits_ + offset);
        };
        // The length here is in ticks, whereas bassNote takes units and converts them itself.
        auto strum = [&](int offset, int lengthTicks, double vel) {
            for (int key : voicing(chord(offset), kGuitarLow)) {
                add(guitar_, kGuitarChannel, ticks(barStart + offset),
                    static_cast<std::uint32_t>(lengthTicks), key,
                    (vel + variation_.next(3)) * dynamics);
            }
        };
        auto bassNote = [&](int offset, int key, int lengthUnits, double vel) {
            add(bass_, kBassChannel, ticks(barStart + offset),
                ticks(lengthUnits) - kTicksPerUnit / 4, key, (vel + variation_.next(3)) * dynamics);
        };
        auto drum = [&](int offset, int key, double vel) {
            add(drums_, kDrumChannel, ticks(barStart + offset), kTicksPerUnit, key,
                (vel + variation_.next(4)) * dynamics);
        };

        switch (piece_.groove) {
            case Groove::Tarantella: {
                bassNote(0, bassRoot(chord(0)), 6, 96);
                bassNote(6, bassFifth(chord(6)), 6, 86);
                for (int offset : {2, 4, 8, 10}) {
                    // The chops fall on the second and third eighths of each half bar. Offsets 2
                    // and 8 leave remainder 2 and are the stronger ones.
                    strum(offset, static_cast<int>(kTicksPerUnit * 3 / 2),
                          offset % 6 == 2 ? 70 : 60);
                }
                const int tambourine[] = {92, 48, 58, 84, 48, 58};
                for (int i = 0; i < 6; ++i) drum(2 * i, kTambourine, tambourine[i]);
                drum(0, kLowConga, 70);
                drum(6, kLowConga, 62);
                break;
            }
            case Groove::Saltarello: {
                bassNote(0, bassRoot(chord(0)), 4, 94);
                bassNote(6, bassFifth(chord(6)), 4, 86);
                strum(4, static_cast<int>(kTicksPerUnit * 3 / 2), 68);
                strum(10, static_cast<int>(kTicksPerUnit * 3 / 2), 62);
                drum(0, kTambourine, 90);
                drum(4, kTambourine, 60);
                drum(6, kTambourine, 80);
                drum(10, kTambourine, 60);
                drum(0, kLowConga, 68);
                drum(6, kLowConga, 60);
                break;
            }
            case Groove::Barcarola: {
                bassNote(0, bassRoot(chord(0)), 12, 74);
                for (int half = 0; half < 2; ++half) {
                    const Chord& c = chord(6 * half);
                    const int root = kArpeggioLow + ((c.root - kArpeggioLow) % 12 + 12) % 12;
                    // A chord with a fourth interval puts that tone on top; a plain triad uses the
                    // octave. Root 9 with intervals 0, 4, 7 and 10 starts at 57, rocks 57, 64, 73
                    // and answers 67, 69, 64.
                    const int top = c.intervals.size() > 3 ? root + c.intervals[3] : root + 12;
                    const int rocking[] = {root, root + c.intervals[2], root + 12 + c.intervals[1]};
                    const int answer[] = {top, root + 12, root + c.intervals[2]};
                    const int* figure = half == 0 ? rocking : answer;
                    for (int i = 0; i < 3; ++i) {
                        // Each note lasts four units but the next comes after two, so the tones
                        // overlap and ring together.
                        add(guitar_, kGuitarChannel, ticks(barStart + 6 * half + 2 * i), ticks(4),
                            figure[i], (i == 0 ? 60 : 52) * dynamics + variation_.next(3));
                    }
                }
                break;
            }
            case Groove::Valzer: {
                const Chord& c = chord(0);
                // The bass alternates root and fifth by bar. Bars are counted within the passage,
                // so each passage begins on the root.
                bassNote(0, bar % 2 == 0 ? bassRoot(c) : bassFifth(c), 4, 92);
                strum(4, static_cast<int>(ticks(3)), 62);
                strum(8, static_cast<int>(ticks(3)), 56);
                break;
            }
        }
    }

    void playFinalChord(const Chord& c, int barStart, double dynamics) {
        const std::uint32_t hold = ticks(barUnits_) + fermataTicks();
        add(bass_, kBassChannel, ticks(barStart), hold, bassRoot(c), 92 * dynamics);
        const std::vector<int> keys = voicing(c, kGuitarLow);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // A slow strum, low string first.
            add(guitar_, kGuitarChannel, ticks(barStart) + static_cast<std::uint32_t>(i) * 24,
                hold - static_cast<std::uint32_t>(i) * 24, keys[i], 72 * dynamics);
        }
        if (hasDrums()) {
            add(drums_, kDrumChannel, ticks(barStart), kTicksPerUnit, kTambourine, 96 * dynamics);
            add(drums_, kDrumChannel, ticks(barStart), kTicksPerUnit, kLowConga, 76 * dynamics);
        }
    }

    void writeTempoMap(int totalBars) {
        conductor_.tempo(0, piece_.quartersPerMinute);
        // Slow down eighth by eighth over the last bars, reaching the final tempo on the last
        // bar's downbeat.
        const int from = (totalBars - kRitardandoBars) * barUnits_;
        // One step for each eighth between the start of the slowing and the last bar: bars of 12
        // units give 6 steps. The third brings the tempo to 0.86 of the basic one and the sixth to
        // 0.72, which then holds to the end.
        const int steps = (lastBarStart_ - from) / 2;
        for (int i = 1; i <= steps; ++i) {
            const double share = 1.0 - (1.0 - kFinalTempoShare) * i / steps;
            conductor_.tempo(ticks(from + 2 * i), piece_.quartersPerMinute * share);
        }
    }

    // Kept by reference, so the piece must outlive the arrangement; arrange finishes the build
    // within a single expression.
    const Piece& piece_;
    const int barUnits_;
    int lastBarStart_ = 0;
    Variation variation_;
    MidiTrack conductor_, mandolin_, accordion_, guitar_, bass_, drums_;
};

}  // namespace

std::vector<std::uint8_t> arrange(const Piece& piece) {
    return Arrangement(piece).build();
}

}  // namespace tressette::tools
