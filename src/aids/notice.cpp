// SPDX-License-Identifier: GPL-3.0-or-later
// The one line of the aids on the table, between the table and the person's hand, and the
// guide's lines for a first match.
#include "aids/aiuti.h"
#include "platform/platform.h"

namespace tressette {

namespace {
constexpr uint8_t bit(Passo p) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(p));
}
}  // namespace

void Aiuti::avviso(const std::string& testo) {
    f.testo({Ctl::Avviso}, testo);
    f.visibile({Ctl::Avviso}, true);
}

void Aiuti::togliAvviso() {
    if (f.c(Ctl::Avviso).visibile) f.visibile({Ctl::Avviso}, false);
}

void Aiuti::guida(Passo passo) {
    if (s.Guida == 0 || (s.Guida_Vista & bit(passo)) != 0) return;
    s.Guida_Vista |= bit(passo);
    switch (passo) {
        case Passo::Sorteggio:
            avviso(tr(Testo::GuidaSorteggio));
            break;
        case Passo::Cartaro:
            // The person is told as "tu", whatever name the first seat has.
            avviso(s.Cartaro == 1
                       ? tr(Testo::GuidaCartaroTu)
                       : componi(tr(Testo::GuidaCartaro), {s.Nomi_Giocatori[s.Cartaro]}));
            break;
        case Passo::TuoTurno:
            avviso(tr(Testo::GuidaTuoTurno));
            break;
        case Passo::Apertura:
            avviso(tr(Testo::GuidaApertura));
            break;
        case Passo::Foglio:
            avviso(tr(Testo::GuidaFoglio));
            break;
        case Passo::Ripetizione:
            avviso(tr(Testo::GuidaRipetizione));
            break;
    }
}

void Aiuti::aggiornaMenu() {
    MenuDelGioco& m = f.menu();
    m.enabled(Voce::ultima_presa, 0, ultimaPresaDisponibile());
    m.enabled(Voce::suggerimento, 0, suggerimentoDisponibile());
    m.enabled(Voce::rivedi, 0, revisioneDisponibile());
    m.checked(Voce::guida, 1, s.Guida != 0);
    m.checked(Voce::guida, 0, s.Guida == 0);
    m.checked(Voce::chiamate_tavolo, 1, s.Chiamate_Sul_Tavolo != 0);
    m.checked(Voce::chiamate_tavolo, 0, s.Chiamate_Sul_Tavolo == 0);
}

}  // namespace tressette
