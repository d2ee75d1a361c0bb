// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one game-state record. Every procedure of the game reads and writes these fields by name.
// Arrays are sized so that the game's own index ranges are valid as written (seats 1..4,
// slots 1..10, suits 1..4, deals 1..); entry 0 of a 1-based table is never used.
// Every field starts at zero or at the empty text; fixed 10-character texts start as NULs.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/card.h"
#include "rules/rule_book.h"

namespace tressette {

// A fixed text of 10 characters, addressed by position 1..10 (position 0 unused).
using Testo10 = std::array<char, 11>;
constexpr char kSegnoTenuta = '*';  // Memoria: the seat holds the card of that value

// Declarations a seat will announce: one entry per value 1..3 (0 nothing, 8 four of a kind,
// 1..4 three of a kind with that suit missing) and, kept apart, one mark per suit 1..4
// (7 for a napoletana of that suit).
struct Dichiarazione {
    std::array<uint8_t, 4> valore{};  // indexes 1..3
    std::array<uint8_t, 5> seme{};    // indexes 1..4
};
constexpr uint8_t kAccusoQuattro = 8;
constexpr uint8_t kAccusoNapoletana = 7;

// A card played in the current deal, as everyone at the table saw it.
struct Giocata {
    uint8_t posto = 0;
    uint8_t carta = 0;
    uint8_t segnale = 0;  // the call that went with it
};

// Call numbers of Segnale.
enum : uint8_t { kNessuna = 0, kVolo = 1, kBusso = 2, kStriscio = 3 };

// Truth values as the game stores them.
constexpr int16_t kVero = -1;
constexpr int16_t kFalso = 0;

// Stato_Click: clicks on the person's cards ignored / accepted.
constexpr int16_t kClickBloccati = 100;
constexpr int16_t kClickAccettati = 0;

// Messaggio: what the dealer draw waits for.
inline const std::string kMessaggioSorteggio = "Scelta Cartaro";         // clicks on the deck
inline const std::string kMessaggioNomi = "Personalize Players";         // the name editor is open
inline const std::string kMessaggioSorteggioDaCapo = "Scelta Cartaro_";  // the editor just closed

// Pos_Lista: the call list's state while the person's lead waits at its lift point.
inline const std::string kListaInAttesa = "2600";   // the game waits for the person's call
inline const std::string kChiamataScelta = "2500";  // a call was chosen from the list
inline const std::string kSenzaChiamata = "2800";   // the card goes on without a call

// The language of the texts (the settings file's 52nd line).
enum : uint8_t { kLinguaItaliana = 0, kLinguaInglese = 1 };

// Computer level (the settings file's 51st line).
enum : uint8_t { kLivelloNormale = 0, kLivelloEsperto = 1, kLivelloCampione = 2 };

// The record is grouped into sub-records, one for each part of the game; Stato joins them, so
// that every procedure reads and writes the fields by their names (s.Mani, s.Turno...) while a
// function that needs only one part can take that part alone.

// Cards, hands and tricks.
struct Carte {
    std::array<int16_t, kCarte + 1> Mazzo{};          // deck positions 1..40
    std::array<std::array<uint8_t, 12>, 5> Mani{};    // [seat 0..4][slot 0..11]
    std::array<std::array<Testo10, 5>, 5> Memoria{};  // [seat 1..4][suit 1..4], position 1..10
    std::array<uint8_t, 5> Tavolo{};        // card of each seat in the current trick, 1..4
    std::array<uint8_t, 5> Ultima_Presa{};  // the last trick, by seat
    uint8_t Carta_Scelta = 0;
    uint8_t Posto_Scelto = 0;
};

// Turn and deal progress, and what every seat has seen of the current deal.
struct Andamento {
    uint8_t Cartaro = 0;
    uint8_t Turno = 0;
    uint8_t Primo_Di_Mano = 0;
    uint8_t Carte_Giocate = 0;
    uint8_t Mano_Num = 0;
    uint8_t Smazzata = 0;
    std::array<uint8_t, 5> Segnale{};  // 1..4
    // The cards played in order with their calls, and which seats have announced their
    // declarations. The computer's "Esperto" level reads only this, its own hand and the table,
    // never another seat's hand.
    std::vector<Giocata> Storia;
    std::array<bool, 5> Accuso_Annunciato{};  // 1..4
};

// What the rule-based computer player carries from one choice to the next.
struct MemoriaDelComputer {
    uint8_t Seme_Esame = 0;
    std::array<uint8_t, 5> Seme_Da_Ritornare{};  // 1..4
};

// The dealer draw.
struct Sorteggio {
    std::array<uint8_t, 5> Carte_Cartaro{};  // 1..4
    int16_t Pescate = 0;
};

// Declarations and points. The points are kept by side (1.., as the rule book numbers them:
// 1 the pair of seats 1 and 3, 2 the pair of seats 2 and 4 in the classic game).
struct Punteggio {
    std::array<std::array<std::array<uint8_t, 5>, 4>, 5> Accusi{};  // [seat][value 0..3][suit 0..4]
    std::array<Dichiarazione, 5> Accuso_Dichiarato{};               // [seat 1..4]
    std::array<uint8_t, 5> Punti_Accuso{};                          // 0..4 by seat
    PerLato<Terzi> Punti_Carte{};  // the card thirds each side took in the current deal
    // Points of each side in each deal of the match, Punti_Smazzate[side][deal 1..]: side 1's
    // is the design's Punti_Coppia_A, side 2's its Punti_Coppia_B. The tables hold ten deals and
    // grow when a match runs longer (sides tied at or above the target).
    PerLato<std::vector<Terzi>> Punti_Smazzate = tabelleVuote();
    PerLato<uint8_t> Totali{};  // the match totals by side

    static constexpr int kSmazzateBase = 10;

    // A side's points of a deal, growing its table when a deal beyond its size starts.
    Terzi& puntiSmazzata(int lato, int smazzata) {
        std::vector<Terzi>& tabella = Punti_Smazzate[lato];
        if (smazzata >= static_cast<int>(tabella.size())) tabella.resize(smazzata + 1, 0);
        return tabella[smazzata];
    }

    // Every side's table, ten deals long and empty.
    static PerLato<std::vector<Terzi>> tabelleVuote() {
        PerLato<std::vector<Terzi>> t;
        for (int lato = 1; lato <= kLatiMassimi; ++lato) t[lato].assign(kSmazzateBase + 1, 0);
        return t;
    }
};

// The options and the names, as the settings file keeps them.
struct Impostazioni {
    uint8_t Velocita = 0;
    float Ritardo_Base = 0;  // Velocita x 10, the divisor of every pause
    uint8_t Chiamate_Tutti = 0;
    uint8_t Punteggio_Scelto = 0;
    uint8_t Fruscio = 0;
    uint8_t Musica = 0;
    // "MODO SEQUENZIALE" is checked: the settings file then keeps 101 on its music line, whatever
    // piece is playing when it is written.
    bool Musica_Sequenziale = false;
    uint8_t Livello = kLivelloNormale;
    uint8_t Lingua = kLinguaItaliana;             // the language of every text
    uint8_t Guida = 0;                            // the guide's lines for a first match, 0 or 1
    uint8_t Chiamate_Sul_Tavolo = 0;              // each call written beside its card, 0 or 1
    std::array<std::string, 5> Nomi_Giocatori{};  // 1..4
};

// Fixed tables.
struct TabelleFisse {
    std::array<std::string, 5> Nomi_Semi{};    // 0..4, entry 0 empty
    std::array<std::string, 4> Nomi_Accuso{};  // 1..3
    std::array<uint8_t, 2> Mete{};             // 0: 21, 1: 31
    std::array<int16_t, 6> Segmenti_Suono{};   // 0..5
};

// The person's input and the match loop's flags (truth values 0 and -1), polled by the waits.
struct Interazione {
    int16_t Carta_Mostrata = 0;  // the card held up with the right button
    int16_t Stato_Click = 0;     // kClickBloccati / kClickAccettati
    int16_t Ripeti_Scelta = 0;   // the person's last card was refused
    std::string Pos_Lista;       // kListaInAttesa, kChiamataScelta, kSenzaChiamata
    std::string Messaggio;       // kMessaggioSorteggio, kMessaggioNomi, kMessaggioSorteggioDaCapo
    int16_t Continua_Richiesto = 0;
    int16_t Nuova_Richiesta = 0;
    int16_t Ripeti_Attivo = 0;
    int16_t Tempo_Scaduto = 0;
    uint8_t Guida_Vista = 0;  // the guide's lines already shown in this match, a bit each
};

// The rules the match is played by: set at each match set-up from the options and kept equal to
// them (rules/rule_options.h), saved in the match file and put back from it.
struct RegoleInVigore {
    Regolamento Regole;
};

struct Stato : Carte,
               Andamento,
               MemoriaDelComputer,
               Sorteggio,
               Punteggio,
               Impostazioni,
               TabelleFisse,
               Interazione,
               RegoleInVigore {};

// Fills the fixed tables that start-up fills (Mete, Nomi_Semi, Nomi_Accuso, Segmenti_Suono).
void riempiTabelleFisse(Stato& s);

// Reset for a new match.
void Azzera(Stato& s);

// Clears the held-card marks (every character NUL) and rebuilds them from the dealt hands.
void costruisciMemoria(Stato& s);

}  // namespace tressette
