// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/declarations.h"
#include "score/declaration_lines.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

// Plays deals until one in which some seat declares, and looks at the boxes during the second
// and at the start of the third trick.
TEST(DichiaroAccuso, VisibiliNellaSecondaManoNascosteNellaTerza) {
    PartitaHeadless partita;
    PersonaAutomatica persona(partita.g, partita.p);
    Spia spia;
    int controllate = 0;
    spia.giocata = [&](const Stato& s) {
        const FinestraDelGioco& f = partita.f;
        // Eight cards played means the second trick is complete, and nine means the third has just
        // been opened. Other counts are ignored.
        if (s.Carte_Giocate == 8) {
            for (int posto = 1; posto <= 4; ++posto) {
                const Controllo& box = f.c({Ctl::TxtAccuso, posto});
                const auto righe = righeAccuso(s, posto);
                EXPECT_EQ(box.visibile, !righe.empty()) << "posto " << posto;
                if (righe.empty()) continue;
                std::string testo;
                // The rows are joined without a separator, so the box text must carry their
                // padding too.
                for (const auto& r : righe) testo += r;
                EXPECT_EQ(box.testo, testo);
                EXPECT_EQ(box.width, 128);
                EXPECT_GE(box.height,
                          righe.size() * f.superficie().misure().altezzaRiga(box.punti));
                // The edge facing the player's cards is the fixed one, on an 800 by 600 table with
                // cards 102 long. Seat 1's box ends at 600 - 102 - 24 = 474 and seat 2's at 668,
                // so these two are checked by their far edge, while seats 3 and 4 start at 132.
                switch (posto) {
                    case 1:
                        EXPECT_NEAR(box.top + box.height, 600 - 102 - 24, 1e-6);
                        break;
                    case 2:
                        EXPECT_NEAR(box.left + box.width, 800 - 102 - 30, 1e-6);
                        break;
                    case 3:
                        EXPECT_NEAR(box.top, 102 + 30, 1e-6);
                        break;
                    case 4:
                        EXPECT_NEAR(box.left, 102 + 30, 1e-6);
                        break;
                }
                ++controllate;
            }
        }
        if (s.Carte_Giocate == 9) {
            for (int posto = 1; posto <= 4; ++posto)
                EXPECT_FALSE(f.c({Ctl::TxtAccuso, posto}).visibile);
            // A deal without declarations proves nothing, so play goes on to the next one. The
            // code 99 tells this exit from a normal close, which returns 0.
            if (controllate > 0) throw FineProgramma{99};
        }
    };
    // The game keeps a pointer to the spy, so spia has to outlive the esegui call.
    partita.g.osservatore = &spia;
    partita.p.persona(persona);
    EXPECT_EQ(partita.esegui(), 99);
    EXPECT_GT(controllate, 0);
}

}  // namespace
}  // namespace tressette::prova
