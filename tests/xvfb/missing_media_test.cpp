// SPDX-License-Identifier: GPL-3.0-or-later
// Sound and music missing or damaged, or no audio device at all: the program starts, the dealer
// is drawn, the cards are dealt and played, and the window closes cleanly.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "../support/case_names.h"
#include "real_window.h"

namespace tressette::xvfb {
namespace {

// Plays the same short game once for each kind of damage. The damage is done after the constructor
// has filled the program folder and before avvia, either to the copied files or through ambiente.
// From there the steps are common: dealer draw, deal, one card raised and played, window closed
// with exit code 0. Clicks take their positions from the latest reading kept in m.
TRESSETTE_CASI_PER_NOME

enum class Guasto { SenzaCartelle, WaveEMidiRotti, SenzaSoundfont, SenzaAudio };

// nome becomes the suffix of the test's name, through the generator given at the instantiation
// below.
struct Caso {
    const char* nome;
    Guasto guasto;
};

class MediaMancanti : public ::testing::TestWithParam<Caso> {};

TEST_P(MediaMancanti, SiGiocaESiChiude) {
    Programma p(TRESSETTE_BUILD_DIR, configurazioneDiProva(101));
    switch (GetParam().guasto) {
        case Guasto::SenzaCartelle:
            std::filesystem::remove_all(p.cartella / "sounds");
            std::filesystem::remove_all(p.cartella / "music");
            break;
        case Guasto::WaveEMidiRotti:
            std::ofstream(p.cartella / "sounds" / "complessivo.wav", std::ios::binary)
                << "RIFF\x10\0\0\0WAVEjunk";
            // This runs before Rotto.mid is created, so the 100-byte size applies to the copied
            // songs and not to that file.
            for (const auto& voce : std::filesystem::directory_iterator(p.cartella / "music"))
                std::filesystem::resize_file(voce.path(), 100);
            std::ofstream(p.cartella / "music" / "Rotto.mid", std::ios::binary)
                << "MThd\0\0\0\6garbage";
            break;
        case Guasto::SenzaSoundfont:
            p.ambiente.push_back("SDL_SOUNDFONTS=/nessuna/soundfont.sf2");
            break;
        case Guasto::SenzaAudio:
            // avvia adds its own SDL_AUDIODRIVER=dummy after the entries of ambiente, so this
            // value is the one found first.
            p.ambiente.push_back("SDL_AUDIODRIVER=nessuno");
            break;
    }
    p.avvia();
    Modello m =
        p.aspetta([](const Modello& m) { return m.c("dorsov").visibile && !m.c("testo").visibile; },
                  30, "il sorteggio");
    for (int i = 0; i < 4; ++i) {
        p.click(m, 400, 300);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    // The later wait for the raised card looks for List1 at 2600, so it must be seen elsewhere
    // first; otherwise that wait could end before the click had any effect.
    m = p.aspetta(
        [](const Modello& m) { return m.mano().size() == 10 && m.c("List1").left != 2600; }, 60,
        "la distribuzione");
    // The person leads: a card, then on without a call; the others answer.
    const int carta = m.mano().front();
    m = p.aspetta(
        [&](const Modello& n) {
            // The search runs backwards: the last "Tu" in the model decides, whatever colour an
            // earlier one has.
            for (auto it = n.testi.rbegin(); it != n.testi.rend(); ++it)
                if (it->testo == "Tu") return it->colore == "#ffffff";
            return false;
        },
        30, "il turno");
    p.click(m, m.c("carta", carta).left + 12, m.c("carta", carta).top + 50);
    m = p.aspetta([](const Modello& m) { return m.c("List1").left == 2600; }, 20,
                  "la carta sollevata");
    // The card moved when it was raised, so its position comes from the new reading, looked up by
    // the same code.
    p.click(m, m.c("carta", carta).left + 32, m.c("carta", carta).top + 50);
    p.aspetta(
        [&](const Modello& n) {
            // The raised card lies at top 373: there the wait goes on, while at 371 it ends. The
            // second test catches a card that has moved far to the right instead.
            return n.c("carta", carta).top < 373 - 1 || n.c("carta", carta).left > 800;
        },
        30, "la presa");
    EXPECT_EQ(p.chiudiFinestra(10), 0);
}

INSTANTIATE_TEST_SUITE_P(Guasti, MediaMancanti,
                         ::testing::Values(Caso{"SenzaCartelle", Guasto::SenzaCartelle},
                                           Caso{"WaveEMidiRotti", Guasto::WaveEMidiRotti},
                                           Caso{"SenzaSoundfont", Guasto::SenzaSoundfont},
                                           Caso{"SenzaAudio", Guasto::SenzaAudio}),
                         [](const auto& info) { return info.param.nome; });

}  // namespace
}  // namespace tressette::xvfb
