// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The format of the match file partita.qdt: the whole match in progress at a safe point, one
// field a line, so that a match closed in the middle can go on exactly where it stood.
//
//   tressette-partita 2            the kind of file and its version
//   punto mani|punteggio           where the flow stands: between two tricks, or at the score sheet
//   casuale U S E                  the generator: seeds drawn, the last seed, numbers given since
//   opzioni C P L                  calls by every seat (1, 2), target (0: 21, 1: 31), level
//   regole L L L L D M T A C       the rule book: the side of seats 1..4 (0: not at the table),
//                                  cards dealt, stock, target, declarations (0, 1), who may call
//                                  (0 nobody, 1 every seat, 2 the seat that leads)
//   nome N text                    the names of seats 1..4
//   ...                            deck, hands, memory, table, history, declarations
//   punti C.. T.. R                each side's card thirds of the deal and match total, replay
//   smazzate L N P..               side L's points of each deal
//   accusi_lati N A..              each side's declarations in each deal
//   chiusa E T.. S Y M D H M R     only in a match over and being counted in the record: how it
//                                  ended, its totals and deals, when, and the record it counts on
//   fine N H                       the number of bytes before this line and their FNV-1a hash
//
// A value "by side" is written once for each side of the rule book. Version 1, written before
// the rule book was kept, has no regole line (its rules are those its options give) and names
// the two pairs' lines coppia_a, coppia_b and accusi_coppie; it is still read.
//
// Every number is checked against its range, and the rule book, the hands, the history, the
// turn, the table, the points and the totals must tell one story by the rules, so that a
// damaged, truncated or foreign file is refused whole (ErrorePartita) and never half read.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"
#include "rules/file_signature.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette {

// The match file's name, beside the settings file.
constexpr const char* kNomeFilePartita = "partita.qdt";

// Where the flow stood when the file was written.
enum class PuntoSicuro : uint8_t {
    Mani,       // after the deal or after a trick was gathered: the next card is to be played
    Punteggio,  // the score sheet of a deal shows and the game waits for the next choice
};

// The declarations each side made in each deal of the match, by deal 1.. ([deal][side 1..]).
using AccusiPerSmazzata = std::vector<PerLato<uint8_t>>;

// A match over (won, lost or given up) that is being counted in the person's record. A match
// file that holds it is never offered again: the next start finishes the count, if the record is
// still the one it was to be counted on, and removes the file.
struct ChiusuraPartita {
    uint8_t esito = 0;          // as the record numbers it: 0 won, 1 lost, 2 given up
    PerLato<uint8_t> totali{};  // by side
    int smazzate = 0;           // the deals it counts
    DataOra quando;
    std::string registro;  // the impronta of the record's text before the count
    friend bool operator==(const ChiusuraPartita&, const ChiusuraPartita&) = default;
};
constexpr uint8_t kEsitoVinta = 0, kEsitoPersa = 1, kEsitoAbbandonata = 2;

// What the file holds beside the state record's own fields.
struct DatiPartita {
    PuntoSicuro punto = PuntoSicuro::Mani;
    Casuale::Posizione casuale;
    AccusiPerSmazzata accusi;
    std::optional<ChiusuraPartita> chiusura;
};

struct PartitaLetta {
    DatiPartita dati;
    Stato s;  // the match's fields; the rest as a fresh record has them
};

class ErrorePartita : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The longest match the file accepts, in deals.
constexpr int kSmazzateMassime = UINT8_MAX;

// The file's text for the match in progress.
std::string testoPartita(const Stato& s, const DatiPartita& d);

// Reads a match file's text; ErrorePartita when any line is missing, out of range or the end
// line does not match what precedes it.
PartitaLetta leggiTestoPartita(std::string_view testo);

// Puts the match's fields of a match read back into the running state; the options and names
// in force come with them, the person's preferences (speed, sounds, language) stay.
void riportoPartita(const Stato& letto, Stato& s);

}  // namespace tressette
