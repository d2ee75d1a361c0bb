// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "form/seat_geometry.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

// Plays deals with the automatic person, except where the test's own step takes over.
struct Mano {
    using Passo = std::function<bool(const Stato&)>;  // true: it acted
    explicit Mano(Passo passo, const Opzioni& o = {})
        : partita(impostazioni(o)), persona(partita.g, partita.p) {
        partita.p.persona([this, passo] {
            if (fatto) {
                partita.p.chiudiFinestra();
                return true;
            }
            return passo(partita.g.s) || persona();
        });
    }
    PartitaHeadless partita;
    PersonaAutomatica persona;
    bool fatto = false;
};

TEST(CartaMouseDown, SiRifiutaLaCartaCheNonRispondeAlSeme) {
    uint8_t rifiutata = 0, accettata = 0;
    std::string seme;
    Mano* m = nullptr;
    Mano mano([&](const Stato& s) {
        if (m->fatto || !PersonaAutomatica::tocca(s) || s.Primo_Di_Mano == 1) return false;
        const uint8_t semeGiocato = Seme(s.Tavolo[s.Primo_Di_Mano]);
        if (rifiutata == 0) {
            // A card of another suit while holding the suit led.
            uint8_t altra = 0;
            bool haSeme = false;
            for (int i = 1; i <= 10; ++i) {
                const uint8_t c = s.Mani[1][i];
                if (c == 0 || c > 100) continue;
                if (Seme(c) == semeGiocato)
                    haSeme = true;
                else
                    altra = c;
            }
            if (!haSeme || altra == 0) return false;
            rifiutata = altra;
            seme = s.Nomi_Semi[semeGiocato];
            m->partita.p.rispostaAutomatica = false;
            m->partita.p.clickCarta(altra);
            return true;
        }
        if (m->partita.p.messaggioAperto()) {
            m->partita.p.rispondi(1);
            return true;
        }
        // After the refusal the card is still in the hand, and the game still waits.
        EXPECT_EQ(s.Ripeti_Scelta, 1);
        EXPECT_EQ(m->partita.f.c(carta(rifiutata)).tag, "jolly");
        for (int i = 1; i <= 10; ++i) EXPECT_NE(s.Mani[1][i], rifiutata + 100);
        accettata = PersonaAutomatica::cartaDaGiocare(s);
        m->partita.p.clickCarta(accettata);
        m->fatto = true;
        return true;
    });
    m = &mano;
    EXPECT_EQ(mano.partita.esegui(), 0);
    ASSERT_NE(rifiutata, 0);
    ASSERT_EQ(mano.partita.p.messaggi.size(), 1u);
    EXPECT_EQ(mano.partita.p.messaggi[0].first, "You have " + seme);
    EXPECT_EQ(mano.partita.g.s.Tavolo[1], accettata);
    EXPECT_EQ(mano.partita.g.s.Ripeti_Scelta, 0);
}

TEST(CartaMouseDown, ClickIgnoratiFuoriTurnoESulleCarteAltrui) {
    Mano* m = nullptr;
    int prove = 0;
    Mano mano([&](const Stato& s) {
        // While a computer seat plays, clicks on the person's cards and on others' cards count
        // for nothing.
        if (s.Carte_Giocate >= 1 && s.Turno != 1 && s.Stato_Click == 100 && prove < 2) {
            const uint8_t mia = PersonaAutomatica::cartaDaGiocare(s);
            m->partita.p.clickCarta(mia != 0 ? mia : s.Mani[1][1]);
            m->partita.p.clickCarta(s.Mani[2][1] > 100 ? s.Mani[2][1] - 100 : s.Mani[2][1]);
            ++prove;
            return true;
        }
        if (prove == 2) {
            int giocate = 0;
            for (int i = 1; i <= 10; ++i) giocate += s.Mani[1][i] > 100;
            EXPECT_LE(giocate, 1);
            EXPECT_TRUE(m->partita.p.messaggi.empty());
            m->fatto = true;
        }
        return false;
    });
    m = &mano;
    EXPECT_EQ(mano.partita.esegui(), 0);
    EXPECT_EQ(prove, 2);
}

TEST(ListaChiamate, BussoDallaLista) {
    // The person leads the first trick (dealer seat 4: the Re for seat 4 in the draw).
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({4, 5, 10, 6});
    Mano* m = nullptr;
    int passo = 0;
    double listaX = 0, listaY = 0, cartaX = 0, cartaY = 0;
    uint8_t giocata = 0;
    Mano mano(
        [&](const Stato& s) {
            PartitaHeadless& p = m->partita;
            if (m->fatto || s.Pos_Lista != kListaInAttesa || s.Carta_Scelta == 0) return false;
            switch (passo++) {
                case 0:
                    giocata = s.Carta_Scelta;
                    cartaX = p.f.c(carta(giocata)).left;
                    cartaY = p.f.c(carta(giocata)).top;
                    p.p.premiCarta(giocata, 2);
                    p.p.rilasciaCarta(giocata, 2);
                    return true;
                case 1:
                    listaX = p.f.c(Ctl::List1).left;
                    listaY = p.f.c(Ctl::List1).top;
                    p.p.clickLista(2);
                    return true;
            }
            return false;
        },
        o);
    m = &mano;
    Spia spia;
    int segnale = -1, segnaleDellaMossa = -1, storia = -1;
    // The card is played with its call, as one move; seen when seat 2 plays: seat 3, the
    // partner, clears the busso only once it has answered it.
    spia.giocata = [&](const Stato& s) {
        if (s.Turno == 1) {
            segnaleDellaMossa = s.Segnale[1];
            storia = s.Storia.back().segnale;
        }
        if (s.Turno == 2) segnale = s.Segnale[1];
    };
    spia.presa = [&](const Stato&) { throw FineProgramma{99}; };
    mano.partita.g.osservatore = &spia;
    EXPECT_EQ(mano.partita.esegui(), 99);
    ASSERT_NE(giocata, 0);
    // The list opened just right of the card at its lift point.
    EXPECT_NEAR(listaX, cartaX + 64, 1e-3);
    EXPECT_NEAR(listaY, cartaY, 1e-3);
    EXPECT_EQ(mano.partita.f.c(Ctl::List1).left, 2500);
    EXPECT_EQ(segnaleDellaMossa, kBusso);
    EXPECT_EQ(storia, kBusso);
    EXPECT_EQ(segnale, kBusso);
    // A busso with a 3 is not animated; with any other card it knocks twice.
    EXPECT_EQ(effetti(mano.partita, 2), ValCarta(giocata) == 3 ? 0 : 2);
}

TEST(ListaChiamate, ClickSinistroProsegueSenzaChiamata) {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({4, 5, 10, 6});
    PartitaHeadless partita(impostazioni(o));
    PersonaAutomatica persona(partita.g, partita.p);
    Spia spia;
    int segnale = -1;
    spia.presa = [&](const Stato& s) {
        segnale = s.Segnale[1];
        throw FineProgramma{99};
    };
    partita.g.osservatore = &spia;
    partita.p.persona(persona);
    EXPECT_EQ(partita.esegui(), 99);
    EXPECT_EQ(segnale, 0);
    EXPECT_EQ(partita.g.s.Pos_Lista, kSenzaChiamata);
}

// Once the led card has gone on without a call, neither a right click on it nor a click on the
// list sets a call: the table showed none, and the partner must not answer one.
TEST(ListaChiamate, NessunaChiamataDopoCheLaCartaEPartita) {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({4, 5, 10, 6});
    Mano* m = nullptr;
    uint8_t giocata = 0;
    int tentativi = 0;
    bool listaSulTavolo = false;
    Mano mano(
        [&](const Stato& s) {
            PartitaHeadless& p = m->partita;
            if (s.Pos_Lista == kListaInAttesa && s.Carta_Scelta != 0 && giocata == 0) {
                giocata = s.Carta_Scelta;
                p.p.clickCarta(giocata, 1);  // on without a call
                return true;
            }
            // In the pauses that follow, while the trick is played out: a right click on the
            // card on the table, then a busso from the list.
            if (giocata != 0 && s.Mano_Num == 1 && s.Pos_Lista == kSenzaChiamata && tentativi < 4) {
                if (tentativi++ % 2 == 0) {
                    p.p.premiCarta(giocata, 2);
                    p.p.rilasciaCarta(giocata, 2);
                } else {
                    p.p.clickLista(kBusso);
                }
                return true;
            }
            if (tentativi > 0) listaSulTavolo |= p.f.c(Ctl::List1).left < 800;
            return false;
        },
        o);
    m = &mano;
    Spia spia;
    int segnaleVisto = -1;
    spia.presa = [&](const Stato& s) {
        segnaleVisto = s.Segnale[1];
        throw FineProgramma{99};
    };
    mano.partita.g.osservatore = &spia;
    EXPECT_EQ(mano.partita.esegui(), 99);
    ASSERT_NE(giocata, 0);
    EXPECT_EQ(tentativi, 4);
    EXPECT_FALSE(listaSulTavolo);
    EXPECT_GE(mano.partita.f.c(Ctl::List1).left, 800);
    EXPECT_EQ(segnaleVisto, kNessuna);
    ASSERT_FALSE(mano.partita.g.s.Storia.empty());
    EXPECT_EQ(mano.partita.g.s.Storia[0].segnale, kNessuna);
    EXPECT_EQ(effetti(mano.partita, 2), 0);  // no knock was heard
}

// While the led card waits at its lift point for its call, the hand laid out again after a right
// press leaves it there: it has left the hand, and it goes on to the table from there.
TEST(ListaChiamate, LaCartaSollevataResta) {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({4, 5, 10, 6});
    Mano* m = nullptr;
    int passo = 0;
    uint8_t giocata = 0, mostrata = 0;
    double x = 0, y = 0;
    Mano mano(
        [&](const Stato& s) {
            PartitaHeadless& p = m->partita;
            if (m->fatto || s.Pos_Lista != kListaInAttesa || s.Carta_Scelta == 0) return false;
            switch (passo++) {
                case 0:
                    giocata = s.Carta_Scelta;
                    x = p.f.c(carta(giocata)).left;
                    y = p.f.c(carta(giocata)).top;
                    for (int c = 1; c <= kCarte && mostrata == 0; ++c)
                        if (p.f.c(carta(c)).tag == kInMano) mostrata = static_cast<uint8_t>(c);
                    p.p.premiCarta(mostrata, 2);
                    return true;
                case 1:
                    p.p.rilasciaCarta(mostrata, 2);
                    return true;
                case 2:
                    EXPECT_EQ(p.f.c(carta(giocata)).left, x);
                    EXPECT_EQ(p.f.c(carta(giocata)).top, y);
                    EXPECT_EQ(p.f.c(carta(mostrata)).top, 478);  // back in the fan
                    EXPECT_EQ(s.Stato_Click, kClickBloccati);
                    p.p.clickCarta(giocata, 1);
                    return true;
            }
            return false;
        },
        o);
    m = &mano;
    Spia spia;
    spia.presa = [&](const Stato&) { throw FineProgramma{99}; };
    mano.partita.g.osservatore = &spia;
    EXPECT_EQ(mano.partita.esegui(), 99);
    ASSERT_EQ(passo, 3);
    const Posizione q = postoSulTavolo(mano.partita.g.v, 1);
    EXPECT_EQ(mano.partita.f.c(carta(giocata)).left, q.x);
    EXPECT_EQ(mano.partita.f.c(carta(giocata)).top, q.y);
    EXPECT_EQ(mano.partita.g.s.Ultima_Presa[1], giocata);
}

// Where the rules take no call, the person's lead goes on from its lift point at once, with no
// call list to wait for.
TEST(ListaChiamate, NessunaListaSeLeRegoleNonPrendonoChiamate) {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({4, 5, 10, 6});
    bool inAttesa = false;
    Mano* m = nullptr;
    Mano mano(
        [&](const Stato& s) {
            if (PersonaAutomatica::tocca(s)) m->partita.g.s.Regole.chiamate = kChiamateDiNessuno;
            inAttesa |= s.Pos_Lista == kListaInAttesa;
            return false;
        },
        o);
    m = &mano;
    Spia spia;
    int segnale = -1;
    spia.giocata = [&](const Stato& s) {
        if (s.Turno == 1) segnale = s.Segnale[1];
    };
    spia.presa = [&](const Stato&) { throw FineProgramma{99}; };
    mano.partita.g.osservatore = &spia;
    EXPECT_EQ(mano.partita.esegui(), 99);
    EXPECT_FALSE(inAttesa);
    EXPECT_EQ(segnale, kNessuna);
}

TEST(CartaMouseUp, LaPressioneDestraMostraLaCartaELaRimette) {
    Mano* m = nullptr;
    int passo = 0;
    uint8_t mostrata = 0;
    Mano mano([&](const Stato& s) {
        PartitaHeadless& p = m->partita;
        if (m->fatto || !PersonaAutomatica::tocca(s)) return false;
        const auto& ordine = p.f.ordine();
        auto davanti = [&](uint8_t c) {
            return std::find(ordine.begin(), ordine.end(), FinestraDelGioco::slot(carta(c))) -
                   ordine.begin();
        };
        switch (passo++) {
            case 0:
                mostrata = s.Mani[1][1];
                p.p.premiCarta(mostrata, 2);
                return true;
            case 1:
                // Held up: in front of its neighbour.
                EXPECT_GT(davanti(mostrata), davanti(s.Mani[1][2]));
                EXPECT_EQ(s.Carta_Mostrata, mostrata);
                p.p.rilasciaCarta(mostrata, 2);
                return true;
            case 2:
                // Back in the fan, and the person's turn goes on.
                EXPECT_LT(davanti(mostrata), davanti(s.Mani[1][2]));
                EXPECT_EQ(s.Carta_Mostrata, 0);
                EXPECT_EQ(s.Stato_Click, 0);
                m->fatto = true;
                return false;
        }
        return false;
    });
    m = &mano;
    EXPECT_EQ(mano.partita.esegui(), 0);
    EXPECT_EQ(passo, 3);
}

}  // namespace
}  // namespace tressette::prova
