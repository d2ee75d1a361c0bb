// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The person's record, statistiche.qdt beside the settings file: matches played, won and lost by
// computer level and target, deals, points and declarations of each pair, the longest winning
// run and the last matches. One field a line, with an end line that tells a whole file:
//
//   tressette-statistiche 1
//   partite L M G V P        by level L (0..2) and target M (0: 21, 1: 31): played, won, lost
//   smazzate N               deals played
//   punti A B                whole points of pair A (the person's) and pair B over those deals
//   accusi A B               declarations of each pair
//   serie S M                the current winning run and the longest
//   ultime N                 then N lines "partita AAAA-MM-GG HH:MM A B L M esito"
//   fine N H

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

namespace tressette {

constexpr const char* kNomeFileStatistiche = "statistiche.qdt";
constexpr int kLivelliRegistrati = 3;  // Normale, Esperto, Campione
constexpr int kMeteRegistrate = 2;     // 21, 31
constexpr std::array<int, kMeteRegistrate> kMeteDelRegistro = {21, 31};
constexpr size_t kUltimePartite = 20;

// How a match ended for the person's pair: won, lost, or given up for a new one.
enum class Esito : uint8_t { Vinta, Persa, Abbandonata };

struct PartitaRegistrata {
    DataOra quando;
    int puntiA = 0, puntiB = 0;  // the match's totals
    uint8_t livello = 0, meta = 0;
    Esito esito = Esito::Persa;
    friend bool operator==(const PartitaRegistrata&, const PartitaRegistrata&) = default;
};

struct Conteggio {
    uint32_t giocate = 0, vinte = 0, perse = 0;
    friend bool operator==(const Conteggio&, const Conteggio&) = default;
};

struct Registro {
    std::array<std::array<Conteggio, kMeteRegistrate>, kLivelliRegistrati> partite{};
    uint32_t smazzate = 0;
    std::array<uint64_t, 3> punti{};   // pairs 1 and 2
    std::array<uint32_t, 3> accusi{};  // pairs 1 and 2
    uint32_t serie = 0, serieMassima = 0;
    std::vector<PartitaRegistrata> ultime;  // the oldest first
    friend bool operator==(const Registro&, const Registro&) = default;
};

// A match as the record counts it: the deals it played with their points and declarations.
struct PartitaGiocata {
    PartitaRegistrata partita;
    uint32_t smazzate = 0;
    std::array<uint64_t, 3> punti{};
    std::array<uint32_t, 3> accusi{};
};

class ErroreRegistro : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Counts a match in the record. A match given up counts as played and lost.
void registro(Registro& r, const PartitaGiocata& g);

std::string testoRegistro(const Registro& r);
// Reads a record's text; ErroreRegistro when anything is missing, out of range or inconsistent.
Registro leggiTestoRegistro(std::string_view testo);

}  // namespace tressette
