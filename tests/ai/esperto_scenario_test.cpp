// SPDX-License-Identifier: GPL-3.0-or-later
// Whole deals of the real match loop with a searching level (Esperto, Campione) at every seat,
// seat 1 played by the computer player through the person's clicks and call list, as the
// simulator plays it.
#include <gtest/gtest.h>

#include <functional>

#include "esperto_fixture.h"
#include "match_watch.h"
#include "support/scenario.h"

namespace tressette {
namespace {

class LivelloNelGioco : public ::testing::TestWithParam<uint8_t> {};

TEST_P(LivelloNelGioco, IlPosto1ChiamaDallaListaESiGiocaSecondoLeRegole) {
    constexpr int kSmazzate = 3;
    PartitaHeadless partita(prova::impostazioni({}));
    for (int posto = 1; posto <= kPosti; ++posto) partita.g.livelli.perPosto[posto] = GetParam();
    partita.g.livelli.tempoMs = prova::kTempoProva;
    int chiamate = 0, bugie = 0;
    struct Spia : OsservatorePartite {
        std::function<void(const Stato&)> saldata;
        void smazzataSaldata(const Stato& st) override {
            OsservatorePartite::smazzataSaldata(st);
            saldata(st);
        }
    } spia;
    // Seat 1's calls, as the table recorded them, against the cards it played afterwards: volo
    // with its last card of the suit, striscio with more to come, busso keeping two honours.
    spia.saldata = [&](const Stato& st) {
        for (size_t i = 0; i < st.Storia.size(); i += kPosti) {
            const Giocata& apre = st.Storia[i];
            if (apre.posto != 1 || apre.segnale == kNessuna) continue;
            ++chiamate;
            int dopo = 0, onoriDopo = 0;
            for (size_t j = i + 1; j < st.Storia.size(); ++j) {
                const Giocata& g = st.Storia[j];
                if (g.posto != 1 || Seme(g.carta) != Seme(apre.carta)) continue;
                ++dopo;
                onoriDopo += ValCarta(g.carta) <= 3;
            }
            if (apre.segnale == kVolo) bugie += dopo != 0;
            if (apre.segnale == kStriscio) bugie += dopo == 0;
            if (apre.segnale == kBusso) bugie += onoriDopo < 2;
        }
    };
    partita.g.osservatore = &spia;
    PersonaAutomatica persona(partita.g, partita.p);
    persona.comeIlComputer(true);
    partita.p.persona([&] {
        if (spia.smazzate >= kSmazzate) {
            partita.p.chiudiFinestra();
            return true;
        }
        return persona();
    });
    partita.esegui();

    EXPECT_EQ(spia.smazzate, kSmazzate);
    EXPECT_EQ(spia.violazioni, 0) << (spia.descrizioni.empty() ? "" : spia.descrizioni.front());
    EXPECT_GT(chiamate, 0);  // seat 1's leads carried the computer's calls, through the list
    EXPECT_EQ(bugie, 0);
}

INSTANTIATE_TEST_SUITE_P(Livelli, LivelloNelGioco,
                         ::testing::Values(kLivelloEsperto, kLivelloCampione),
                         [](const auto& info) {
                             return info.param == kLivelloEsperto ? "Esperto" : "Campione";
                         });

}  // namespace
}  // namespace tressette
