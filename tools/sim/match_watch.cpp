// SPDX-License-Identifier: GPL-3.0-or-later
#include "match_watch.h"

#include "rules/trick_points.h"

namespace tressette {

namespace {
// Checks the play against the rules from the game's callbacks, and reports a breach through
// violazione without stopping the match. The giocata_ marks tie a deal together: they are cleared
// when it is dealt, set card by card, and must all be set when it is scored, so the callbacks have
// to come in that order. The public counters add up over all the matches watched, and trace lines
// are written only when a file was given.
constexpr size_t kDescrizioniMassime = 20;
// The points of a deal before declarations; with 3 points declared, the two pairs must total 14.
constexpr int kPuntiSmazzata = 11;
}  // namespace

// The count goes on after the list of descriptions is full, so violazioni can exceed its size.
void OsservatorePartite::violazione(const std::string& cosa) {
    ++violazioni;
    if (descrizioni.size() < kDescrizioniMassime) descrizioni.push_back(cosa);
}

void OsservatorePartite::partitaIniziata(const Stato&) {
    ++partita_;
    if (traccia_) std::fprintf(traccia_, "match %ld\n", partita_);
}

void OsservatorePartite::smazzataDistribuita(const Stato& s) {
    ultimoCartaro = s.Cartaro;
    std::fill(std::begin(giocata_), std::end(giocata_), false);
    // Forty slots that all hold valid, different codes must hold the whole deck, so no separate
    // search for missing cards is needed.
    bool vista[kCarte + 1] = {};
    for (int posto = 1; posto <= kPosti; ++posto) {
        for (int n = 1; n <= kCartePerMano; ++n) {
            const int c = s.Mani[posto][n];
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

void OsservatorePartite::cartaGiocata(const Stato& s) {
    const int posto = s.Turno, c = s.Carta_Scelta;
    // Leaves early because the code is used below as an index into giocata_.
    if (c < 1 || c > kCarte) {
        violazione("carta non valida " + std::to_string(c));
        return;
    }
    if (giocata_[c]) violazione("carta " + std::to_string(c) + " giocata due volte");
    giocata_[c] = true;
    // The card must have been in the seat's hand, and follow the suit led when the seat could.
    bool inMano = false, poteva = false;
    // The leader has no suit to follow; 0 switches off the check at the end.
    const uint8_t semeGiocato = posto == s.Primo_Di_Mano ? 0 : Seme(s.Tavolo[s.Primo_Di_Mano]);
    for (int n = 1; n <= kCartePerMano; ++n) {
        const int voce = s.Mani[posto][n];
        // The hand is read after the play, when card 12 already stands as 12 + kGiocata. The
        // played card therefore never counts as one that could have followed suit; only those
        // still unplayed do.
        if (voce == c + kGiocata) inMano = true;
        if (voce >= 1 && voce <= kCarte && Seme(static_cast<uint8_t>(voce)) == semeGiocato)
            poteva = true;
    }
    if (!inMano)
        violazione("il posto " + std::to_string(posto) + " gioca la carta " + std::to_string(c) +
                   " che non ha");
    if (semeGiocato != 0 && poteva && Seme(static_cast<uint8_t>(c)) != semeGiocato) {
        violazione("il posto " + std::to_string(posto) + " non risponde al seme con la carta " +
                   std::to_string(c));
    }
    if (traccia_) std::fprintf(traccia_, "play %d %d %d\n", posto, c, s.Segnale[posto]);
}

void OsservatorePartite::presaChiusa(const Stato& s) {
    // Mano_Num already points to the next trick here, hence the subtraction, and Turno holds the
    // winner.
    if (traccia_) std::fprintf(traccia_, "trick %d %d\n", s.Mano_Num - 1, s.Turno);
}

void OsservatorePartite::smazzataSaldata(const Stato& s) {
    ++smazzate;
    const int a = puntiInteri(s.Punti_Coppia_A[s.Smazzata]);
    const int b = puntiInteri(s.Punti_Coppia_B[s.Smazzata]);
    // Declarations of all four seats are added together, since the check is on the sum of both
    // pairs.
    const int accusi =
        s.Punti_Accuso[1] + s.Punti_Accuso[2] + s.Punti_Accuso[3] + s.Punti_Accuso[4];
    if (a + b != kPuntiSmazzata + accusi) {
        violazione("smazzata da " + std::to_string(a) + " + " + std::to_string(b) + " punti con " +
                   std::to_string(accusi) + " di accuso");
    }
    for (int c = 1; c <= kCarte; ++c) {
        if (!giocata_[c]) violazione("carta " + std::to_string(c) + " mai giocata");
    }
    puntiA += a;
    puntiB += b;
    puntiSmazzate.emplace_back(a, b);
    if (traccia_) std::fprintf(traccia_, "score %d %d %d %d\n", a, b, s.Totali[1], s.Totali[2]);
}

void OsservatorePartite::partitaFinita(const Stato& s) {
    // Exactly one of the two win counters goes up with partite, so they always add up to it.
    ++partite;
    (s.Totali[1] > s.Totali[2] ? vinteA : vinteB) += 1;
    if (traccia_) std::fprintf(traccia_, "gameover %d %d\n", s.Totali[1], s.Totali[2]);
}

}  // namespace tressette
