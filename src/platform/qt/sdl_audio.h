// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two media players on SDL2_mixer: stretches of one wave file for the sound effects, and
// one music piece at a time played to its end. Without an audio device, or with a missing or
// damaged file, every call quietly does nothing.

#include <SDL_mixer.h>

#include <QObject>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "platform/platform.h"
#include "platform/qt/event_queue.h"

namespace tressette {

// The audio device, opened once for both players.
class SdlAudio {
  public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool aperto() const { return aperto_; }
    int frequenza() const { return frequenza_; }  // frames per second
    int bytesPerFrame() const { return bytesPerFrame_; }

  private:
    bool sdl_ = false;
    bool aperto_ = false;
    int frequenza_ = 0;
    int bytesPerFrame_ = 0;
};

// Plays millisecond stretches of one wave file. All effects share one mixer channel: a new
// effect cuts the one still sounding, as one player would.
class EffettiSdl final : public LettoreEffetti {
  public:
    explicit EffettiSdl(const SdlAudio& audio);
    ~EffettiSdl() override;
    void chiudi() override;
    bool apri(const std::filesystem::path& file) override;
    void suona(int daMs, int aMs) override;

    // The whole file as loaded, in the device's format; nullptr when none is open.
    const Mix_Chunk* file() const { return file_; }

  private:
    const SdlAudio& audio_;
    Mix_Chunk* file_ = nullptr;  // the whole file, in the device's format
    // Stretches as chunks pointing into file_'s buffer, by first and last frame.
    std::map<std::pair<std::uint32_t, std::uint32_t>, Mix_Chunk*> tratti_;
};

// Plays one music file (MIDI through the soundfont, or any format the mixer reads) to its end.
// The end is noticed on the audio thread and posted to the main thread, where it is queued as
// FineMusica 1 if a report was asked for; closing a piece still playing with a report asked
// for queues FineMusica 4.
class MusicaSdl final : public QObject, public LettoreMusica {
  public:
    MusicaSdl(const SdlAudio& audio, EventQueue& coda);
    ~MusicaSdl() override;
    void chiudi() override;
    bool controlla(const std::filesystem::path& file) override;
    bool apri(const std::filesystem::path& file) override;
    void suona(bool notifica) override;

    bool suonando() const { return suonando_; }

  private:
    static void SDLCALL finita();
    void fine(std::uint64_t generazione);
    void ferma();

    const SdlAudio& audio_;
    EventQueue& coda_;
    Mix_Music* musica_ = nullptr;
    bool suonando_ = false;
    bool notifica_ = false;
    // Grows with every play and every stop: an end noticed for an earlier play is stale.
    std::atomic<std::uint64_t> generazione_{0};
    static std::atomic<MusicaSdl*> attuale_;
    // The last file checked (on any thread) and whether it can be played.
    std::mutex controllo_;
    std::filesystem::path controllato_;
    bool leggibile_ = false;
};

}  // namespace tressette
