// SPDX-License-Identifier: GPL-3.0-or-later
// The person's card: a left click on a card of the hand chooses it when the rules allow it (it
// follows the suit led when the hand holds that suit); a right press holds a card up in front of
// its neighbours; on the card led and waiting at its lift point, a right click opens the call
// list and a left click goes on without a call.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "form/seat_geometry.h"
#include "platform/platform.h"
#include "player/persona.h"
#include "rules/move.h"

namespace tressette {

namespace {
constexpr int kSinistro = 1;
constexpr int kDestro = 2;
constexpr double kListaSenzaChiamata = 2800;  // the list, once the card goes on without a call
}  // namespace

void Persona::carta_MouseDown(int Index, int Button) {
    f.visibile({Ctl::Text2}, false);
    f.visibile({Ctl::Text4}, false);
    if (Index < 1 || Index > kCarte) return;

    if (Button == kDestro) {
        s.Carta_Mostrata = static_cast<int16_t>(Index);
        f.inPrimoPiano(carta(Index));
        // The call list opens beside the led card only while that card waits for its call.
        if (s.Pos_Lista == kListaInAttesa && s.Primo_Di_Mano == kPosto && Index == s.Carta_Scelta &&
            f.c(carta(s.Carta_Scelta)).tag.empty()) {
            const Controllo& c = f.c(carta(s.Carta_Scelta));
            f.muovi({Ctl::List1}, c.left + v.Larg_Carta, c.top);
            eventi.waitUntil(
                [&] { return s.Pos_Lista == kSenzaChiamata || s.Pos_Lista == kChiamataScelta; });
        }
        return;
    }
    if (Button != kSinistro) return;

    if (s.Pos_Lista == kListaInAttesa && Index == s.Carta_Scelta &&
        f.c(carta(s.Carta_Scelta)).tag.empty()) {
        const Controllo& lista = f.c(Ctl::List1);
        f.muovi({Ctl::List1}, kListaSenzaChiamata, lista.top);
        s.Pos_Lista = kSenzaChiamata;
        return;
    }
    if (f.c(carta(Index)).tag != kInMano || s.Stato_Click == kClickBloccati) return;

    // The card is chosen here and lifted by the seat's turn (person_seat.cpp); the rules play
    // it once its call is settled.
    const uint8_t scelta = static_cast<uint8_t>(Index);
    s.Ripeti_Scelta = 0;
    const Rifiuto rifiuto = controllo(s, Mossa{kPosto, scelta, kNessuna});
    if (rifiuto == Rifiuto::Nessuno) {
        s.Carta_Scelta = scelta;
        servizi.suona(0);
        f.tag(carta(Index), "");
    } else if (rifiuto == Rifiuto::NonRispondeAlSeme) {
        const uint8_t semeGiocato = Seme(s.Tavolo[s.Primo_Di_Mano]);
        s.Ripeti_Scelta = static_cast<int16_t>(eventi.MsgBox(
            tr(Testo::RispondiAlSeme) + s.Nomi_Semi[semeGiocato], tr(Testo::TitoloMessaggi)));
    }
}

void Persona::carta_MouseUp(int /*Index*/, int Button) {
    if (Button != kDestro || s.Carta_Mostrata == 0) return;
    // Left clicks count again afterwards only if they counted before the press.
    const int16_t prima = s.Stato_Click;
    OrdMieCarte(1);
    s.Carta_Mostrata = 0;
    s.Stato_Click = prima;
}

}  // namespace tressette
