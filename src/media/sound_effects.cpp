// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects: stretches of one combined wave file, by effect number. 0 a card put down,
// 1 a volo, 2 a busso's knock, 3 a striscio, 4 a tied dealer draw.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "media/suoni.h"
#include "platform/platform.h"

namespace tressette {

void Suoni::Apri_suono(const std::string& suono) {
    p.effetti().chiudi();
    p.effetti().apri(p.cartellaProgramma() / "sounds" / (suono + ".wav"));
}

void Suoni::suona(int suono) {
    if (!f.menu().checked(Voce::menu_card_rustle, 1)) return;
    if (suono < 0 || suono > 4) return;
    p.effetti().suona(s.Segmenti_Suono[suono], s.Segmenti_Suono[suono + 1]);
}

}  // namespace tressette
