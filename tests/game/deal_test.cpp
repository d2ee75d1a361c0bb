// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "support/scenario.h"

namespace tressette::prova {
namespace {

constexpr int kFermo = 99;

struct Distribuzione {
    // The first four cards of the stored deck decide the dealer.
    explicit Distribuzione(const std::vector<int>& estrazione)
        : partita(impostazioni({.mazzo = mazzoCheIniziaCon(estrazione)})) {
        spia.distribuita = [&](const Stato& s) {
            stato = s;
            throw FineProgramma{kFermo};
        };
        partita.g.osservatore = &spia;
        PersonaAutomatica persona(partita.g, partita.p);
        partita.p.persona(persona);
        EXPECT_EQ(partita.esegui(), kFermo);
    }
    std::set<int> mano(int posto) const {
        std::set<int> m;
        for (int n = 1; n <= 10; ++n) m.insert(stato.Mani[posto][n]);
        return m;
    }
    std::set<int> mazzo(int da) const {
        std::set<int> m;
        for (int k = da; k < da + 10; ++k) m.insert(stato.Mazzo[k]);
        return m;
    }
    PartitaHeadless partita;
    Spia spia;
    Stato stato;
};

TEST(Daicarte, DalPostoDopoIlCartaro) {
    {
        Distribuzione d({4, 5, 10, 6});  // seat 4 draws the Re and deals
        ASSERT_EQ(d.stato.Cartaro, 4);
        for (int posto = 1; posto <= 4; ++posto)
            EXPECT_EQ(d.mano(posto), d.mazzo(1 + 10 * (posto - 1)));
    }
    {
        Distribuzione d({4, 5, 6, 10});  // seat 1 deals: seat 2 receives the first batch
        ASSERT_EQ(d.stato.Cartaro, 1);
        EXPECT_EQ(d.mano(2), d.mazzo(1));
        EXPECT_EQ(d.mano(3), d.mazzo(11));
        EXPECT_EQ(d.mano(4), d.mazzo(21));
        EXPECT_EQ(d.mano(1), d.mazzo(31));
    }
}

TEST(Daicarte, VentaglioDorsiEMemoria) {
    Distribuzione d({4, 5, 10, 6});
    const FinestraDelGioco& f = d.partita.f;
    const Stato& s = d.stato;
    // The person's sorted fan: slot 1 at x = 400 - 2.8 x 64, each slot half a card further.
    for (int i = 1; i <= 10; ++i) {
        const Controllo& c = f.c(carta(s.Mani[1][i]));
        EXPECT_NEAR(c.left, 220.8 + (i - 1) * 32, 1e-3) << "slot " << i;
        EXPECT_NEAR(c.top, 478, 1e-3);
        EXPECT_EQ(c.tag, "jolly");
        EXPECT_TRUE(c.visibile);
        if (i > 1) {
            EXPECT_FALSE(piuForte(s.Mani[1][i], s.Mani[1][i - 1]) &&
                         Seme(s.Mani[1][i]) == Seme(s.Mani[1][i - 1]));
        }
    }
    // Each later slot lies over the one before.
    const auto& ordine = f.ordine();
    auto pos = [&](int c) {
        return std::find(ordine.begin(), ordine.end(), FinestraDelGioco::slot(carta(c))) -
               ordine.begin();
    };
    for (int i = 2; i <= 10; ++i) EXPECT_GT(pos(s.Mani[1][i]), pos(s.Mani[1][i - 1]));
    // The computer cards stay off the table.
    for (int posto = 2; posto <= 4; ++posto)
        for (int i = 1; i <= 10; ++i) EXPECT_GE(f.c(carta(s.Mani[posto][i])).left, 800);
    // Ten painted backs for each computer seat, in a row.
    int alto = 0, destra = 0, sinistra = 0;
    for (const Disegno& x : f.superficie().elenco()) {
        if (x.tipo != Disegno::Tipo::Immagine) continue;
        if (x.immagine == kDorsoVerticale && x.y1 == 25) ++alto;
        if (x.immagine == kDorsoOrizzontale && std::abs(x.x1 - 693) < 1e-3) ++destra;
        if (x.immagine == kDorsoOrizzontale && x.x1 == 5) ++sinistra;
    }
    EXPECT_EQ(alto, 10);
    EXPECT_EQ(destra, 10);
    EXPECT_EQ(sinistra, 10);
    EXPECT_FALSE(f.c(Ctl::dorsov).visibile);
    // Held-card marks: ten per seat, matching the hands.
    for (int posto = 1; posto <= 4; ++posto) {
        int segni = 0;
        for (int seme = 1; seme <= 4; ++seme)
            for (int v = 1; v <= 10; ++v) segni += s.Memoria[posto][seme][v] == '*';
        EXPECT_EQ(segni, 10);
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(s.Memoria[posto][Seme(s.Mani[posto][n])][ValCarta(s.Mani[posto][n])], '*');
    }
    // The options that must not change during a match are disabled.
    EXPECT_FALSE(f.menu().enabled(Voce::menu_call));
    EXPECT_FALSE(f.menu().enabled(Voce::menu_score));
    EXPECT_FALSE(f.menu().enabled(Voce::menu_livello));
}

TEST(Daicarte, IlMazzoNuovoESalvatoPrimaDiDistribuire) {
    Distribuzione d({4, 5, 10, 6});
    const Stato letto = d.partita.impostazioniSalvate();
    EXPECT_EQ(letto.Mazzo, d.stato.Mazzo);
    EXPECT_EQ(letto.Cartaro, 4);
    EXPECT_NE(d.stato.Mazzo, mazzoCheIniziaCon({4, 5, 10, 6}));  // a fresh shuffle
}

TEST(Daicarte, UnMazzoSalvatoDanneggiatoVieneRimescolato) {
    Opzioni o;  // no stored deck at all
    PartitaHeadless partita(impostazioni(o));
    Spia spia;
    spia.distribuita = [&](const Stato&) { throw FineProgramma{kFermo}; };
    partita.g.osservatore = &spia;
    PersonaAutomatica persona(partita.g, partita.p);
    partita.p.persona(persona);
    EXPECT_EQ(partita.esegui(), kFermo);
    EXPECT_GE(partita.g.s.Cartaro, 1);  // the draw could draw real cards
}

}  // namespace
}  // namespace tressette::prova
