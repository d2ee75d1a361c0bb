// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/playing.h"

#include <gtest/gtest.h>

#include "rules/deal_start.h"
#include "rules/dealing.h"
#include "rules/move.h"

namespace tressette {
namespace {

// A deal dealt from the deck in code order, the seat after dealer 4 leading.
Stato smazzataDistribuita() {
    Stato s;
    for (int i = 1; i <= kCarte; ++i) s.Mazzo[i] = static_cast<int16_t>(i);
    s.Cartaro = 4;
    distribuisciMazzo(s);
    costruisciMemoria(s);
    s.Turno = primoDiMano(s.Regole, s.Cartaro);
    inizioDelleMani(s);
    return s;
}

// The lowest legal card of the seat in Turno.
Mossa primaLegale(const Stato& s) {
    return {s.Turno, carteGiocabili(s, s.Turno).prima(), kNessuna};
}

// A whole deal through the steps of a turn: the declarations announced before each card of the
// second trick, the turn passed on within a trick, every fourth card completing it, and the
// winner leading the next.
TEST(PassiDelTurno, UnaSmazzataInteraPassoPerPasso) {
    Stato s = smazzataDistribuita();
    for (int carta = 1; carta <= kCarte; ++carta) {
        SCOPED_TRACE(::testing::Message() << "carta " << carta);
        const uint8_t posto = s.Turno;
        const bool annuncia = inizioDelTurno(s);
        EXPECT_EQ(s.Carte_Giocate, carta);
        EXPECT_EQ(annuncia, carta >= 5 && carta <= 8);
        EXPECT_EQ(s.Accuso_Annunciato[posto], carta >= 5);
        ASSERT_EQ(applicoMossa(s, primaLegale(s)), Rifiuto::Nessuno);
        const bool completa = dopoLaMossa(s);
        EXPECT_EQ(completa, carta % kPosti == 0);
        if (!completa) {
            EXPECT_EQ(s.Turno, posto % kPosti + 1);
            continue;
        }
        const int presa = s.Mano_Num;
        chiudoLaPresa(s);
        EXPECT_EQ(s.Mano_Num, presa + 1);
        EXPECT_EQ(s.Turno, s.Primo_Di_Mano);
    }
    EXPECT_EQ(s.Storia.size(), static_cast<size_t>(kCarte));
    for (int posto = 1; posto <= kPosti; ++posto) EXPECT_TRUE(carteGiocabili(s, posto).vuoto());
}

TEST(PassiDelTurno, LeggonoIlRegolamento) {
    Stato s = smazzataDistribuita();
    s.Regole.accusi = false;
    for (int carta = 1; carta <= 8; ++carta) {
        EXPECT_FALSE(inizioDelTurno(s)) << carta;
        ASSERT_EQ(applicoMossa(s, primaLegale(s)), Rifiuto::Nessuno);
        if (dopoLaMossa(s)) chiudoLaPresa(s);
    }
    for (int posto = 1; posto <= kPosti; ++posto) EXPECT_FALSE(s.Accuso_Annunciato[posto]);

    // Two seats face to face: the turn goes from seat 1 to seat 3, and two cards make a trick.
    Stato due = smazzataDistribuita();
    due.Regole.lato = {0, 1, 0, 2, 0};
    due.Turno = due.Primo_Di_Mano = 1;
    inizioDelTurno(due);
    ASSERT_EQ(applicoMossa(due, primaLegale(due)), Rifiuto::Nessuno);
    EXPECT_FALSE(dopoLaMossa(due));
    EXPECT_EQ(due.Turno, 3);
    inizioDelTurno(due);
    ASSERT_EQ(applicoMossa(due, primaLegale(due)), Rifiuto::Nessuno);
    EXPECT_TRUE(dopoLaMossa(due));
}

}  // namespace
}  // namespace tressette
