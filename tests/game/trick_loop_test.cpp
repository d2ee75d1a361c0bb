// SPDX-License-Identifier: GPL-3.0-or-later
// The trick loop as the person sees it: whoever is choosing a card has its name in white.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace tressette::prova {
namespace {

constexpr Colore kVerdeEtichetta{0, 192, 0};

// The seat labels' texts in one colour, in the order drawn: a side seat's name is written a
// letter a line, so its letters follow one another.
std::string etichetteIn(const FinestraDelGioco& f, Colore colore) {
    std::string out;
    for (const Disegno& d : f.superficie().elenco())
        if (d.tipo == Disegno::Tipo::Testo && d.colore == colore) out += d.testo;
    return out;
}

// Dealers 4 and 1: the person leads the first trick, or plays it last; in both deals the person
// plays straight before seat 2 in some tricks.
class EtichetteDelTurno : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(EtichetteDelTurno, IlPostoCheSceglieEInBianco) {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon(GetParam());
    PartitaHeadless partita(impostazioni(o));
    PersonaAutomatica persona(partita.g, partita.p);
    persona.comeIlComputer(true);
    const Stato& s = partita.g.s;
    int viste = 0, dopoLaPersona = 0, ultimaDellaPersona = -1;
    // The moment a seat's card is chosen, before it leaves the hand: its name is the only white
    // one, the other three are green.
    auto controlla = [&](int posto) {
        ++viste;
        EXPECT_EQ(etichetteIn(partita.f, kBianco), s.Nomi_Giocatori[posto])
            << "carta " << int(s.Carte_Giocate) << ", tocca al posto " << posto;
        EXPECT_EQ(etichetteIn(partita.f, kVerdeEtichetta).size(),
                  std::string("TuBrunoCarlaDario").size() - s.Nomi_Giocatori[posto].size());
    };
    Spia spia;
    spia.giocata = [&](const Stato& st) {
        if (st.Turno == 1) return;  // the person's name was checked while it chose
        if (st.Turno == 2 && st.Primo_Di_Mano != 2) ++dopoLaPersona;
        controlla(st.Turno);
    };
    partita.g.osservatore = &spia;
    partita.p.persona([&] {
        if (PersonaAutomatica::fraLeSmazzate(s)) {
            partita.p.chiudiFinestra();
            return true;
        }
        if (PersonaAutomatica::tocca(s) && s.Carte_Giocate != ultimaDellaPersona) {
            ultimaDellaPersona = s.Carte_Giocate;
            controlla(1);
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    EXPECT_EQ(viste, kCarte);
    EXPECT_GT(dopoLaPersona, 0) << "no trick where seat 2 played straight after the person";
}

INSTANTIATE_TEST_SUITE_P(Cartari, EtichetteDelTurno,
                         ::testing::Values(std::vector<int>{4, 5, 10, 6},
                                           std::vector<int>{4, 5, 6, 10}),
                         [](const auto& caso) {
                             return caso.index == 0 ? "CartaroPosto4" : "CartaroPosto1";
                         });

}  // namespace
}  // namespace tressette::prova
