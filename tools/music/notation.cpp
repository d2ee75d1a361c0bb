// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation.h"

#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

namespace tressette::tools {
namespace {

// Cuts the text into bars of tokens. The closing '|' is optional, so "Am | E7 |" and "Am | E7"
// both give two bars, and empty text gives none. An empty bar in the middle is kept, so that the
// parsers can reject it.
std::vector<std::vector<std::string>> splitBars(std::string_view text) {
    std::vector<std::vector<std::string>> bars(1);
    std::string token;
    // Runs of spaces add no empty tokens, which is why parseMelody can read token[0] without a
    // check.
    auto flush = [&] {
        if (!token.empty()) bars.back().push_back(token);
        token.clear();
    };
    for (char c : text) {
        if (c == '|') {
            flush();
            bars.emplace_back();
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            flush();
        } else {
            token += c;
        }
    }
    flush();
    if (bars.back().empty()) bars.pop_back();  // a closing bar line
    return bars;
}

// Bars are counted from 0 in the code and from 1 in messages.
[[noreturn]] void fail(int bar, const std::string& what) {
    throw std::invalid_argument("bar " + std::to_string(bar + 1) + ": " + what);
}

// Reads a root letter with an optional accidental at `at`; returns the pitch class.
int readRoot(const std::string& token, std::size_t& at, int bar) {
    static const std::map<char, int> kLetters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    if (at >= token.size() || !kLetters.count(token[at])) fail(bar, "bad pitch in '" + token + "'");
    int pitch = kLetters.at(token[at++]);
    // The result is deliberately not wrapped: "Cb" gives -1 and "B#" gives 12. In a melody this
    // lands on the right key across the octave, while parseChords wraps it itself.
    if (at < token.size() && token[at] == '#') {
        ++pitch;
        ++at;
    } else if (at < token.size() && token[at] == 'b') {
        --pitch;
        ++at;
    }
    return pitch;
}

int readLength(const std::string& token, std::size_t& at, int bar) {
    static const std::map<char, int> kLengths{{'s', 1}, {'e', 2}, {'q', 4}, {'h', 8}, {'w', 16}};
    if (at >= token.size() || !kLengths.count(token[at]))
        fail(bar, "bad length in '" + token + "'");
    int length = kLengths.at(token[at++]);
    if (at < token.size() && token[at] == '.') {
        // Half of one sixteenth would be truncated to 0 and the dot silently lost. Longer values
        // work: "q." is 4 + 2 = 6.
        if (length == 1) fail(bar, "a dotted sixteenth cannot be counted in '" + token + "'");
        length += length / 2;
        ++at;
    }
    return length;
}

}  // namespace

Melody parseMelody(std::string_view text, int barUnits) {
    Melody melody;
    const auto bars = splitBars(text);
    int now = 0;
    // Declared outside the bar loop so that a tie can cross a bar line.
    bool tieOpen = false;
    for (int bar = 0; bar < static_cast<int>(bars.size()); ++bar) {
        int used = 0;
        for (const std::string& token : bars[bar]) {
            std::size_t at = 0;
            bool rest = false;
            int key = 0;
            if (token[0] == 'R') {
                rest = true;
                at = 1;
            } else {
                const int pitch = readRoot(token, at, bar);
                if (at >= token.size() || !std::isdigit(static_cast<unsigned char>(token[at]))) {
                    fail(bar, "missing octave in '" + token + "'");
                }
                const int octave = token[at++] - '0';
                // Octave -1 starts at key 0, so C4 is 60 and F#5 is 12 * 6 + 6 = 78.
                key = 12 * (octave + 1) + pitch;
            }
            const int length = readLength(token, at, bar);
            const bool tie = at < token.size() && token[at] == '~';
            if (tie) ++at;
            // Each reader advances `at`, so anything left here is text that none of them accepted,
            // such as a second dot.
            if (at != token.size()) fail(bar, "unexpected text in '" + token + "'");
            if (tie && rest) fail(bar, "a rest cannot be tied");

            if (!rest) {
                // A tied note lengthens the previous one instead of being struck again: "A5h~ A5q"
                // becomes one note of 12 sixteenths.
                if (tieOpen && !melody.notes.empty() && melody.notes.back().key == key) {
                    melody.notes.back().length += length;
                } else if (tieOpen) {
                    fail(bar, "tie to a different pitch at '" + token + "'");
                } else {
                    melody.notes.push_back({now + used, length, key});
                }
            } else if (tieOpen) {
                fail(bar, "tie into a rest");
            }
            tieOpen = tie;
            // Rests store nothing; they only move the position at which the next note starts.
            used += length;
        }
        // Checking each bar keeps a wrong length from shifting all later bars. In a bar of 12,
        // "D5q F#5e A5q F#5e" fits as 4 + 2 + 4 + 2.
        if (used != barUnits) {
            fail(bar, "holds " + std::to_string(used) + " sixteenths instead of " +
                          std::to_string(barUnits));
        }
        now += used;
    }
    // A tie on the last note has no later token to expose it, so it is checked after the loop.
    if (tieOpen) throw std::invalid_argument("the last note is tied to nothing");
    melody.bars = static_cast<int>(bars.size());
    return melody;
}

ChordChart parseChords(std::string_view text, int barUnits) {
    static const std::map<std::string, std::vector<int>> kKinds{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},  {"dim", {0, 3, 6}},      {"dim7", {0, 3, 6, 9}}};
    ChordChart chart;
    const auto bars = splitBars(text);
    for (int bar = 0; bar < static_cast<int>(bars.size()); ++bar) {
        const int count = static_cast<int>(bars[bar].size());
        // Zero is tested first, as it would otherwise be a divisor. In a bar of 12, "G D7" gives
        // two chords of 6, starting at 0 and 6, while five chords would be refused.
        if (count == 0 || barUnits % count != 0) fail(bar, "chords do not share the bar evenly");
        const int each = barUnits / count;
        for (int i = 0; i < count; ++i) {
            const std::string& token = bars[bar][i];
            std::size_t at = 0;
            // Wraps the root into 0..11, so "Cb" becomes 11 and "B#" becomes 0.
            const int root = (readRoot(token, at, bar) + 12) % 12;
            // Whatever follows the root must match a kind exactly: "C#m" is root 1 with kind "m",
            // and a bare "A" leaves the empty string, which is major.
            const auto kind = kKinds.find(token.substr(at));
            if (kind == kKinds.end()) fail(bar, "unknown chord '" + token + "'");
            chart.chords.push_back({bar * barUnits + i * each, each, root, kind->second});
        }
    }
    chart.bars = static_cast<int>(bars.size());
    return chart;
}

}  // namespace tressette::tools
