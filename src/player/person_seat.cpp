// SPDX-License-Identifier: GPL-3.0-or-later
// The person's turn as a seat of the table: the card chosen by a click or a key, lifted beside the
// hand and, on a lead of the first tricks, kept there until the person settles its call with the
// call list (a right click on the card opens it beside the card, a left click goes on without a
// call); then the whole move goes to the game.
#include "events/pump.h"
#include "player/persona.h"
#include "rules/move.h"
#include "rules/rule_book.h"

namespace tressette {

namespace {
// Where the call list stands off the table while the led card waits for its call, and once a call
// was chosen (Pos_Lista names the same places).
constexpr double kListaInAttesaX = 2600;
constexpr double kListaChiusa = 2500;
}  // namespace

void Persona::tocca(const Stato&, Consegna consegna) {
    s.Stato_Click = kClickAccettati;
    s.Carta_Scelta = 0;
    attorno_.sceltaIniziata();
    eventi.waitUntil([&] { return s.Carta_Scelta != 0; });
    const uint8_t scelta = s.Carta_Scelta;
    s.Stato_Click = kClickBloccati;
    attorno_.sceltaFatta();
    const uint8_t chiamata = chiamataAlSollevamento();
    consegna(Mossa{kPosto, scelta, chiamata});
}

uint8_t Persona::chiamataAlSollevamento() {
    // Only the person's lead of a trick before the last waits for a call, and only where the
    // rules take a call with the card.
    if (s.Primo_Di_Mano != kPosto || s.Mano_Num >= presePerSmazzata(s.Regole) ||
        controllo(s, Mossa{kPosto, s.Carta_Scelta, kVolo}) != Rifiuto::Nessuno)
        return kNessuna;
    const Rif c = carta(s.Carta_Scelta);
    chiamata_ = kNessuna;
    f.muovi({Ctl::List1}, kListaInAttesaX, f.c(Ctl::List1).top);
    s.Pos_Lista = kListaInAttesa;
    f.suggerimento(c, tr(Testo::SuggerimentoChiamata));
    eventi.waitUntil(
        [&] { return s.Pos_Lista == kSenzaChiamata || s.Pos_Lista == kChiamataScelta; });
    f.suggerimento(c, "");
    f.selezione({Ctl::List1}, -1);
    // The list never stays on the table once the call is settled.
    if (f.c(Ctl::List1).left < kLarghezzaTavolo)
        f.muovi({Ctl::List1}, kListaChiusa, f.c(Ctl::List1).top);
    return chiamata_;
}

void Persona::apriLista() {
    if (s.Pos_Lista != kListaInAttesa) return;
    const Controllo& c = f.c(carta(s.Carta_Scelta));
    f.muovi({Ctl::List1}, c.left + v.Larg_Carta, c.top);
}

void Persona::chiudiLista() {
    f.muovi({Ctl::List1}, kListaChiusa, f.c(Ctl::List1).top);
    f.selezione({Ctl::List1}, -1);
}

void Persona::List1_Click(int indice) {
    // A choice counts only while the led card waits for its call: once the card has gone on,
    // a call set afterwards would be one that nobody at the table saw.
    if (s.Pos_Lista != kListaInAttesa) return;
    if (indice < 0 || indice > kStriscio) return;
    chiamata_ = static_cast<uint8_t>(indice);
    chiudiLista();
    s.Pos_Lista = kChiamataScelta;
}

}  // namespace tressette
