// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions for the Esperto's tests: whole deals played out without the window, with every
// position kept just before its card was chosen.

#include <array>
#include <vector>

#include "ai/card_choice.h"
#include "ai/esperto/seat_view.h"
#include "deal_driver.h"
#include "rules/calls_shown.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette::prova {

// A budget small enough for the tests: a handful of worlds per choice.
constexpr uint16_t kTempoProva = 1;

// The levels of the seats 1..4, the search at the tests' small budget.
inline Livelli livelliDeiPosti(const std::array<uint8_t, 5>& livelli) {
    Livelli l;
    l.tempoMs = kTempoProva;
    for (int posto = 1; posto <= kPosti; ++posto) l.perPosto[posto] = livelli[posto];
    return l;
}

// The positions of `smazzate` deals played by the seats at the given levels (seat 1..4), each
// taken as the trick loop leaves it when the seat's choice starts (its card counted in
// Carte_Giocate, its declarations announced in the second trick).
inline std::vector<Stato> posizioniDiSmazzate(int smazzate, uint32_t seme,
                                              std::array<uint8_t, 5> livelli = {},
                                              uint8_t chiamateTutti = 1) {
    std::vector<Stato> out;
    Casuale caso(semiInSequenza(seme));
    SmazzataSenzaFinestra d(caso);
    d.s.Regole.chiamate = chiamateTutti;
    d.livelli = livelliDeiPosti(livelli);
    for (int k = 0; k < smazzate; ++k) {
        d.mescolaEDistribuisci(k % kPosti + 1);
        while (!d.finita()) {
            d.inizioTurno();
            out.push_back(d.s);
            d.registra(scelgo_carta_da_giocare(d.s, caso, d.livelli));
        }
    }
    return out;
}

// What a position may show the seat to play beyond the cards: the calls it has seen and the
// declarations, announced or still to come.
enum class VistaDelPosto {
    BussoDelCompagnoSulTavolo,
    BussoAvversario,
    Volo,
    Striscio,
    SemeDaRitornare,
    AccusoAnnunciato,
    AccusoDaAnnunciare,
    Tipi
};

inline std::vector<VistaDelPosto> vistaDelPosto(const Stato& s) {
    std::vector<VistaDelPosto> out;
    const esperto::SeatView v = esperto::buildSeatView(s);
    if (!v.consistent) return out;
    if (v.partnerBussoSuit >= 0) out.push_back(VistaDelPosto::BussoDelCompagnoSulTavolo);
    if (v.returnSuit >= 0) out.push_back(VistaDelPosto::SemeDaRitornare);
    std::array<bool, kStriscio + 1> viste{};
    for (size_t i = 0; i < s.Storia.size(); ++i) {
        const Giocata& g = s.Storia[i];
        if (g.posto == s.Turno || !chiamataMostrata(g.segnale, g.carta, i % kPosti == 0,
                                                    static_cast<int>(i) + 1, s.Regole))
            continue;
        if (g.segnale != kBusso || g.posto != compagnoDi(s.Regole, s.Turno))
            viste[g.segnale] = true;
    }
    if (viste[kBusso]) out.push_back(VistaDelPosto::BussoAvversario);
    if (viste[kVolo]) out.push_back(VistaDelPosto::Volo);
    if (viste[kStriscio]) out.push_back(VistaDelPosto::Striscio);
    bool annunciato = false, daAnnunciare = false;
    for (int p = 1; p <= kPosti; ++p) {
        if (p == s.Turno || s.Punti_Accuso[p] == 0) continue;
        (s.Accuso_Annunciato[p] ? annunciato : daAnnunciare) = true;
    }
    if (annunciato) out.push_back(VistaDelPosto::AccusoAnnunciato);
    if (daAnnunciare) out.push_back(VistaDelPosto::AccusoDaAnnunciare);
    return out;
}

// True when every kind above is among the positions.
inline bool copreOgniVista(const std::vector<Stato>& posizioni) {
    std::array<bool, static_cast<size_t>(VistaDelPosto::Tipi)> viste{};
    for (const Stato& s : posizioni)
        for (VistaDelPosto tipo : vistaDelPosto(s)) viste[static_cast<size_t>(tipo)] = true;
    for (bool v : viste)
        if (!v) return false;
    return true;
}

// Up to `perTipo` positions of each kind above (of seat `posto` alone when it is given), from
// deals played by the rule-based player and by the Esperto in turn: both knock, fly and drag,
// each by its own conventions.
inline std::vector<Stato> posizioniDopoLeChiamate(uint32_t seme, int perTipo, int posto = 0) {
    constexpr std::array<uint8_t, 5> kNormali = {}, kEsperti = {0, kLivelloEsperto, kLivelloEsperto,
                                                                kLivelloEsperto, kLivelloEsperto};
    constexpr int kSmazzateMassime = 200;
    std::array<int, static_cast<size_t>(VistaDelPosto::Tipi)> trovate{};
    std::vector<Stato> out;
    for (int k = 0; k < kSmazzateMassime; ++k) {
        const auto& livelli = k % 2 == 0 ? kNormali : kEsperti;
        for (const Stato& s : posizioniDiSmazzate(1, seme + static_cast<uint32_t>(k), livelli)) {
            if (posto != 0 && s.Turno != posto) continue;
            bool utile = false;
            for (VistaDelPosto tipo : vistaDelPosto(s)) {
                int& n = trovate[static_cast<size_t>(tipo)];
                if (n < perTipo) ++n, utile = true;
            }
            if (utile) out.push_back(s);
        }
        bool tutte = true;
        for (int n : trovate) tutte = tutte && n >= perTipo;
        if (tutte) break;
    }
    return out;
}

}  // namespace tressette::prova
