// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program on the headless platform: a program folder of its own in the platform's
// memory (settings file, sounds, music), the window model, the game, run from start-up until it
// ends.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/gioco.h"
#include "test_platform.h"

namespace tressette {

struct ImpostazioniPartita {
    // The settings file's text; empty for the standard one.
    std::string configurazione;
    std::optional<uint32_t> seme = 1;     // seeds the shuffles; none: the time of day
    Casuale::FonteSeme fonte{};           // when set, the seed source itself (seme is then unused)
    bool effetti = true;                  // a sounds/complessivo.wav in the program's folder
    std::vector<std::string> brani = {};  // music/<name>.mid files
    Dimensioni schermo{1280, 1024};
    const MisureTesto* misure = nullptr;  // a real font's measures; none: fixed-pitch ones
    // How work set aside runs; none: the headless platform's default.
    std::optional<LavoroInDisparte> lavoro{};
};

// The standard settings: speed 2, names Tu, Bruno, Carla, Dario, effects on, no music, calls by
// every seat, match to 21, no stored deck.
std::string configurazioneStandard();

class PartitaHeadless {
  public:
    explicit PartitaHeadless(const ImpostazioniPartita& impostazioni = {});
    ~PartitaHeadless();
    PartitaHeadless(const PartitaHeadless&) = delete;
    PartitaHeadless& operator=(const PartitaHeadless&) = delete;

    // Runs the program until it ends; returns its exit code.
    int esegui();

    // A file of the program's folder (empty when there is none), and the settings file read
    // back.
    std::string file(const std::filesystem::path& nome) const;
    Stato impostazioniSalvate() const;

    std::filesystem::path cartella;  // the program's folder, in the platform's memory
    PiattaformaDiProva p;
    FinestraDelGioco f;
    Gioco g;

  private:
    void preparo(const ImpostazioniPartita& imp);
};

}  // namespace tressette
