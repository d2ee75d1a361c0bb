// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The narrow context each part of the game works on: the state record, the table's geometry,
// the window, the waits and the machine, and the few services one part asks of another. The
// parts (the person, the table, the score, sound and music, the settings, the panels) reach one
// another only through these services, which the game provides.

#include "form/texts.h"
#include "form/view_state.h"
#include "form/window_form.h"
#include "rules/game_state.h"
#include "rules/observer.h"

namespace tressette {

class Eventi;       // the waits: events/pump.h
class Piattaforma;  // the machine: platform/platform.h

class Servizi {
  public:
    virtual ~Servizi() = default;
    virtual void suona(int effetto) = 0;  // a sound effect, when the effects are on
    virtual void Set_Write() = 0;         // the settings saved
    virtual Osservatore& oss() = 0;       // the game's watcher
};

struct Contesto {
    Stato& s;
    Vista& v;
    FinestraDelGioco& f;
    Eventi& eventi;
    Piattaforma& p;
    Servizi& servizi;
};

// A part of the game: its procedures read and write the context by the usual short names.
class ParteDelGioco {
  public:
    explicit ParteDelGioco(const Contesto& c)
        : s(c.s), v(c.v), f(c.f), eventi(c.eventi), p(c.p), servizi(c.servizi) {}

  protected:
    // A text in the language in use.
    const std::string& tr(Testo t) const { return testo(s.Lingua, t); }

    Stato& s;
    Vista& v;
    FinestraDelGioco& f;
    Eventi& eventi;
    Piattaforma& p;
    Servizi& servizi;
};

}  // namespace tressette
