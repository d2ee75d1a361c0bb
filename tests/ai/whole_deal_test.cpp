// SPDX-License-Identifier: GPL-3.0-or-later
// Whole deals played by the computer player at all four seats, with invariants checked at every
// card.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <numeric>

#include "ai/card_choice.h"
#include "ai/fallback_pick.h"
#include "rules/game_state.h"
#include "rules/move.h"
#include "rules/random.h"
#include "rules/trick_winner.h"

namespace tressette {
namespace {

constexpr int kSmazzate = 3000;
constexpr uint32_t kSemePartenza = 20240601;

// Shuffles a deck with the given generator and deals ten cards to each seat; records the dealt
// honours and rebuilds the held-card marks.
void distribuisci(Stato& s, Casuale& caso) {
    std::array<uint8_t, kCarte> mazzo;
    std::iota(mazzo.begin(), mazzo.end(), uint8_t{1});
    for (int i = kCarte - 1; i > 0; --i) std::swap(mazzo[i], mazzo[caso.intero(i + 1)]);
    for (int k = 0; k < kCarte; ++k)
        s.Mani[k / kCartePerMano + 1][k % kCartePerMano + 1] = mazzo[k];
    for (auto& posto : s.Accusi) posto = {};
    for (int posto = 1; posto <= kPosti; ++posto) {
        for (int n = 1; n <= kCartePerMano; ++n) {
            const uint8_t c = s.Mani[posto][n];
            if (ValCarta(c) <= 3) s.Accusi[posto][ValCarta(c)][Seme(c)] = 1;
        }
    }
    costruisciMemoria(s);
}

// The trick winner as the trick loop finds it; Tavolo keeps the sorted trick for the next one.
void chiudiPresa(Stato& s) {
    s.Mano_Num += 1;
    DETERMINO_TURNO(s);
    s.Segnale = {};
}

bool haSeme(const Stato& s, int posto, int seme) {
    for (int n = 1; n <= kCartePerMano; ++n) {
        const uint8_t voce = s.Mani[posto][n];
        if (voce <= kCarte && Seme(voce) == seme) return true;
    }
    return false;
}

// How often each call was seen, to show that the deals reach the rules that matter.
struct Conteggi {
    int busso = 0;
    int bussiRisposti = 0;
    int volo = 0;
    int striscio = 0;
    int ritorni = 0;
};

TEST(SmazzateIntere, OgniGiocataELecitaEOgniCartaEsceUnaVolta) {
    Stato s;
    Casuale mescola(semiInSequenza(kSemePartenza));
    Casuale caso(semiInSequenza(kSemePartenza + 1));
    Conteggi visti;
    const uint64_t ripieghi = ripieghiUsati();

    // One record for all deals, as in a match: Seme_Esame and Seme_Da_Ritornare carry over.
    for (int smazzata = 0; smazzata < kSmazzate; ++smazzata) {
        distribuisci(s, mescola);
        s.Tavolo = {};
        s.Segnale = {};
        s.Storia.clear();
        s.Mano_Num = 1;
        s.Turno = s.Primo_Di_Mano = static_cast<uint8_t>(smazzata % kPosti + 1);
        std::bitset<kCarte + 1> uscite;

        for (int carta = 1; carta <= kCarte; ++carta) {
            const int posto = s.Turno;
            const bool apre = posto == s.Primo_Di_Mano;
            const auto mano = s.Mani[posto];
            const uint8_t seme_uscita = Seme(s.Tavolo[s.Primo_Di_Mano]);
            const bool puo_seguire = !apre && haSeme(s, posto, seme_uscita);
            const int compagno = compagnoDi(s.Regole, posto);
            const bool busso_del_compagno = s.Segnale[compagno] == kBusso;
            const uint8_t ritorno = s.Seme_Da_Ritornare[posto];

            const Mossa m = scelgo_carta_da_giocare(s, caso);
            ASSERT_EQ(m.posto, posto);
            ASSERT_EQ(applicoMossa(s, m), Rifiuto::Nessuno);

            const uint8_t c = s.Carta_Scelta;
            SCOPED_TRACE(::testing::Message() << "deal " << smazzata << " card " << carta
                                              << " seat " << posto << " plays " << int(c));
            ASSERT_GE(s.Posto_Scelto, 1);
            ASSERT_LE(s.Posto_Scelto, kCartePerMano);
            ASSERT_EQ(mano[s.Posto_Scelto], c);  // an unplayed card of the seat's own hand
            ASSERT_GE(c, 1);
            ASSERT_LE(c, kCarte);
            ASSERT_EQ(s.Mani[posto][s.Posto_Scelto], c + kGiocata);
            ASSERT_NE(s.Memoria[posto][Seme(c)][ValCarta(c)], kSegnoTenuta);
            ASSERT_FALSE(uscite[c]);
            uscite[c] = true;
            if (puo_seguire) {
                ASSERT_EQ(Seme(c), seme_uscita);
            }
            // Busso only with a lead; followers give at most volo or striscio.
            if (!apre) {
                ASSERT_NE(s.Segnale[posto], kBusso);
            }
            ASSERT_LE(s.Segnale[posto], kStriscio);

            visti.busso += s.Segnale[posto] == kBusso;
            visti.volo += s.Segnale[posto] == kVolo;
            visti.striscio += s.Segnale[posto] == kStriscio;
            visti.bussiRisposti += busso_del_compagno && !apre;
            visti.ritorni += apre && ritorno != 0 && s.Seme_Da_Ritornare[posto] == 0;

            if (carta % kPosti == 0) {
                chiudiPresa(s);
            } else {
                s.Turno = prossimo(s.Regole, posto);
            }
        }
        ASSERT_EQ(uscite.count(), static_cast<std::size_t>(kCarte));
        for (int posto = 1; posto <= kPosti; ++posto) {
            for (int seme = 1; seme <= kSemi; ++seme) {
                for (int v = 1; v <= 10; ++v) ASSERT_NE(s.Memoria[posto][seme][v], kSegnoTenuta);
            }
        }
    }
    EXPECT_EQ(ripieghiUsati(), ripieghi) << "a fallback was reached in a consistent game";
    EXPECT_GT(visti.busso, 0);
    EXPECT_GT(visti.bussiRisposti, 0);
    EXPECT_GT(visti.volo, 0);
    EXPECT_GT(visti.striscio, 0);
    EXPECT_GT(visti.ritorni, 0);
}

}  // namespace
}  // namespace tressette
