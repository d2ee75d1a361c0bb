// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match in progress and its file: written atomically at every safe point, removed when the
// match ends or a new one is chosen, and offered back at start-up. A file that cannot be read
// whole is kept aside, the person is told once, and the game starts as it always does.

#include <filesystem>
#include <optional>

#include "form/context.h"
#include "match/match_format.h"
#include "platform/files.h"

namespace tressette {

class PartitaInCorso : public ParteDelGioco {
  public:
    using ParteDelGioco::ParteDelGioco;

    // The match as it stands, with the generator's position, to the file.
    void salvo(PuntoSicuro punto, const Casuale& casuale);
    // The match is over or given up: its file goes.
    void chiudo();
    // At start-up: a match file that reads back whole, resumed or given up as the person
    // chooses.
    struct Offerta {
        std::optional<PartitaLetta> ripresa, abbandonata;
    };
    Offerta offroRipresa();

    // The declarations of each pair in each deal, for the record: counted at every deal's end.
    void contoAccusi();

    std::filesystem::path file;  // beside the settings file
    AccusiPerSmazzata accusi;

  private:
    bool scritturaFallita_ = false;  // the last save failed and was reported
};

// Reads the match file; a damaged one is moved aside (its new name in aParte) and nothing is
// returned. Shared by the game and the tests.
struct LetturaPartita {
    std::optional<PartitaLetta> partita;
    bool guasta = false;
    std::filesystem::path aParte;
};
LetturaPartita leggoPartita(Archivio& archivio, const std::filesystem::path& file);

// The number of declarations a seat made in the current deal.
int accusiDelPosto(const Stato& s, int posto);

}  // namespace tressette
