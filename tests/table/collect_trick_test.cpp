// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "form/seat_geometry.h"
#include "rules/trick_winner.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

// A trick on the table, each card at its seat's place, ready to be gathered.
class Raccolta : public ::testing::Test {
  protected:
    void SetUp() override {
        partita.g.Form_Load();
        Vista& v = partita.g.v;
        v.Centro_X = 400, v.Centro_Y = 300, v.Larg_Carta = 64, v.Alt_Carta = 102;
    }
    void presa(int primo, std::array<uint8_t, 5> carte) {
        Stato& s = partita.g.s;
        s.Primo_Di_Mano = static_cast<uint8_t>(primo);
        s.Tavolo = carte;
        for (int posto = 1; posto <= 4; ++posto) {
            const Posizione q = postoSulTavolo(partita.g.v, posto);
            partita.f.muovi(carta(carte[posto]), q.x, q.y);
        }
        DETERMINO_TURNO(s);
    }
    PartitaHeadless partita;
};

TEST_F(Raccolta, InOrdineDiForzaVersoIlVincitore) {
    // Seat 3 wins with the 3 of Coppe.
    presa(1, {0, codice(2, 5), codice(2, 1), codice(2, 3), codice(1, 2)});
    ASSERT_EQ(partita.g.s.Turno, 3);
    std::vector<int> arrivate;  // the order in which the cards left the table
    std::vector<double> alti;   // the winning card's top while it leaves
    const Stato& s = partita.g.s;
    partita.p.persona([&] {
        for (int i = 1; i <= 4; ++i) {
            const int c = s.Tavolo[i];
            if (partita.f.c(carta(c)).left == 1500 &&
                std::find(arrivate.begin(), arrivate.end(), c) == arrivate.end())
                arrivate.push_back(c);
        }
        const Controllo& v = partita.f.c(carta(codice(2, 3)));
        if (v.left < 1000) alti.push_back(v.top);
        return false;
    });
    const double inizio = partita.p.adessoMs();
    partita.g.tavola.muovo_carte_prese();
    // Strongest first: the 3 stays as the gathering point, then the 2 of Denari (a 2 of another
    // suit ranks higher than the Asso), the Asso and the 5; the winner leaves last.
    EXPECT_EQ(arrivate, (std::vector<int>{codice(1, 2), codice(2, 1), codice(2, 5)}));
    // Seat 3's trick leaves the centre upwards.
    ASSERT_GE(alti.size(), 2u);
    EXPECT_LT(alti.back(), alti.front());
    for (int i = 1; i <= 4; ++i) {
        const Controllo& c = partita.f.c(carta(s.Tavolo[i]));
        EXPECT_EQ(c.width, 64);
        EXPECT_EQ(c.left, 1500);
        EXPECT_EQ(c.immagine, immagineCarta(s.Tavolo[i]));
    }
    // Two pauses of one unit and five slides of a quarter second at "Media", on any machine: the
    // winning card's slide onto its own place takes no time.
    EXPECT_NEAR(partita.p.adessoMs() - inizio, 2 * 1525 + 5 * 250, 6);
}

TEST_F(Raccolta, IlVincitoreASinistraEsceASinistra) {
    presa(4, {0, codice(3, 4), codice(3, 5), codice(3, 6), codice(3, 7)});
    ASSERT_EQ(partita.g.s.Turno, 4);
    double minimo = 1e9;
    partita.p.persona([&] {
        const Controllo& v = partita.f.c(carta(codice(3, 7)));
        if (v.left < 1000) minimo = std::min(minimo, v.left);
        return false;
    });
    partita.g.tavola.muovo_carte_prese();
    EXPECT_LT(minimo, 400 - 2.5 * 64);
}

// Shown from seat 3, the person's seat sits at the top: a trick it wins gathers on its table
// place at the top left and leaves upwards.
TEST_F(Raccolta, VistaDalPosto3IlPosto1InAltoEsceInAlto) {
    partita.g.v.Posto_Finestra = 3;
    presa(2, {0, codice(4, 1), codice(4, 5), codice(4, 6), codice(4, 7)});
    ASSERT_EQ(partita.g.s.Turno, 1);
    const int vincente = codice(4, 1);
    std::vector<std::pair<double, double>> visti;  // the winning card, whenever the game waits
    partita.p.persona([&] {
        const Controllo& v = partita.f.c(carta(vincente));
        if (v.left < 1000) visti.emplace_back(v.left, v.top);
        return false;
    });
    partita.g.tavola.muovo_carte_prese();
    ASSERT_GE(visti.size(), 2u);
    EXPECT_EQ(visti.front(), (std::pair<double, double>{333, 195}));
    EXPECT_LT(visti.back().second, 195 - 64);
    EXPECT_NEAR(visti.back().first, 400, 1e-3);
}

TEST_F(Raccolta, ConLeRegoleAperteLePreseAspettano) {
    presa(1, {0, codice(2, 5), codice(2, 1), codice(2, 3), codice(1, 2)});
    partita.f.visibile({Ctl::Text2}, true);
    bool chiuse = false;
    double mosseQuandoAperte = 0;
    partita.p.persona([&] {
        if (chiuse) return false;
        // The rules stay open well past the pause: the cards must not move.
        if (partita.p.adessoMs() < 5000) {
            mosseQuandoAperte +=
                partita.f.c(carta(codice(1, 2))).left != postoSulTavolo(partita.g.v, 4).x;
            partita.p.avanza(500);
            return true;
        }
        chiuse = true;
        partita.p.clickPannello(Ctl::Text2);
        return true;
    });
    partita.g.tavola.muovo_carte_prese();
    EXPECT_TRUE(chiuse);
    EXPECT_EQ(mosseQuandoAperte, 0);
    EXPECT_EQ(partita.f.c(carta(codice(1, 2))).left, 1500);
}

}  // namespace
}  // namespace tressette::prova
