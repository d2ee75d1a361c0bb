// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/card_pickers.h"

#include <array>
#include <span>

#include "ai/fallback_pick.h"
#include "ai/hand_queries.h"

namespace tressette {

namespace {

// The plain cards from the weakest up: 4, 5, 6, 7, Fante, Cavallo, Re.
constexpr std::array<int, 7> kLiscie = {4, 5, 6, 7, 8, 9, 10};
constexpr std::array<int, 10> kOrdineMinore = {4, 5, 6, 7, 8, 9, 10, kValDue, kValTre, kValAsso};
constexpr std::array<int, 10> kOrdineMaggiore = {kValAsso, kValDue, kValTre, 10, 9, 8, 7, 6, 5, 4};

template <std::size_t N>
void scegliInOrdine(Stato& s, uint8_t seme_, const std::array<int, N>& ordine) {
    s.Posto_Scelto = 0;
    if (Quante(s, seme_) == 0) return;
    for (int valore : ordine) {
        if (Ce(s, seme_, valore) == 1) {
            s.Posto_Scelto = Trovo_Carta(s, valore, seme_);
            return;
        }
    }
}

constexpr std::array<int, 1> kSoloDue = {kValDue};
constexpr std::array<int, 1> kSoloTre = {kValTre};
constexpr std::array<int, 1> kSoloAsso = {kValAsso};

// A pass of Scelgo_una_minore: the honours a suit must lack to be searched, and the values
// tried in it.
struct Passata {
    bool senzaAsso;
    bool senzaDue;
    bool senzaTre;
    std::span<const int> valori;
};

constexpr Passata kPassate[] = {
    {true, true, true, kLiscie},     // no honour at all
    {true, false, true, kLiscie},    // neither Asso nor 3
    {true, true, false, kLiscie},    // neither Asso nor 2
    {false, true, true, kLiscie},    // neither 2 nor 3
    {true, false, false, kLiscie},   // no Asso
    {false, true, false, kLiscie},   // no 2
    {false, false, true, kLiscie},   // no 3
    {false, false, false, kLiscie},  // any suit
    {false, false, false, kSoloDue},  {false, false, false, kSoloTre},
    {false, false, false, kSoloAsso},
};

bool ammessa(const Stato& s, uint8_t seme, const Passata& p) {
    if (p.senzaAsso && Ce(s, seme, kValAsso) == 1) return false;
    if (p.senzaDue && Ce(s, seme, kValDue) == 1) return false;
    if (p.senzaTre && Ce(s, seme, kValTre) == 1) return false;
    return true;
}

// The random step, reached only when Memoria shows no card for the seat: an unplayed card of
// value 4 or more, drawn among those the hand holds; when it holds only honours, a legal card
// chosen without chance (see fallback_pick.h).
void ripiegoCasuale(Stato& s, Casuale& caso) {
    contaRipiego();
    PostiAmmessi ammessi;
    for (int n = 1; n <= kCartePerMano; ++n) {
        const uint8_t voce = s.Mani[s.Turno][n];
        if (inMano(voce) && ValCarta(voce) >= kValMinimoLiscio) ammessi.aggiungi(n);
    }
    s.Posto_Scelto = estraiPosto(ammessi, caso);
    if (s.Posto_Scelto == 0) s.Posto_Scelto = postoLegale(s);
    s.Carta_Scelta = s.Mani[s.Turno][s.Posto_Scelto];
}

}  // namespace

void Scelgo_la_minore(Stato& s, uint8_t seme_) {
    scegliInOrdine(s, seme_, kOrdineMinore);
}

void Scelgo_la_Maggiore(Stato& s, uint8_t seme_) {
    scegliInOrdine(s, seme_, kOrdineMaggiore);
}

void Scelgo_una_minore(Stato& s, Casuale& caso) {
    for (const Passata& passata : kPassate) {
        for (uint8_t seme = 1; seme <= kSemi; ++seme) {
            if (!ammessa(s, seme, passata)) continue;
            for (int valore : passata.valori) {
                if (Ce(s, seme, valore) == 1) {
                    s.Posto_Scelto = Trovo_Carta(s, valore, seme);
                    s.Carta_Scelta = s.Mani[s.Turno][s.Posto_Scelto];
                    return;
                }
            }
        }
    }
    ripiegoCasuale(s, caso);
}

}  // namespace tressette
