// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match in progress and its file: written atomically at every safe point, removed when the
// match ends or a new one is chosen, and offered back at start-up. A file that cannot be read
// whole is kept aside, the person is told once, and the game starts as it always does.
//
// A match that ends (won, lost or given up) is counted in the person's record in three steps:
// its file is marked with the count about to be made, the record is written, the file goes. A
// program stopped anywhere between leaves a marked file, which the next start never offers: it
// finishes the count if the record is still the one the count was to be made on, and removes
// the file. So a match is counted once, whenever the program stops.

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
    // The match is over or given up and about to be counted: its file, marked with the count
    // (d.chiusura). False when it could not be written (the person is told once, as for salvo).
    bool segnoChiusura(const Stato& st, const DatiPartita& d);
    // The match is over or given up, and counted: its file goes.
    void chiudo();
    // At start-up: a match file that reads back whole, resumed or given up as the person
    // chooses, or, marked, a match whose count is to be finished without a question.
    struct Offerta {
        std::optional<PartitaLetta> ripresa, abbandonata, daContare;
    };
    Offerta offroRipresa();

    // The declarations of each side in each deal, for the record: counted at every deal's end.
    void contoAccusi();

    std::filesystem::path file;  // beside the settings file
    AccusiPerSmazzata accusi;

  private:
    bool scrivo(const std::string& testo);
    bool scritturaFallita_ = false;  // the last save failed and was reported
};

// Reads the match file; a damaged one is moved aside (its new name in aParte) and nothing is
// returned, an empty one (no write leaves one) is removed. Shared by the game and the tests.
struct LetturaPartita {
    std::optional<PartitaLetta> partita;
    bool guasta = false;
    std::filesystem::path aParte;
};
LetturaPartita leggoPartita(Archivio& archivio, const std::filesystem::path& file);

// The number of declarations a seat made in the current deal.
int accusiDelPosto(const Stato& s, int posto);

}  // namespace tressette
