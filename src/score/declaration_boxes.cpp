// SPDX-License-Identifier: GPL-3.0-or-later
// Announcing a seat's declarations in its box beside its hand, during the second trick.
#include <algorithm>

#include "events/pump.h"
#include "events/timer_ids.h"
#include "form/seat_geometry.h"
#include "platform/platform.h"
#include "rules/declarations.h"
#include "score/declaration_lines.h"
#include "score/punteggi.h"

namespace tressette {

namespace {
constexpr double kMarginiBox = 4;
}  // namespace

void Punteggi::dichiaro_accuso() {
    const int posto = s.Turno;
    s.Accuso_Annunciato[posto] = true;
    const std::vector<std::string> righe = righeAccuso(s, posto);
    if (righe.empty()) return;
    const Rif box{Ctl::TxtAccuso, posto};
    std::string testo;
    for (const std::string& r : righe) testo += r;
    f.testo(box, "");
    // Each line takes one row of the box: the box wraps at the lines' width and is tall enough
    // for every line, so that no declaration is hidden.
    const Controllo& c = f.c(box);
    const double w = c.width;
    const double h =
        std::max(c.height, righe.size() * p.misure().altezzaRiga(c.punti) + kMarginiBox);
    const GeometriaPosto& g = geometria(v, posto);
    const Posizione angolo = g.accuso.in(v);
    const double x = angolo.x - g.accusoW * w, y = angolo.y - g.accusoH * h;
    f.muovi(box, x, y, w, h);
    f.visibile(box, true);
    f.testo(box, testo);
}

}  // namespace tressette
