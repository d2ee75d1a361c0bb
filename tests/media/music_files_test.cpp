// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the music folder: well-formed Standard MIDI Files whose notes all end, of a
// length that suits background music, with names the music menu can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "midi_reader.h"

namespace tressette::testing {
namespace {

constexpr std::size_t kMinimumPieces = 4;
constexpr double kShortestSeconds = 60;
constexpr double kLongestSeconds = 150;
constexpr int kMinimumNotes = 200;  // a piece of a minute or more, melody and accompaniment

const std::filesystem::path kMusicFolder = std::filesystem::path(TRESSETTE_ASSETS_DIR) / "music";

std::vector<std::string> musicFiles() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kMusicFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".mid") != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(MusicFolder, HoldsEnoughPiecesWithPlainNames) {
    const std::vector<std::string> names = musicFiles();
    EXPECT_GE(names.size(), kMinimumPieces);
    for (const std::string& name : names) {
        // The menu shows the name up to the first ".mid": it must be the extension.
        EXPECT_EQ(name.find(".mid"), name.size() - 4) << name;
        EXPECT_TRUE(
            std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; }))
            << name << " is not plain ASCII";
    }
}

class MusicPiece : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        ASSERT_NO_THROW(
            midi = parseStandardMidiFile(readFileBytes((kMusicFolder / GetParam()).string())));
    }
    MidiFileCheck midi;
};

TEST_P(MusicPiece, IsAFormatOneFileWhoseNotesAllEnd) {
    EXPECT_EQ(midi.format, 1);
    ASSERT_GE(midi.tracks.size(), 2u);
    int notes = 0;
    for (std::size_t i = 0; i < midi.tracks.size(); ++i) {
        const MidiTrackCheck& t = midi.tracks[i];
        EXPECT_EQ(t.unmatchedNoteOffs, 0) << "track " << i;
        EXPECT_EQ(t.repeatedNoteOns, 0) << "track " << i;
        EXPECT_EQ(t.hangingNotes, 0) << "track " << i;
        notes += t.noteOns;
    }
    EXPECT_GE(notes, kMinimumNotes);
}

TEST_P(MusicPiece, LastsBetweenOneAndTwoAndAHalfMinutes) {
    EXPECT_GE(midi.seconds, kShortestSeconds);
    EXPECT_LE(midi.seconds, kLongestSeconds);
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param.substr(0, info.param.find(".mid"))) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Brani, MusicPiece, ::testing::ValuesIn(musicFiles()), testName);

// The checks above are only as good as the reader: it must catch the faults they look for.
std::vector<std::uint8_t> oneTrackFile(std::initializer_list<std::uint8_t> events,
                                       bool endOfTrack = true) {
    std::vector<std::uint8_t> body(events);
    if (endOfTrack) {
        for (std::uint8_t b : {0x00, 0xFF, 0x2F, 0x00}) body.push_back(b);
    }
    // Header: format 1, one track, 480 ticks per quarter; then the track chunk.
    std::vector<std::uint8_t> file{'M', 'T',  'h',  'd', 0,   0,   0,   6, 0, 1, 0,
                                   1,   0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0};
    file.push_back(static_cast<std::uint8_t>(body.size()));
    for (std::uint8_t b : body) file.push_back(b);
    return file;
}

TEST(MidiReader, TimesThePieceThroughTempoChangesAndRunningStatus) {
    // 480 ticks per quarter: one quarter at 120/min (0.5 s), then one at 60/min (1 s).
    const MidiFileCheck check = parseStandardMidiFile(oneTrackFile({
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,        // 500000 us per quarter
        0x00, 0x90, 60,   80,                            // note on
        0x00, 64,   80,                                  // another, by running status
        0x83, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,  // at 480: 1000000 us per quarter
        0x00, 0x80, 60,   0,                             // note off
        0x83, 0x60, 0x90, 64,   0,                       // at 960: note on with velocity 0 ends it
    }));
    ASSERT_EQ(check.tracks.size(), 1u);
    EXPECT_EQ(check.tracks[0].noteOns, 2);
    EXPECT_EQ(check.tracks[0].hangingNotes, 0);
    EXPECT_EQ(check.tracks[0].unmatchedNoteOffs, 0);
    EXPECT_DOUBLE_EQ(check.seconds, 1.5);
}

TEST(MidiReader, CountsNotesThatDoNotPairUp) {
    const MidiFileCheck check = parseStandardMidiFile(oneTrackFile({
        0x00, 0x90, 60, 80,                      // never ended
        0x00, 0x90, 62, 80, 0x10, 0x90, 62, 80,  // sounded again before its end
        0x10, 0x80, 62, 0,  0x10, 0x80, 67, 0,   // ends a note that never began
    }));
    EXPECT_EQ(check.tracks[0].hangingNotes, 1);
    EXPECT_EQ(check.tracks[0].repeatedNoteOns, 1);
    EXPECT_EQ(check.tracks[0].unmatchedNoteOffs, 1);
}

TEST(MidiReader, RefusesBrokenFiles) {
    EXPECT_THROW(
        parseStandardMidiFile(oneTrackFile({0x00, 0x90, 60, 80, 0x10, 0x80, 60, 0}, false)),
        std::runtime_error);  // no end-of-track
    EXPECT_THROW(parseStandardMidiFile(oneTrackFile({0x00, 60, 80})),
                 std::runtime_error);  // no status
    std::vector<std::uint8_t> cut = oneTrackFile({0x00, 0x90, 60, 80, 0x10, 0x80, 60, 0});
    cut.erase(cut.end() - 3, cut.end());
    EXPECT_THROW(parseStandardMidiFile(cut), std::runtime_error);  // track cut short
    std::vector<std::uint8_t> twoAnnounced = oneTrackFile({});
    twoAnnounced[11] = 2;
    EXPECT_THROW(parseStandardMidiFile(twoAnnounced), std::runtime_error);
}

}  // namespace
}  // namespace tressette::testing
