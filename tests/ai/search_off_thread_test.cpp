// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's searches, the hint and the deal review with their work run on the headless
// platform's worker thread: the same deal as with the work run at once, card for card, hint for
// hint and value for value, the person acting while the work runs, and every piece of work
// really ran beside the program's thread.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ai/hand_queries.h"
#include "esperto_fixture.h"
#include "events/pump.h"
#include "support/scenario.h"
#include "view/model_text.h"

namespace tressette::prova {
namespace {

struct Esito {
    std::vector<Giocata> storia;
    std::vector<std::string> suggerimenti;  // the hint's line at each of the person's turns
    std::vector<std::string> revisione;     // the window model at each step of the review
    uint8_t cliccataDuranteIlSuggerimento = 0;
    bool avvisoDopoIlClick = true;  // a line on the table once that card was played
    double ms = 0;                  // the virtual time at the end
    int lavoriSuUnAltroThread = 0;
};

// The person's first card still in hand.
uint8_t primaCartaInMano(const Stato& s) {
    for (int i = 1; i <= kCartePerMano; ++i)
        if (inMano(s.Mani[1][i])) return s.Mani[1][i];
    return 0;
}

// One deal with seats 2, 3 and 4 at the level, the person asking the hint at every turn and
// walking through the deal's review at its end. While the work runs the person acts too: it
// holds up a card during each computer seat's search, plays its first card while the hint for
// it is sought, and steps the review now and then while its values are found.
Esito smazzata(uint8_t livello, LavoroInDisparte lavoro) {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({4, 5, 10, 6});  // seat 4 deals: the person leads
    o.livello = livello;
    ImpostazioniPartita imp = impostazioni(o);
    imp.lavoro = lavoro;
    PartitaHeadless partita(imp);
    partita.g.livelli.tempoMs = kTempoProva;
    PersonaAutomatica persona(partita.g, partita.p);
    const Stato& s = partita.g.s;
    const Controllo& avviso = partita.f.c(Ctl::Avviso);
    Esito esito;
    int valoriCercati = 0;
    partita.p.duranteIlLavoro([&] {
        if (partita.g.aiuti.revisioneAperta()) {
            if (valoriCercati++ % 8 == 0) partita.p.premiTasto(tasti::kDestra);
        } else if (PersonaAutomatica::tocca(s)) {
            if (s.Mano_Num != 1) return;
            esito.cliccataDuranteIlSuggerimento = PersonaAutomatica::cartaDaGiocare(s);
            partita.p.clickCarta(esito.cliccataDuranteIlSuggerimento);
        } else if (const uint8_t c = primaCartaInMano(s); c != 0) {
            partita.p.premiCarta(c, 2);
            partita.p.rilasciaCarta(c, 2);
        }
    });
    int chiestoA = -1;  // Carte_Giocate when the hint was last asked
    int passi = -1;     // the review's steps; -1 until it opens
    partita.p.persona([&] {
        if (esito.cliccataDuranteIlSuggerimento != 0 && s.Mano_Num == 1 &&
            s.Carta_Scelta == esito.cliccataDuranteIlSuggerimento)
            esito.avvisoDopoIlClick = avviso.visibile;
        if (PersonaAutomatica::fraLeSmazzate(s)) {
            if (passi < 0) {
                partita.p.premiTasto('R');
                passi = 0;
                return true;
            }
            esito.revisione.push_back(testoModello(partita.f.finestra()));
            if (passi++ < kCarte) {
                partita.p.premiTasto(tasti::kDestra);
                return true;
            }
            esito.storia = s.Storia;
            esito.ms = partita.p.adessoMs();
            esito.lavoriSuUnAltroThread = partita.p.lavoriSuUnAltroThread();
            partita.p.chiudiFinestra();
            return true;
        }
        if (PersonaAutomatica::tocca(s) && chiestoA != s.Carte_Giocate) {
            partita.p.premiTasto('H');
            chiestoA = s.Carte_Giocate;
            return true;
        }
        if (PersonaAutomatica::tocca(s)) esito.suggerimenti.push_back(avviso.testo);
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    return esito;
}

class SuUnAltroThread : public ::testing::TestWithParam<uint8_t> {};

TEST_P(SuUnAltroThread, LaSmazzataELaStessaCheColLavoroFattoSubito) {
    const Esito subito = smazzata(GetParam(), LavoroInDisparte::Subito);
    const Esito altrove = smazzata(GetParam(), LavoroInDisparte::SuUnAltroThread);
    ASSERT_EQ(subito.storia.size(), static_cast<size_t>(kCarte));
    ASSERT_EQ(altrove.storia.size(), static_cast<size_t>(kCarte));
    for (int i = 0; i < kCarte; ++i) {
        EXPECT_EQ(altrove.storia[i].carta, subito.storia[i].carta) << i;
        EXPECT_EQ(altrove.storia[i].segnale, subito.storia[i].segnale) << i;
    }
    // The hint sought while its card was played is dropped; the other nine are shown.
    EXPECT_EQ(subito.storia[0].carta, subito.cliccataDuranteIlSuggerimento);
    EXPECT_FALSE(subito.avvisoDopoIlClick);
    ASSERT_EQ(subito.suggerimenti.size(), static_cast<size_t>(kCartePerMano - 1));
    for (const std::string& riga : subito.suggerimenti) EXPECT_FALSE(riga.empty());
    EXPECT_EQ(altrove.suggerimenti, subito.suggerimenti);
    EXPECT_EQ(altrove.avvisoDopoIlClick, subito.avvisoDopoIlClick);
    ASSERT_EQ(subito.revisione.size(), static_cast<size_t>(kCarte + 1));
    EXPECT_EQ(altrove.revisione, subito.revisione);
    EXPECT_EQ(altrove.ms, subito.ms);
    // Thirty searches of the computer seats, ten hints and the review's forty values.
    EXPECT_EQ(subito.lavoriSuUnAltroThread, 0);
    EXPECT_EQ(altrove.lavoriSuUnAltroThread, 3 * kCartePerMano + kCartePerMano + kCarte);
}

INSTANTIATE_TEST_SUITE_P(Livelli, SuUnAltroThread,
                         ::testing::Values(kLivelloEsperto, kLivelloCampione),
                         [](const auto& info) {
                             return info.param == kLivelloEsperto ? "Esperto" : "Campione";
                         });

// The pump's side of the mode: the end of each piece of work keeps its place among the events
// queued around it, and what the work throws reaches the program's thread.
struct Registro : Dispatcher {
    std::vector<int> visti;
    void gestisci(const Evento& e) override { visti.push_back(e.controllo); }
};

TEST(LavoroSuUnAltroThread, LaFineTieneIlSuoPostoELErroreArrivaAlProgramma) {
    PiattaformaHeadless::Opzioni opzioni;
    opzioni.lavoro = LavoroInDisparte::SuUnAltroThread;
    PiattaformaHeadless p(opzioni);
    Registro registro;
    Eventi eventi(p, registro);
    p.click(1);
    const int risultato = eventi.inDisparte([] { return 42; });
    EXPECT_EQ(risultato, 42);
    EXPECT_EQ(registro.visti, std::vector<int>{1});  // the click queued before it ran first
    EXPECT_THROW(eventi.inDisparte([]() -> int { throw std::runtime_error("guasto"); }),
                 std::runtime_error);
    EXPECT_EQ(p.lavoriSuUnAltroThread(), 2);
}

}  // namespace
}  // namespace tressette::prova
