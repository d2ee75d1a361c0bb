// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/sdl_audio.h"

#include <SDL.h>

#include <QMetaObject>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace tressette {

namespace {

constexpr int kFrequenza = 44100;
constexpr int kCanaliUscita = 2;
constexpr int kFramesBuffer = 1024;
constexpr int kCanaleEffetti = 0;
constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kFinitaBene = 1;
constexpr int kInterrotta = 4;

bool esiste(const char* path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The mixer takes any file named .mid, or starting like one, for MIDI, and a damaged one then
// "plays" and ends at once: in sequential play a folder of such files would load piece after
// piece without pause. So a MIDI file must at least have the structure of one: a header chunk
// and whole chunks after it, one of them a track.
bool midiLeggibile(const std::filesystem::path& file) {
    constexpr std::uintmax_t kMassimo = 16u << 20;
    std::error_code ec;
    const std::uintmax_t dimensione = std::filesystem::file_size(file, ec);
    if (ec || dimensione > kMassimo) return false;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b(static_cast<size_t>(dimensione));
    if (!in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size())))
        return false;
    auto tipo = [&](size_t at, const char* t) { return std::memcmp(&b[at], t, 4) == 0; };
    if (b.size() >= 12 && tipo(0, "RIFF") && tipo(8, "RMID")) return true;  // wrapped MIDI
    constexpr size_t kTestaChunk = 8, kHeader = 6;
    if (b.size() < kTestaChunk + kHeader || !tipo(0, "MThd") || be32(&b[4]) < kHeader) return false;
    bool traccia = false;
    for (size_t at = 0; at < b.size();) {
        if (b.size() - at < kTestaChunk) return false;
        const std::uint64_t lunghezza = be32(&b[at + 4]);
        if (lunghezza > b.size() - at - kTestaChunk) return false;
        traccia = traccia || tipo(at, "MTrk");
        at += kTestaChunk + static_cast<size_t>(lunghezza);
    }
    return traccia;
}

bool sembraMidi(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".mid" || ext == ".midi" || ext == ".kar" || ext == ".rmi") return true;
    char testa[4] = {};
    std::ifstream in(file, std::ios::binary);
    return in.read(testa, sizeof testa) && std::memcmp(testa, "MThd", 4) == 0;
}

}  // namespace

SdlAudio::SdlAudio() {
    // SDL's own SIGINT/SIGTERM handlers would swallow a plain kill of the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    sdl_ = true;
    Mix_Init(MIX_INIT_MID | MIX_INIT_OGG);
    // The General MIDI soundfont at its standard place, unless the user named one in
    // SDL_SOUNDFONTS, which the mixer then reads itself.
    if (!std::getenv("SDL_SOUNDFONTS") && esiste(kSoundfont)) Mix_SetSoundFonts(kSoundfont);
    if (Mix_OpenAudio(kFrequenza, MIX_DEFAULT_FORMAT, kCanaliUscita, kFramesBuffer) != 0) return;
    int frequenza = 0, canali = 0;
    Uint16 formato = 0;
    if (Mix_QuerySpec(&frequenza, &formato, &canali) == 0 || frequenza <= 0 || canali <= 0) {
        Mix_CloseAudio();
        return;
    }
    frequenza_ = frequenza;
    bytesPerFrame_ = static_cast<int>(SDL_AUDIO_BITSIZE(formato) / 8) * canali;
    aperto_ = bytesPerFrame_ > 0;
    if (!aperto_) Mix_CloseAudio();
}

SdlAudio::~SdlAudio() {
    if (aperto_) Mix_CloseAudio();
    if (sdl_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// --- effects ---

EffettiSdl::EffettiSdl(const SdlAudio& audio) : audio_(audio) {}

EffettiSdl::~EffettiSdl() {
    chiudi();
}

void EffettiSdl::chiudi() {
    if (!file_) return;
    Mix_HaltChannel(kCanaleEffetti);
    for (auto& [chiave, tratto] : tratti_) Mix_FreeChunk(tratto);
    tratti_.clear();
    Mix_FreeChunk(file_);
    file_ = nullptr;
}

bool EffettiSdl::apri(const std::filesystem::path& file) {
    chiudi();
    if (!audio_.aperto()) return false;
    file_ = Mix_LoadWAV(file.c_str());
    return file_ != nullptr;
}

void EffettiSdl::suona(int daMs, int aMs) {
    if (!file_ || !audio_.aperto() || aMs <= daMs) return;
    const auto bpf = static_cast<std::uint64_t>(audio_.bytesPerFrame());
    const std::uint64_t frames = file_->alen / bpf;
    auto frame = [&](int ms) {
        const std::uint64_t f = static_cast<std::uint64_t>(std::max(ms, 0)) *
                                static_cast<std::uint64_t>(audio_.frequenza()) / 1000;
        return static_cast<std::uint32_t>(std::min(f, frames));
    };
    const std::uint32_t primo = frame(daMs), ultimo = frame(aMs);
    if (ultimo <= primo) return;
    Mix_Chunk*& tratto = tratti_[{primo, ultimo}];
    if (!tratto) {
        // The stretch points into the whole file's buffer, which stays loaded.
        tratto = Mix_QuickLoad_RAW(file_->abuf + primo * bpf,
                                   static_cast<Uint32>((ultimo - primo) * bpf));
        if (!tratto) {
            tratti_.erase({primo, ultimo});
            return;
        }
    }
    Mix_PlayChannel(kCanaleEffetti, tratto, 0);
}

// --- music ---

std::atomic<MusicaSdl*> MusicaSdl::attuale_{nullptr};

MusicaSdl::MusicaSdl(const SdlAudio& audio, EventQueue& coda) : audio_(audio), coda_(coda) {
    if (!audio_.aperto()) return;
    attuale_ = this;
    Mix_HookMusicFinished(&MusicaSdl::finita);
}

MusicaSdl::~MusicaSdl() {
    if (audio_.aperto() && attuale_ == this) {
        // Takes the audio lock: once it returns no end notice of ours is running.
        Mix_HookMusicFinished(nullptr);
        attuale_ = nullptr;
    }
    ferma();
    if (musica_) Mix_FreeMusic(musica_);
}

// On the audio thread (a piece ended) or inside Mix_HaltMusic: only post to the main thread.
void SDLCALL MusicaSdl::finita() {
    MusicaSdl* m = attuale_.load();
    if (!m) return;
    const std::uint64_t g = m->generazione_.load();
    QMetaObject::invokeMethod(
        m, [m, g] { m->fine(g); }, Qt::QueuedConnection);
}

void MusicaSdl::fine(std::uint64_t generazione) {
    if (generazione != generazione_.load() || !suonando_) return;
    suonando_ = false;
    if (notifica_) {
        Evento e;
        e.tipo = Evento::Tipo::FineMusica;
        e.indice = kFinitaBene;
        coda_.push(std::move(e));
    }
}

// Stops the piece now playing. A report asked for says whether the piece had already ended
// (its end notice may still be on its way) or was cut short.
void MusicaSdl::ferma() {
    if (!suonando_) return;
    const bool finitaGia = Mix_PlayingMusic() == 0;
    Mix_HaltMusic();
    ++generazione_;
    suonando_ = false;
    if (notifica_) {
        Evento e;
        e.tipo = Evento::Tipo::FineMusica;
        e.indice = finitaGia ? kFinitaBene : kInterrotta;
        coda_.push(std::move(e));
    }
}

void MusicaSdl::chiudi() {
    ferma();
    if (musica_) {
        Mix_FreeMusic(musica_);
        musica_ = nullptr;
    }
}

bool MusicaSdl::controlla(const std::filesystem::path& file) {
    const bool leggibile = !sembraMidi(file) || midiLeggibile(file);
    std::lock_guard<std::mutex> lock(controllo_);
    controllato_ = file;
    leggibile_ = leggibile;
    return leggibile;
}

bool MusicaSdl::apri(const std::filesystem::path& file) {
    chiudi();
    if (!audio_.aperto()) return false;
    bool giaControllato = false, leggibile = false;
    {
        std::lock_guard<std::mutex> lock(controllo_);
        giaControllato = controllato_ == file;
        leggibile = leggibile_;
    }
    if (!giaControllato) leggibile = controlla(file);
    if (!leggibile) return false;
    musica_ = Mix_LoadMUS(file.c_str());
    return musica_ != nullptr;
}

void MusicaSdl::suona(bool notifica) {
    if (!musica_) return;
    ferma();
    ++generazione_;
    notifica_ = notifica;
    suonando_ = Mix_PlayMusic(musica_, 0) == 0;
}

}  // namespace tressette
