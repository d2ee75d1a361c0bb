// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/case_names.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

TRESSETTE_CASI_PER_NOME

constexpr int kFermo = 99;  // exit code of a test that stopped the game itself

// Runs the program with the given stored deck: the person clicks the deck whenever the draw waits,
// and the game is stopped as soon as the deal is done.
struct Estrazione {
    explicit Estrazione(const std::vector<int>& primi)
        : partita(impostazioni({.mazzo = mazzoCheIniziaCon(primi)})) {
        spia.distribuita = [&](const Stato& s) {
            cartaro = s.Cartaro;
            primo = s.Turno;
            suggerimentoDopo = partita.f.c(Ctl::dorsov).suggerimento;
            throw FineProgramma{kFermo};
        };
        partita.g.osservatore = &spia;
        partita.p.persona([&] {
            const Stato& s = partita.g.s;
            if (s.Messaggio == "Scelta Cartaro" && s.Carta_Scelta == 0) {
                if (s.Pescate == 1) {
                    menuAllaPrimaCarta = partita.f.menu().enabled(Voce::personalize_players);
                    suggerimentoDurante = partita.f.c(Ctl::dorsov).suggerimento;
                }
                partita.p.clickMazzo();
                return true;
            }
            // The end-of-draw pause: the drawn cards lie in front of their seats.
            if (s.Messaggio.empty() && s.Pescate >= 4 && posizioni.empty() && s.Cartaro != 0) {
                for (int i = s.Pescate - 3; i <= s.Pescate; ++i) {
                    const Controllo& c = partita.f.c(carta(s.Mazzo[i]));
                    posizioni.push_back({c.left, c.top});
                }
                menuDopo = partita.f.menu().enabled(Voce::personalize_players);
            }
            return false;
        });
        EXPECT_EQ(partita.esegui(), kFermo);
    }
    PartitaHeadless partita;
    Spia spia;
    int cartaro = -1, primo = -1;
    bool menuAllaPrimaCarta = false, menuDopo = true;
    std::string suggerimentoDurante, suggerimentoDopo;
    std::vector<std::pair<double, double>> posizioni;
};

TEST(SceltaCartaro, VinceIlValorePiuAlto) {
    // 7 for seat 2, Re for seat 3, 2 for seat 4, Asso for seat 1.
    Estrazione e({7, 20, 32, 21});
    EXPECT_EQ(e.cartaro, 3);
    EXPECT_EQ(e.primo, 4);
    EXPECT_TRUE(e.partita.p.messaggi.empty());
    EXPECT_EQ(effetti(e.partita, 0), 4 + 40);  // each drawn card, then each dealt card
    EXPECT_TRUE(e.menuAllaPrimaCarta);
    EXPECT_FALSE(e.menuDopo);
    // The deck says what to do while the draw waits for it, and nothing afterwards.
    EXPECT_NE(e.suggerimentoDurante.find("clicca il mazzo"), std::string::npos);
    EXPECT_TRUE(e.suggerimentoDopo.empty());
    // Seats 2, 3, 4, 1: right, top, left, bottom of the table.
    ASSERT_EQ(e.posizioni.size(), 4u);
    EXPECT_NEAR(e.posizioni[0].first, 800 - 64 - 10, 1e-3);
    EXPECT_NEAR(e.posizioni[1].second, 0.2 * 102, 1e-3);
    EXPECT_NEAR(e.posizioni[2].first, 15, 1e-3);
    EXPECT_NEAR(e.posizioni[3].second, 600 - 1.2 * 102, 1e-3);
}

struct CasoPareggio {
    const char* nome;
    std::vector<int> primoGiro;
};

class Pareggio : public ::testing::TestWithParam<CasoPareggio> {};

TEST_P(Pareggio, SiRipeteConLeCarteSeguenti) {
    std::vector<int> carte = GetParam().primoGiro;
    // The second round: 4, Re, 5, 6 for seats 2, 3, 4, 1.
    for (int c : {14, 30, 15, 16}) carte.push_back(c);
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon(carte);
    PartitaHeadless p2(impostazioni(o));
    Spia spia;
    int cartaro = -1;
    std::vector<std::pair<double, double>> primeQuattro;
    spia.distribuita = [&](const Stato& s) {
        cartaro = s.Cartaro;
        throw FineProgramma{kFermo};
    };
    p2.g.osservatore = &spia;
    p2.p.persona([&] {
        const Stato& s = p2.g.s;
        if (p2.p.messaggioAperto()) {
            // While "Ripetere, prego" shows, the tied round is still on the table.
            p2.p.rispondi(1);
            return true;
        }
        if (s.Messaggio == "Scelta Cartaro" && s.Carta_Scelta == 0) {
            if (s.Pescate == 5) {
                for (int k = 0; k < 4; ++k) {
                    const Controllo& c = p2.f.c(carta(carte[k]));
                    primeQuattro.push_back({c.left, c.top});
                }
                EXPECT_EQ(s.Turno, 2);  // the new round starts with seat 2 again
            }
            p2.p.clickMazzo();
            return true;
        }
        return false;
    });
    EXPECT_EQ(p2.esegui(), kFermo);
    ASSERT_EQ(p2.p.messaggi.size(), 1u);
    EXPECT_EQ(p2.p.messaggi[0].first, "Ripetere, prego");
    EXPECT_EQ(effetti(p2, 4), 1);
    ASSERT_EQ(primeQuattro.size(), 4u);
    for (auto [x, y] : primeQuattro) {
        EXPECT_EQ(x, 1500);
        EXPECT_EQ(y, 1500);
    }
    EXPECT_EQ(cartaro, 3);
}

INSTANTIATE_TEST_SUITE_P(Giri, Pareggio,
                         ::testing::Values(CasoPareggio{"DueReDiSeguito", {10, 20, 5, 3}},
                                           CasoPareggio{"DueReNonVicini", {10, 24, 35, 40}}),
                         [](const auto& info) { return info.param.nome; });

TEST(SceltaCartaro, DieciGiriPariSiRinunciaEGiocaPrimaLaPersona) {
    // Every round ties: two cards of a high value and two lower ones.
    Opzioni o;
    int i = 1, basso = 0;
    const int bassi[20] = {1,  11, 21, 31, 2,  12, 22, 32, 3,  13,
                           23, 33, 4,  14, 24, 34, 5,  15, 25, 35};
    for (int v = 10; v >= 6; --v) {
        for (int giro = 0; giro < 2; ++giro) {
            o.mazzo[i++] = static_cast<int16_t>(codice(1 + 2 * giro, v));
            o.mazzo[i++] = static_cast<int16_t>(codice(2 + 2 * giro, v));
            o.mazzo[i++] = static_cast<int16_t>(bassi[basso++]);
            o.mazzo[i++] = static_cast<int16_t>(bassi[basso++]);
        }
    }
    PartitaHeadless partita(impostazioni(o));
    Spia spia;
    int cartaro = -1, primo = -1, clickDopo = 0;
    spia.distribuita = [&](const Stato& s) {
        cartaro = s.Cartaro;
        primo = s.Turno;
        throw FineProgramma{kFermo};
    };
    partita.g.osservatore = &spia;
    partita.p.persona([&] {
        const Stato& s = partita.g.s;
        if (s.Messaggio == "Scelta Cartaro" && s.Carta_Scelta == 0) {
            partita.p.clickMazzo();
            return true;
        }
        // Once the draw has given up, clicks on the deck draw nothing.
        if (s.Pescate > 40 && clickDopo < 3) {
            ++clickDopo;
            partita.p.clickMazzo();
            return true;
        }
        return false;
    });
    EXPECT_EQ(partita.esegui(), kFermo);
    EXPECT_EQ(partita.p.messaggi.size(), 10u);
    EXPECT_EQ(effetti(partita, 4), 10);
    EXPECT_EQ(cartaro, 0);
    EXPECT_EQ(primo, 1);
    EXPECT_TRUE(partita.g.s.Messaggio.empty());
}

TEST(SceltaCartaro, INomiNonSiCambianoDopoLaPrimaCarta) {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({7, 20, 32, 21});
    PartitaHeadless partita(impostazioni(o));
    Spia spia;
    int cartaro = -1;
    spia.distribuita = [&](const Stato& s) {
        cartaro = s.Cartaro;
        throw FineProgramma{kFermo};
    };
    partita.g.osservatore = &spia;
    int passo = 0;
    partita.p.persona([&] {
        const Stato& s = partita.g.s;
        if (s.Messaggio != "Scelta Cartaro" && s.Messaggio != "Personalize Players") return false;
        switch (passo++) {
            case 0:
                partita.p.clickMazzo();
                return true;  // draws the 7 for seat 2
            case 1:
                partita.p.scegli(Voce::personalize_players);
                return true;  // already disabled
            default:
                break;
        }
        if (s.Carta_Scelta == 0) {
            partita.p.clickMazzo();
            return true;
        }
        return false;
    });
    EXPECT_EQ(partita.esegui(), kFermo);
    EXPECT_EQ(cartaro, 3);
}

TEST(SceltaCartaro, ChiudereINomiRicominciaDaCapo) {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({7, 20, 32, 21});
    PartitaHeadless partita(impostazioni(o));
    Spia spia;
    int cartaro = -1;
    spia.distribuita = [&](const Stato& s) {
        cartaro = s.Cartaro;
        throw FineProgramma{kFermo};
    };
    partita.g.osservatore = &spia;
    int passo = 0;
    partita.p.persona([&] {
        const Stato& s = partita.g.s;
        switch (passo) {
            case 0:
                if (s.Messaggio != "Scelta Cartaro") return false;
                partita.p.scegli(Voce::personalize_players);
                break;
            case 1:
                EXPECT_EQ(s.Messaggio, "Personalize Players");
                partita.p.clickMazzo();  // ignored while the editor is open
                break;
            case 2:
                EXPECT_EQ(s.Pescate, 1);
                EXPECT_EQ(s.Carta_Scelta, 0);
                EXPECT_TRUE(partita.f.c(Ctl::CMDNames).visibile);
                partita.p.scriviNome(3, "Zeno");
                partita.p.clickOK();
                break;
            case 3:
                // The draw started over: the labels are written again, with the new name.
                if (s.Messaggio != "Scelta Cartaro") return false;
                EXPECT_EQ(s.Pescate, 1);
                EXPECT_EQ(testi(partita.f, "Zeno").size(), 1u);
                EXPECT_FALSE(partita.f.c(Ctl::TxtPlayer, 1).visibile);
                partita.p.clickMazzo();
                break;
            default:
                if (s.Messaggio != "Scelta Cartaro" || s.Carta_Scelta != 0) return false;
                partita.p.clickMazzo();
                break;
        }
        ++passo;
        return true;
    });
    EXPECT_EQ(partita.esegui(), kFermo);
    EXPECT_EQ(cartaro, 3);
    EXPECT_EQ(partita.g.s.Nomi_Giocatori[3], "Zeno");
    EXPECT_FALSE(partita.f.c(Ctl::CMDNames).visibile);
    // The new name is stored, and the draw wrote it at the top of the table.
    const Stato letto = partita.impostazioniSalvate();
    EXPECT_EQ(letto.Nomi_Giocatori[3], "Zeno");
}

}  // namespace
}  // namespace tressette::prova
