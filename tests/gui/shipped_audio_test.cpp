// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped sound file and music pieces, played through SDL2_mixer on the dummy driver: each
// piece loads and sounds, and the effect file opens.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/qt/event_queue.h"
#include "platform/qt/sdl_audio.h"

namespace tressette {
namespace {

std::atomic<int> gPicco{0};

// Listens to the mixed output: the loudest sample heard since the last reset.
void ascolta(void*, Uint8* flusso, int byte) {
    const auto* campioni = reinterpret_cast<const Sint16*>(flusso);
    int picco = 0;
    for (int i = 0; i < byte / 2; ++i)
        picco = std::max(picco, std::abs(static_cast<int>(campioni[i])));
    int prima = gPicco.load();
    while (picco > prima && !gPicco.compare_exchange_weak(prima, picco)) {
    }
}

class AudioSpedito : public ::testing::Test {
  protected:
    void SetUp() override { qputenv("SDL_AUDIODRIVER", "dummy"); }
    const std::filesystem::path assets = TRESSETTE_ASSETS_DIR;
};

TEST_F(AudioSpedito, OgniBranoSiCaricaESuona) {
    if (!std::filesystem::exists("/usr/share/sounds/sf2/TimGM6mb.sf2"))
        GTEST_SKIP() << "no soundfont";
    SdlAudio audio;
    ASSERT_TRUE(audio.aperto());
    EventQueue coda;
    MusicaSdl musica(audio, coda);
    Mix_SetPostMix(ascolta, nullptr);
    int brani = 0;
    for (const auto& voce : std::filesystem::directory_iterator(assets / "music")) {
        if (voce.path().extension() != ".mid") continue;
        ++brani;
        ASSERT_TRUE(musica.apri(voce.path())) << voce.path();
        gPicco = 0;
        musica.suona(false);
        // A second of the piece, mixed in real time.
        const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (gPicco.load() < 1000 && std::chrono::steady_clock::now() < fine)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_GE(gPicco.load(), 1000) << voce.path() << " is silent";
        musica.chiudi();
    }
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_GE(brani, 4);
}

TEST_F(AudioSpedito, IlFileDegliEffettiSiApre) {
    SdlAudio audio;
    ASSERT_TRUE(audio.aperto());
    EffettiSdl effetti(audio);
    EXPECT_TRUE(effetti.apri(assets / "sounds" / "complessivo.wav"));
}

}  // namespace
}  // namespace tressette
