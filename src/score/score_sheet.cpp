// SPDX-License-Identifier: GPL-3.0-or-later
// The score sheet after every deal: the earlier deals of the match, the current deal broken down
// into card points, last trick and declarations, the match totals, and the end of the match.
#include <algorithm>

#include "events/pump.h"
#include "events/timer_ids.h"
#include "platform/platform.h"
#include "rules/rule_book.h"
#include "rules/trick_points.h"
#include "score/punteggi.h"

namespace tressette {

namespace {
constexpr Colore kPannello{192, 255, 192};
constexpr Colore kBlu{0, 0, 255};
constexpr Colore kRossoScuro{128, 0, 0};
constexpr Colore kRosso{192, 0, 0};
constexpr double kLarghezza = 570, kAltezza = 500;
constexpr double kColonnaA = 75, kColonnaB = 350, kColonnaTitolo = 234;
constexpr double kPuntiTesto = 10, kPuntiTitolo = 12, kPuntiFine = 16;
constexpr double kFineX = 290, kFineY = 337.5;
constexpr double kSpazioSottoLinea = 3;
// The panel has room for this many earlier deals; a longer match shows its latest ones.
constexpr int kSmazzatePrecedentiInVista = 16;
// The sides of the sheet's two columns.
constexpr int kLatoA = 1, kLatoB = 2;

// A number as written on the sheet: its digits after one space, the place of a sign.
std::string numero(int n) {
    return (n < 0 ? "" : " ") + std::to_string(n);
}

// The names of a side's seats, in seat order, joined by a dash.
std::string nomiDelLato(const Stato& s, int lato) {
    std::string nomi;
    for (int posto = 1; posto <= kPosti; ++posto) {
        if (latoDi(s.Regole, posto) != lato) continue;
        if (!nomi.empty()) nomi += "-";
        nomi += s.Nomi_Giocatori[posto];
    }
    return nomi;
}
}  // namespace

// Settling is kept apart from drawing because saldoSmazzata adds to the totals each time it runs.
// The observer is told before the sheet is shown, since mostroRisultato clears the totals when the
// match ends.
bool Punteggi::risultato() {
    saldoSmazzata(s);
    servizi.oss().smazzataSaldata(s);
    return mostroRisultato();
}

bool Punteggi::mostroRisultato() {
    Superficie& sup = f.superficie();
    const double a = v.Centro_X - kLarghezza / 2, b = v.Centro_Y - kAltezza / 2;
    // The pair of the seat at the bottom of the table writes in the left column, the other pair
    // in the right one.
    const bool inBassoA = latoDi(s.Regole, v.Posto_Finestra) == kLatoA;
    const double colonnaA = a + (inBassoA ? kColonnaA : kColonnaB);
    const double colonnaB = a + (inBassoA ? kColonnaB : kColonnaA);

    sup.rettangoloPieno(a, b, a + kLarghezza, b + kAltezza, kPannello);
    sup.rettangolo(a, b, a + kLarghezza, b + kAltezza, kNero);
    sup.rettangolo(a + 1, b + 1, a + kLarghezza - 1, b + kAltezza - 1, kRosso);

    sup.coloreTesto(kBlu);
    sup.dimensioneFont(kPuntiTesto);
    sup.posizione(colonnaA, b + 5);
    sup.scrivi(nomiDelLato(s, kLatoA), false);
    sup.posizioneX(colonnaB);
    sup.scrivi(nomiDelLato(s, kLatoB), true);

    sup.coloreTesto(kRossoScuro);
    sup.dimensioneFont(kPuntiTitolo);
    sup.posizione(a + kColonnaTitolo, b + 5);
    sup.scrivi(tr(Testo::Punteggi), true);
    sup.linea(a + 1, b + 28, a + kLarghezza - 1, b + 28, kNero);
    // The rows start below the header's line, however tall the title's font is.
    sup.posizione(0, std::max(sup.y(), b + 28 + kSpazioSottoLinea));

    sup.dimensioneFont(kPuntiTesto);
    for (int k = std::max(1, s.Smazzata - kSmazzatePrecedentiInVista); k < s.Smazzata; ++k) {
        sup.coloreTesto(kRossoScuro);
        sup.posizioneX(a + kColonnaTitolo);
        sup.scrivi(numero(k) + tr(Testo::SmazzataNumero), true);
        sup.coloreTesto(kRosso);
        sup.posizioneX(colonnaA);
        sup.scrivi(tr(Testo::Punti) + numero(puntiInteri(s.puntiSmazzata(kLatoA, k))), false);
        sup.posizioneX(colonnaB);
        sup.scrivi(tr(Testo::Punti) + numero(puntiInteri(s.puntiSmazzata(kLatoB, k))), true);
    }
    const bool ultimaA = latoDi(s.Regole, s.Turno) == kLatoA;
    sup.posizioneX(colonnaA);
    sup.scrivi(tr(Testo::Punti) + numero(puntiInteri(s.Punti_Carte[kLatoA])), false);
    if (ultimaA) sup.scrivi(tr(Testo::UltimaMano), false);
    sup.scrivi("+" + numero(puntiAccusoDelLato(s, kLatoA)) + tr(Testo::DiAccuso), false);
    sup.posizioneX(colonnaB);
    sup.scrivi(tr(Testo::Punti) + numero(puntiInteri(s.Punti_Carte[kLatoB])), false);
    if (!ultimaA) sup.scrivi(tr(Testo::UltimaMano), false);
    sup.scrivi("+" + numero(puntiAccusoDelLato(s, kLatoB)) + tr(Testo::DiAccuso), true);

    const double y = sup.y();
    sup.linea(a + 1, y, a + kLarghezza - 1, y, kRosso);
    sup.coloreTesto(kNero);
    sup.posizione(colonnaA, y + 2);
    sup.scrivi(tr(Testo::Totale) + numero(s.Totali[kLatoA]), false);
    sup.posizioneX(colonnaB);
    sup.scrivi(tr(Testo::Totale) + numero(s.Totali[kLatoB]), true);

    s.Stato_Click = kClickAccettati;
    s.Continua_Richiesto = kFalso;
    s.Nuova_Richiesta = kFalso;

    MenuDelGioco& m = f.menu();
    if (!partitaFinita(s.Regole, s.Totali)) {
        m.enabled(Voce::continue_, 0, true);
        m.enabled(Voce::menu_replay, 0, true);
        m.enabled(Voce::menu_NewGame, 0, false);
        return false;
    }
    sup.coloreTesto(kRossoScuro);
    sup.dimensioneFont(kPuntiFine);
    sup.posizione(kFineX, kFineY);
    sup.scrivi(tr(Testo::FinePartita), true);
    m.enabled(Voce::menu_NewGame, 0, true);
    m.enabled(Voce::menu_call, 0, true);
    m.enabled(Voce::menu_score, 0, true);
    m.enabled(Voce::menu_livello, 0, true);
    m.enabled(Voce::continue_, 0, false);
    servizi.oss().partitaFinita(s);
    totaliFinali = s.Totali;
    s.Totali = {};
    return true;
}

}  // namespace tressette
