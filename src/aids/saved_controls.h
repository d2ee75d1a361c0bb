// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls a view over the table moves, kept with the stacking order so that closing the view
// puts them back exactly as they were: place, size, visibility, tag and text.

#include <vector>

#include "form/window_form.h"

namespace tressette {

class ControlliSalvati {
  public:
    ControlliSalvati(FinestraDelGioco& f, const std::vector<Rif>& quali)
        : f_(f), ordine_(f.ordine()) {
        for (const Rif& r : quali) salvati_.push_back({r, f.c(r)});
    }

    void ripristina() {
        for (const Salvato& p : salvati_) {
            f_.muovi(p.r, p.c.left, p.c.top, p.c.width, p.c.height);
            f_.visibile(p.r, p.c.visibile);
            f_.tag(p.r, p.c.tag);
            if (f_.c(p.r).testo != p.c.testo) f_.testo(p.r, p.c.testo);
        }
        f_.ordine(ordine_);
    }

  private:
    struct Salvato {
        Rif r;
        Controllo c;
    };
    FinestraDelGioco& f_;
    std::vector<int> ordine_;
    std::vector<Salvato> salvati_;
};

}  // namespace tressette
