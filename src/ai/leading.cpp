// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/leading.h"

#include <array>

#include "ai/card_pickers.h"
#include "ai/hand_queries.h"

namespace tressette {

namespace {

// Seme_Esame after a search over the four suits that found nothing: one past the last suit.
constexpr uint8_t kOltreUltimoSeme = kSemi + 1;

bool uscita(const Stato& s, int valore, int seme) {
    return Carta_Uscita(s, valore, seme) == kVero;
}

bool tiene(const Stato& s, int seme, int valore) {
    return Ce(s, seme, valore) == 1;
}

// The seat was dealt the Asso of the suit.
bool avevaAsso(const Stato& s, int seme) {
    return semeValido(seme) && s.Accusi[s.Turno][kValAsso][seme] == 1;
}

// The call for a lead in Seme_Esame: none when the seat was dealt its Asso, else volo for the
// last card of the suit and striscio while more remain (the card led still counts here).
void chiamata(Stato& s) {
    const uint8_t seme = s.Seme_Esame;
    if (avevaAsso(s, seme)) return;
    const uint8_t quante = Quante(s, seme);
    if (quante == 1) s.Segnale[s.Turno] = kVolo;
    if (quante > 1) s.Segnale[s.Turno] = kStriscio;
}

// How a rule ends the search.
enum class Esito { nessuno, conChiamata, bussoFatto };

Esito treOnori(Stato& s) {
    const uint8_t seme = s.Seme_Esame;
    if (tiene(s, seme, kValRe) || uscita(s, kValRe, seme)) {
        Scelgo_la_Maggiore(s, seme);
        return Esito::conChiamata;
    }
    if (Quante(s, seme) > 3) {
        Scelgo_la_minore(s, seme);
        s.Segnale[s.Turno] = kBusso;
        return Esito::bussoFatto;
    }
    return Esito::nessuno;
}

Esito dueOnori(Stato& s) {
    const uint8_t seme = s.Seme_Esame;
    const bool asso = tiene(s, seme, kValAsso);
    const bool due = tiene(s, seme, kValDue);
    const bool tre = tiene(s, seme, kValTre);
    // With Asso and 2 the missing honour is the 3, with Asso and 3 it is the 2.
    if ((asso && due) || (asso && tre)) {
        if (uscita(s, due ? kValTre : kValDue, seme)) {
            Scelgo_la_Maggiore(s, seme);
            return Esito::conChiamata;
        }
        if (Quante(s, seme) > 2) {
            Scelgo_la_minore(s, seme);
            s.Segnale[s.Turno] = kBusso;
            return Esito::bussoFatto;
        }
        return Esito::nessuno;
    }
    if (due && tre && uscita(s, kValAsso, seme)) {
        Scelgo_la_Maggiore(s, seme);
        return Esito::conChiamata;
    }
    return Esito::nessuno;
}

// A lone honour is led once the other two honours of its suit have both been played.
Esito unOnore(Stato& s) {
    const uint8_t seme = s.Seme_Esame;
    const bool gioca =
        (tiene(s, seme, kValAsso) && uscita(s, kValTre, seme) && uscita(s, kValDue, seme)) ||
        (tiene(s, seme, kValDue) && uscita(s, kValAsso, seme) && uscita(s, kValTre, seme)) ||
        (tiene(s, seme, kValTre) && uscita(s, kValAsso, seme) && uscita(s, kValDue, seme));
    if (!gioca) return Esito::nessuno;
    Scelgo_la_Maggiore(s, seme);
    return Esito::conChiamata;
}

// Runs one block of rules over the suits 1..4 holding `onori` honours. Seme_Esame is the loop
// variable: it keeps the suit of a choice, or ends one past the last suit.
Esito blocco(Stato& s, const std::array<int16_t, 5>& Carte_Alte, int onori,
             Esito (*regola)(Stato&)) {
    for (s.Seme_Esame = 1; s.Seme_Esame <= kSemi; ++s.Seme_Esame) {
        if (Carte_Alte[s.Seme_Esame] != onori) continue;
        const Esito esito = regola(s);
        if (esito != Esito::nessuno) return esito;
    }
    return Esito::nessuno;
}

// The blocks in order: every suit with three honours goes before any suit with two, and so on.
struct Blocco {
    int onori;
    Esito (*regola)(Stato&);
};
constexpr Blocco kBlocchi[] = {{3, &treOnori}, {2, &dueOnori}, {1, &unOnore}};

}  // namespace

std::array<int16_t, 5> contoOnori(const Stato& s) {
    std::array<int16_t, 5> Carte_Alte{};
    for (uint8_t seme = 1; seme <= kSemi; ++seme)
        Carte_Alte[seme] = Ce(s, seme, kValAsso) + Ce(s, seme, kValDue) + Ce(s, seme, kValTre);
    return Carte_Alte;
}

void Scelta_Primo_Turno(Stato& s, Casuale& caso) {
    s.Posto_Scelto = 0;

    // Lead back the suit of the partner's busso, when the last trick was in that suit.
    if (s.Seme_Esame != 0 && s.Seme_Da_Ritornare[s.Turno] == s.Seme_Esame) {
        if (Quante(s, s.Seme_Esame) > 0) {
            Scelgo_la_Maggiore(s, s.Seme_Esame);
        } else {
            Scelgo_una_minore(s, caso);
        }
        s.Seme_Da_Ritornare[s.Turno] = 0;
        chiamata(s);
        return;
    }

    const std::array<int16_t, 5> Carte_Alte = contoOnori(s);

    for (const Blocco& b : kBlocchi) {
        switch (blocco(s, Carte_Alte, b.onori, b.regola)) {
            case Esito::conChiamata:
                chiamata(s);
                return;
            case Esito::bussoFatto:
                return;
            case Esito::nessuno:
                break;
        }
    }

    // No rule applied: a low card, no call; Seme_Esame stays one past the last suit.
    s.Seme_Esame = kOltreUltimoSeme;
    Scelgo_una_minore(s, caso);
}

}  // namespace tressette
