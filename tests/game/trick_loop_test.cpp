// SPDX-License-Identifier: GPL-3.0-or-later
// The trick loop as the person sees it (whoever is choosing a card has its name in white), and
// its one path for every kind of seat.
#include <gtest/gtest.h>

#include "rules/move.h"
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

// A seat of the test's own in place of seat 3: it hands its move at once, or later (from the
// person's side of the headless platform, as a move arriving from elsewhere would), and first a
// move the rules refuse.
class PostoDiProva : public Posto {
  public:
    explicit PostoDiProva(bool piuTardi) : piuTardi_(piuTardi) {}

    void tocca(const Stato& s, Consegna consegna) override {
        ++chiesto;
        EXPECT_EQ(s.Turno, 3);
        // A card of seat 1's hand first, then the lowest legal card, with a striscio on a lead.
        const bool rifiuta = chiesto % 2 == 1;
        const uint8_t carta = rifiuta ? s.Mani[1][1] % kGiocata : carteGiocabili(s, 3).prima();
        const Mossa m{3, carta, s.Primo_Di_Mano == 3 ? kStriscio : kNessuna};
        if (!rifiuta) attese.push_back(m);
        if (piuTardi_) {
            inAttesa_ = [consegna, m] { consegna(m); };
        } else {
            consegna(m);
        }
    }

    // The move held back, handed over now; false when none waits.
    bool consegnaOra() {
        if (!inAttesa_) return false;
        auto c = std::move(inAttesa_);
        inAttesa_ = nullptr;
        c();
        return true;
    }

    int chiesto = 0;
    std::vector<Mossa> attese;  // the legal moves handed, in order

  private:
    bool piuTardi_;
    std::function<void()> inAttesa_;
};

class PostoQualsiasi : public ::testing::TestWithParam<bool> {};

TEST_P(PostoQualsiasi, LaSuaMossaControllataEGiocataComeLeAltre) {
    PartitaHeadless partita;
    PersonaAutomatica persona(partita.g, partita.p);
    PostoDiProva posto(GetParam());
    partita.g.posti[3] = &posto;
    const Stato& s = partita.g.s;
    std::vector<Mossa> giocate;
    Spia spia;
    spia.giocata = [&](const Stato& st) {
        if (st.Turno != 3) return;
        const Giocata& g = st.Storia.back();
        EXPECT_EQ(g.carta, st.Carta_Scelta);
        EXPECT_EQ(st.Tavolo[3], g.carta);
        giocate.push_back({g.posto, g.carta, g.segnale});
    };
    partita.g.osservatore = &spia;
    partita.p.persona([&] {
        if (PersonaAutomatica::fraLeSmazzate(s)) {
            partita.p.chiudiFinestra();
            return true;
        }
        if (posto.consegnaOra()) {
            partita.p.avanza(1);
            return true;
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    // Asked twice a card, the refused move changing nothing: its ten legal moves were played,
    // with their calls, and the deal went on to its score sheet.
    EXPECT_EQ(posto.chiesto, 2 * kCartePerMano);
    EXPECT_EQ(giocate, posto.attese);
    EXPECT_EQ(s.Carte_Giocate, kCarte);
}

INSTANTIATE_TEST_SUITE_P(Consegna, PostoQualsiasi, ::testing::Bool(),
                         [](const auto& caso) { return caso.param ? "PiuTardi" : "Subito"; });

}  // namespace
}  // namespace tressette::prova
