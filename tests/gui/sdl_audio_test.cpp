// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL2_mixer players on the dummy audio driver.
#include "platform/qt/sdl_audio.h"

#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "qt_platform_fixture.h"

namespace tressette {
namespace {

// A mono 16-bit wave file of a tone, at a rate the mixer must convert.
std::filesystem::path scriviWav(const std::filesystem::path& file, double secondi) {
    constexpr std::uint32_t kRate = 22050;
    // A fraction of a sample is dropped: 1.0 s gives 22050 samples and so 44100 data bytes, 0.5 s
    // gives 11025 samples.
    const auto campioni = static_cast<std::uint32_t>(secondi * kRate);
    std::vector<std::int16_t> dati(campioni);
    for (std::uint32_t i = 0; i < campioni; ++i)
        dati[i] = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / kRate));
    std::ofstream out(file, std::ios::binary);
    // The helpers copy the integers in the host's byte order, which on a little-endian machine is
    // the order RIFF fields use.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t byteDati = campioni * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining headers plus the
    // samples, 44136 for one second.
    u32(36 + byteDati);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long, the sum of the six fields that follow: 2 + 2 + 4 + 4 + 2
    // + 2.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second, then bytes per frame, then bits per sample. They must agree with each
    // other: one channel of 16 bits is 2 bytes a frame, so 44100 bytes a second.
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(byteDati);
    out.write(reinterpret_cast<const char*>(dati.data()), byteDati);
    // The stream is closed as the function returns, so a caller can hand the path straight to a
    // player and find the file complete.
    return file;
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads the variable when its audio starts, so it must be set before a test builds its
        // SdlAudio.
        qputenv("SDL_AUDIODRIVER", "dummy");
        ASSERT_TRUE(dir.isValid());
    }
    std::filesystem::path percorso(const char* nome) const {
        return std::filesystem::path(dir.path().toStdString()) / nome;
    }
    QTemporaryDir dir;
};

// Finds the stretch from outside: the chunk on channel 0 must point into the buffer of the whole
// loaded file, so a pointer difference gives its start and alen its length.
TEST_F(SdlAudioTest, AnEffectPlaysExactlyItsStretch) {
    SdlAudio audio;
    ASSERT_TRUE(audio.aperto());
    EffettiSdl effetti(audio);
    ASSERT_TRUE(effetti.apri(scriviWav(percorso("complessivo.wav"), 1.0)));
    const Mix_Chunk* tutto = effetti.file();
    ASSERT_NE(tutto, nullptr);
    const auto bpf = static_cast<std::uint32_t>(audio.bytesPerFrame());
    // Multiplies before dividing, so only the final result is truncated. At 44100 Hz, 160 ms is
    // 7056 frames, or 28224 bytes with 4 bytes a frame.
    const auto frame = [&](int ms) {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms) * audio.frequenza() /
                                          1000);
    };
    // The end comes from the loaded chunk and not from the nominal second, so the expected length
    // holds however the rate conversion rounds.
    const std::uint32_t fine = tutto->alen;

    struct Caso {
        int da, a;
        std::uint32_t primoByte, byte;
    };
    const Caso casi[] = {
        {0, 160, 0, frame(160) * bpf},
        {160, 320, frame(160) * bpf, (frame(320) - frame(160)) * bpf},
        {900, 1500, frame(900) * bpf, fine - frame(900) * bpf},  // cut at the file's end
    };
    // The channel is not halted between cases, so each call must also replace a stretch that may
    // still be sounding.
    for (const Caso& c : casi) {
        effetti.suona(c.da, c.a);
        // Mix_GetChunk gives the chunk last put on the channel even if it has ended, which is why
        // Mix_Playing is checked as well.
        const Mix_Chunk* suona = Mix_GetChunk(0);
        ASSERT_NE(suona, nullptr) << c.da;
        EXPECT_TRUE(Mix_Playing(0)) << c.da;
        EXPECT_EQ(static_cast<std::uint32_t>(suona->abuf - tutto->abuf), c.primoByte) << c.da;
        EXPECT_EQ(suona->alen, c.byte) << c.da;
        // A length that is not a whole number of frames would cut a sample or a channel group in
        // two.
        EXPECT_EQ(suona->alen % bpf, 0u);
    }
    // A stretch wholly past the end, or empty, plays nothing.
    Mix_HaltChannel(0);
    effetti.suona(1200, 1500);
    effetti.suona(300, 300);
    // One check serves both calls. The halt before them matters, because the stretch from 900 ms
    // may still be sounding and would make this fail.
    EXPECT_FALSE(Mix_Playing(0));
}

TEST_F(SdlAudioTest, AMissingOrDamagedFileLeavesEffectsSilent) {
    SdlAudio audio;
    ASSERT_TRUE(audio.aperto());
    EffettiSdl effetti(audio);
    EXPECT_FALSE(effetti.apri(percorso("manca.wav")));
    // Playing after a refused open must be harmless, with no chunk loaded to cut the stretch from.
    effetti.suona(0, 160);
    EXPECT_FALSE(Mix_Playing(0));

    std::ofstream(percorso("rotto.wav"), std::ios::binary) << "RIFF\x10\0\0\0WAVEjunk";
    EXPECT_FALSE(effetti.apri(percorso("rotto.wav")));
    effetti.suona(0, 160);
    EXPECT_FALSE(Mix_Playing(0));
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceNothingPlaysAndNothingBreaks) {
    // Replaces the driver chosen in SetUp, and has to come before SdlAudio is built to have an
    // effect.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudio audio;
    EXPECT_FALSE(audio.aperto());
    EffettiSdl effetti(audio);
    // The wave file itself is well formed, so the refusal comes from the closed device. The music
    // player below is given the same file.
    EXPECT_FALSE(effetti.apri(scriviWav(percorso("complessivo.wav"), 0.5)));
    effetti.suona(0, 160);
    EventQueue coda;
    MusicaSdl musica(audio, coda);
    EXPECT_FALSE(musica.apri(percorso("complessivo.wav")));
    musica.suona(true);
    musica.chiudi();
    // The report was requested and the player closed, yet a piece that never started must queue no
    // end event.
    EXPECT_TRUE(coda.empty());
}

// The music player, through the real pump.
class MusicTest : public QtPlatformTest {
  protected:
    std::filesystem::path wav(const char* nome, double secondi) {
        return scriviWav(std::filesystem::path(dir.path().toStdString()) / nome, secondi);
    }
    QTemporaryDir dir;
};

TEST_F(MusicTest, APieceThatEndsReportsOne) {
    LettoreMusica& m = p->musica();
    ASSERT_TRUE(m.apri(wav("breve.wav", 0.3)));
    m.suona(true);
    const auto fine = attendiEvento(Evento::Tipo::FineMusica);
    ASSERT_TRUE(fine) << "no end report";
    // The index tells how the piece ended: 1 when it ran out by itself, 4 when it was closed while
    // playing.
    EXPECT_EQ(fine->indice, 1);
    EXPECT_FALSE(attendiEvento(Evento::Tipo::FineMusica, 200)) << "a second report";
}

TEST_F(MusicTest, ClosingAPlayingPieceReportsFour) {
    LettoreMusica& m = p->musica();
    // Five seconds is far longer than the short pump below, so the piece is still playing when it
    // is closed.
    ASSERT_TRUE(m.apri(wav("lungo.wav", 5)));
    m.suona(true);
    pompa(50);
    m.chiudi();
    const auto v = pompa(100);
    // Counts events of every type, so neither a second report nor an unrelated event may slip in.
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].tipo, Evento::Tipo::FineMusica);
    EXPECT_EQ(v[0].indice, 4);
}

TEST_F(MusicTest, WithoutAReportRequestedTheEndIsSilent) {
    LettoreMusica& m = p->musica();
    ASSERT_TRUE(m.apri(wav("breve.wav", 0.2)));
    m.suona(false);
    // The loop is bounded at 500 rounds, so a player that never stops fails the next check and
    // does not hang the test.
    for (int i = 0; i < 500 && p->musicaSdl().suonando(); ++i) pompa(20);
    EXPECT_FALSE(p->musicaSdl().suonando());
    EXPECT_FALSE(attendiEvento(Evento::Tipo::FineMusica, 100));
    m.chiudi();  // closing an ended piece reports nothing either
    EXPECT_FALSE(attendiEvento(Evento::Tipo::FineMusica, 50));
}

TEST_F(MusicTest, OnlyFilesShapedLikeMusicOpen) {
    // A one-note MIDI file: header, one track with a note on, a note off, the end of track.
    const std::string traccia("\x00\x90\x3c\x40\x60\x80\x3c\x40\x00\xff\x2f\x00", 12);
    // The explicit length of 14 is needed because the header contains zero bytes, where a plain C
    // string would end.
    const std::string intestazione("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
    // The track length field, 0x0c, must equal the 12 bytes of the track that follows.
    const std::string midi = intestazione + "MTrk" + std::string("\0\0\0\x0c", 4) + traccia;
    const auto scrivi = [&](const char* nome, const std::string& dati) {
        const auto file = std::filesystem::path(dir.path().toStdString()) / nome;
        // Inserting a std::string writes all its bytes, zeros included, and the temporary stream
        // closes at the end of this statement, before the path is used.
        std::ofstream(file, std::ios::binary) << dati;
        return file;
    };
    LettoreMusica& m = p->musica();
    EXPECT_TRUE(m.apri(scrivi("uno.mid", midi)));
    // Damaged: garbage, a track cut short, a header without any track.
    EXPECT_FALSE(m.apri(scrivi("rotto.mid", "MThd garbage")));
    // Drops the end-of-track event, so 9 bytes follow a length field that still promises 12.
    EXPECT_FALSE(m.apri(scrivi("corto.mid", midi.substr(0, midi.size() - 3))));
    EXPECT_FALSE(m.apri(scrivi("vuoto.mid", intestazione)));
    EXPECT_FALSE(m.apri(scrivi("testo.mid", "not music at all")));
    // The last open was refused, so even with a report requested no end event may arrive.
    m.suona(true);
    EXPECT_FALSE(attendiEvento(Evento::Tipo::FineMusica, 100));
}

}  // namespace
}  // namespace tressette
