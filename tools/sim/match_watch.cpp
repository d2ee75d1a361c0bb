// SPDX-License-Identifier: GPL-3.0-or-later
#include "match_watch.h"

#include "rules/trick_points.h"

namespace tressette {

namespace {
// Limits the stored texts only: after 25 violations, violazioni is 25 and descrizioni holds the
// first 20.
constexpr size_t kDescrizioniMassime = 20;
// The sides the summary counts apart: A and B, the sides of seats 1 and 2.
constexpr int kLatoA = 1, kLatoB = 2;
// A deal's whole points, declarations aside, when one side takes every card.
constexpr int kPuntiSmazzata = 11;
}  // namespace

void OsservatorePartite::violazione(const std::string& cosa) {
    ++violazioni;
    if (descrizioni.size() < kDescrizioniMassime) descrizioni.push_back(cosa);
}

void OsservatorePartite::partitaIniziata(const Stato&) {
    // Counts matches started, to number the trace; partite counts those finished.
    ++partita_;
    if (traccia_) std::fprintf(traccia_, "match %ld\n", partita_);
}

void OsservatorePartite::smazzataDistribuita(const Stato& s) {
    ultimoCartaro = s.Cartaro;
    // The marks cover one deal: cartaGiocata sets them and smazzataSaldata expects all of them
    // set.
    std::fill(std::begin(giocata_), std::end(giocata_), false);
    bool vista[kCarte + 1] = {};
    for (int posto = 1; posto <= kPosti; ++posto) {
        for (int n = 1; n <= kCartePerMano; ++n) {
            const int c = s.Mani[posto][n];
            // The range is tested first, since c then indexes vista. With forty places to fill and
            // forty cards, no invalid or repeated card also means that none is missing.
            if (c < 1 || c > kCarte || vista[c]) {
                violazione("mani non valide: carta " + std::to_string(c) + " del posto " +
                           std::to_string(posto));
            } else {
                vista[c] = true;
            }
        }
    }
    if (traccia_) {
        std::fprintf(traccia_, "deal %ld %d dealer %d first %d\ndeck", partita_, s.Smazzata,
                     s.Cartaro, s.Turno);
        for (int i = 1; i <= kCarte; ++i) std::fprintf(traccia_, " %d", s.Mazzo[i]);
        std::fprintf(traccia_, "\n");
    }
}

// Expects to be called when the card is already marked as played in the hand, but Turno still
// names the seat that played it.
void OsservatorePartite::cartaGiocata(const Stato& s) {
    const int posto = s.Turno, c = s.Carta_Scelta;
    if (c < 1 || c > kCarte) {
        violazione("carta non valida " + std::to_string(c));
        // Without this return the number would index giocata_ out of its bounds. The other
        // violations are only noted, and the play is still traced.
        return;
    }
    if (giocata_[c]) violazione("carta " + std::to_string(c) + " giocata due volte");
    giocata_[c] = true;
    // The card must have been in the seat's hand, and follow the suit led when the seat could.
    bool inMano = false, poteva = false;
    // 0 stands for no suit to follow, as the leader may play any card.
    const uint8_t semeGiocato = posto == s.Primo_Di_Mano ? 0 : Seme(s.Tavolo[s.Primo_Di_Mano]);
    for (int n = 1; n <= kCartePerMano; ++n) {
        const int voce = s.Mani[posto][n];
        // A played card stays in its slot with kGiocata added. The slot of the card just played
        // therefore proves that the seat had it, while the test below looks only at cards still
        // unplayed.
        if (voce == c + kGiocata) inMano = true;
        if (voce >= 1 && voce <= kCarte && Seme(static_cast<uint8_t>(voce)) == semeGiocato)
            poteva = true;
    }
    if (!inMano)
        violazione("il posto " + std::to_string(posto) + " gioca la carta " + std::to_string(c) +
                   " che non ha");
    // A seat playing its last card of the suit led leaves poteva false, but its suit matches
    // anyway; a discard is a violation only if a card of that suit is still in the hand.
    if (semeGiocato != 0 && poteva && Seme(static_cast<uint8_t>(c)) != semeGiocato) {
        violazione("il posto " + std::to_string(posto) + " non risponde al seme con la carta " +
                   std::to_string(c));
    }
    if (traccia_) std::fprintf(traccia_, "play %d %d %d\n", posto, c, s.Segnale[posto]);
}

void OsservatorePartite::presaChiusa(const Stato& s) {
    // Mano_Num has already moved on to the next trick, hence the 1 taken off.
    if (traccia_) std::fprintf(traccia_, "trick %d %d\n", s.Mano_Num - 1, s.Turno);
}

void OsservatorePartite::smazzataSaldata(const Stato& s) {
    // In duplicate mode the simulator derives the deck's seed from this count halved: with 6 and 7
    // deals settled it gets 3 both times, so both deals use one deck.
    ++smazzate;
    const Regolamento& r = s.Regole;
    // The deal's whole points add up to a whole deal's worth and the declarations, less the
    // fractions each side dropped.
    int punti = 0, accusi = 0;
    std::string descritti;
    // Adds up every side the rules in use have, while the totals further down keep only sides 1
    // and 2.
    for (int lato = 1; lato <= lati(r); ++lato) {
        const int p = puntiInteri(s.Punti_Smazzate[lato][s.Smazzata]);
        punti += p;
        accusi += puntiAccusoDelLato(s, lato);
        descritti += (lato > 1 ? " + " : "") + std::to_string(p);
    }
    // The sides' points include their declarations, so both limits move up with them: with 3
    // points declared, a sum of 15 is over the limit of 11 + 3 = 14. The lower limit depends on
    // the rules, as dropped fractions do.
    if (punti < puntiMinimiDellaSmazzata(r) + accusi || punti > kPuntiSmazzata + accusi)
        violazione("smazzata da " + descritti + " punti con " + std::to_string(accusi) +
                   " di accuso");
    const int a = puntiInteri(s.Punti_Smazzate[kLatoA][s.Smazzata]);
    const int b = puntiInteri(s.Punti_Smazzate[kLatoB][s.Smazzata]);
    // The other half of the check in cartaGiocata: no card twice there, none left out here.
    for (int c = 1; c <= kCarte; ++c) {
        if (!giocata_[c]) violazione("carta " + std::to_string(c) + " mai giocata");
    }
    puntiA += a;
    puntiB += b;
    // One entry a deal, in playing order; the simulator relies on this to average entries 2k and
    // 2k + 1 as the two deals of a deck.
    puntiSmazzate.emplace_back(a, b);
    if (traccia_)
        std::fprintf(traccia_, "score %d %d %d %d\n", a, b, s.Totali[kLatoA], s.Totali[kLatoB]);
}

void OsservatorePartite::partitaFinita(const Stato& s) {
    // A match not won by side A counts for B, so vinteA and vinteB add up to partite.
    ++partite;
    (latoVincente(s.Regole, s.Totali) == kLatoA ? vinteA : vinteB) += 1;
    if (traccia_) std::fprintf(traccia_, "gameover %d %d\n", s.Totali[kLatoA], s.Totali[kLatoB]);
}

}  // namespace tressette
