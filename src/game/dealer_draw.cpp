// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the dealer: the person clicks the deck once for each seat (2, 3, 4, then 1), each
// drawn card lies face up in front of its seat, and the highest value deals. A tie repeats the
// round with the next four cards.
#include "events/timings.h"
#include "form/seat_geometry.h"
#include "game/gioco.h"

namespace tressette {

namespace {
constexpr double kFuoriPareggio = 1500;  // where the cards of a tied round go
// A round of the draw ends with seat 1, the person's: it starts with the seat after it.
constexpr int kUltimoAPescare = 1;
}  // namespace

void Gioco::Scelta_Cartaro() {
    MenuDelGioco& m = f.menu();
    enum class Esito { Carta, Ripetizione, DaCapo };
    for (;;) {  // start of a draw
        f.superficie().sfondo(kVerdeTavolo);
        tavola.Posiziona_Players();
        f.visibile({Ctl::dorsov}, true);
        f.suggerimento({Ctl::dorsov}, tr(Testo::SuggerimentoMazzo));
        m.enabled(Voce::personalize_players, 0, true);
        m.enabled(Voce::menu_NewGame, 0, false);
        m.enabled(Voce::continue_, 0, false);
        s.Messaggio = kMessaggioSorteggio;
        s.Pescate = 0;
        // A replay draws nothing: the guide says so instead of asking for the clicks.
        aiuti.guida(m.checked(Voce::menu_replay) ? Passo::Ripetizione : Passo::Sorteggio);

        bool daCapo = false;
        const Regolamento& r = s.Regole;
        const int giro = postiInGioco(r);  // the cards of a round: one a seat
        while (!daCapo) {  // a round: one card for each seat at the table, seat 1 last
            s.Turno = prossimo(r, kUltimoAPescare);
            for (;;) {
                s.Carta_Scelta = 0;
                s.Pescate += 1;
                if (s.Pescate > kCarte) {
                    // Ten tied rounds: the draw gives up. The table and the prompt are tidied
                    // and further clicks on the deck draw nothing; the match loop goes on with
                    // dealer 0.
                    for (int i = s.Pescate - giro; i < s.Pescate; ++i) {
                        if (i >= 1 && s.Mazzo[i] >= 1 && s.Mazzo[i] <= kCarte)
                            f.muovi(carta(s.Mazzo[i]), kFuoriTavolo, kFuoriTavolo);
                    }
                    s.Messaggio.clear();
                    s.Stato_Click = kClickBloccati;
                    s.Cartaro = 0;
                    f.suggerimento({Ctl::dorsov}, "");
                    return;
                }
                Esito esito = Esito::Carta;
                eventi.waitUntil([&] {
                    if (m.checked(Voce::menu_replay))
                        esito = Esito::Ripetizione;
                    else if (s.Messaggio == kMessaggioSorteggioDaCapo)
                        esito = Esito::DaCapo;
                    else
                        return s.Carta_Scelta != 0;
                    return true;
                });
                if (esito == Esito::Ripetizione) {
                    // Replaying the last deal: no card is drawn and the dealer is kept.
                    s.Turno = primoDiMano(r, s.Cartaro);
                    s.Primo_Di_Mano = s.Turno;
                    f.superficie().cancella();
                    tavola.Posiziona_Players();
                    m.enabled(Voce::personalize_players, 0, false);
                    break;
                }
                if (esito == Esito::DaCapo) {
                    f.superficie().cancella();
                    daCapo = true;
                    break;
                }
                m.enabled(Voce::personalize_players, 0, false);
                suona(0);
                s.Carte_Cartaro[s.Turno] = ValCarta(s.Carta_Scelta);
                if (s.Turno == kUltimoAPescare) break;
                s.Turno = prossimo(r, s.Turno);
            }
            if (daCapo) break;
            if (!m.checked(Voce::menu_replay)) {
                ord_massimo();
                if (s.Cartaro == 0) {
                    suona(4);
                    eventi.MsgBox(tr(Testo::RipetereSorteggio), tr(Testo::TitoloMessaggi));
                    for (int i = s.Pescate - giro + 1; i <= s.Pescate; ++i)
                        f.muovi(carta(s.Mazzo[i]), kFuoriPareggio, kFuoriPareggio);
                    continue;
                }
            }
            // The end of the draw: the drawn cards stay in view for a pause.
            s.Messaggio.clear();
            f.suggerimento({Ctl::dorsov}, "");
            s.Stato_Click = kClickBloccati;
            s.Turno = primoDiMano(r, s.Cartaro);
            if (s.Cartaro != 0 && !m.checked(Voce::menu_replay)) aiuti.guida(Passo::Cartaro);
            eventi.ritardo(tempi::kCartaCartaro);
            for (int c = 1; c <= kCarte; ++c) f.muovi(carta(c), kFuoriTavolo, kFuoriTavolo);
            return;
        }
    }
}

void Gioco::ord_massimo() {
    s.Cartaro = 0;
    std::array<uint8_t, 5> Ordine_Presa{};  // the seats, carried along the sort
    for (int i = 1; i <= kPosti; ++i) Ordine_Presa[i] = static_cast<uint8_t>(i);
    bool scambio;
    do {
        scambio = false;
        for (int i = 2; i <= kPosti; ++i) {
            if (s.Carte_Cartaro[i] < s.Carte_Cartaro[i - 1]) {
                std::swap(s.Carte_Cartaro[i], s.Carte_Cartaro[i - 1]);
                std::swap(Ordine_Presa[i], Ordine_Presa[i - 1]);
                scambio = true;
            }
        }
    } while (scambio);
    if (s.Carte_Cartaro[4] != s.Carte_Cartaro[3]) s.Cartaro = Ordine_Presa[4];
}

void Gioco::dorsov_Click() {
    if (s.Messaggio.empty() || s.Messaggio == kMessaggioNomi || f.menu().checked(Voce::menu_replay))
        return;
    if (s.Pescate < 1 || s.Pescate > kCarte || s.Carta_Scelta != 0) return;
    s.Carta_Scelta = static_cast<uint8_t>(s.Mazzo[s.Pescate]);
    const Posizione q = geometria(v, s.Turno).sorteggio.in(v);
    f.muovi(carta(s.Carta_Scelta), q.x, q.y);
}

}  // namespace tressette
