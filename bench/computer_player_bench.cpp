// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's speed: one card choice over many positions, and whole deals played by
// the computer at all four seats with trick winners and trick points.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "ai/card_choice.h"
#include "rules/game_state.h"
#include "rules/move.h"
#include "rules/random.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"

namespace tressette {
namespace {

constexpr uint32_t kSemeMazzi = 7;
constexpr uint32_t kSemeScelte = 11;
constexpr int kPosizioni = 8192;
constexpr int kLotto = 1024;  // choices timed together, between two untimed copies
constexpr Terzi kTerziSmazzata = 4 * kTerziPerPunto + 20 + kUltimaMano;

// Shuffles and deals ten cards to each seat, records the dealt honours, rebuilds the marks and
// sets the state a deal starts from.
void distribuisci(Stato& s, Casuale& mescola, int primo) {
    std::array<uint8_t, kCarte> mazzo;
    std::iota(mazzo.begin(), mazzo.end(), uint8_t{1});
    for (int i = kCarte - 1; i > 0; --i) std::swap(mazzo[i], mazzo[mescola.intero(i + 1)]);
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
    s.Tavolo = {};
    s.Segnale = {};
    s.Punti_Carte = {};
    s.Carte_Giocate = 0;
    s.Mano_Num = 1;
    s.Storia.clear();
    s.Turno = s.Primo_Di_Mano = static_cast<uint8_t>(primo);
}

// The trick winner and its points, as the trick loop finds them.
void chiudiPresa(Stato& s) {
    s.Mano_Num += 1;
    DETERMINO_TURNO(s);
    attribuisco_punteggio(s);
    s.Segnale = {};
}

// One card by the seat in Turno, played by the rules; closes the trick after its fourth card.
void giocaUnaCarta(Stato& s, Casuale& caso) {
    applicoMossa(s, scelgo_carta_da_giocare(s, caso));
    ++s.Carte_Giocate;
    if (s.Carte_Giocate % kPosti == 0) {
        chiudiPresa(s);
    } else {
        s.Turno = prossimo(s.Regole, s.Turno);
    }
}

// Positions from random deals played partway (0 to 39 cards), one record carried across deals
// as in a match.
std::vector<Stato> posizioni() {
    std::vector<Stato> fatte;
    fatte.reserve(kPosizioni);
    Stato s;
    Casuale mescola(semiInSequenza(kSemeMazzi));
    Casuale caso(semiInSequenza(kSemeScelte));
    for (int k = 0; k < kPosizioni; ++k) {
        distribuisci(s, mescola, k % kPosti + 1);
        const int giocate = mescola.intero(kCarte);
        for (int c = 0; c < giocate; ++c) giocaUnaCarta(s, caso);
        fatte.push_back(s);
    }
    return fatte;
}

void BM_SceltaCarta(benchmark::State& state) {
    static const std::vector<Stato> tutte = posizioni();
    std::vector<Stato> lotto(kLotto);
    Casuale caso(semiInSequenza(kSemeScelte));
    std::size_t prossima = 0;
    int64_t scelte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (Stato& s : lotto) {
            s = tutte[prossima];
            prossima = (prossima + 1) % tutte.size();
        }
        state.ResumeTiming();
        for (Stato& s : lotto) {
            const Mossa m = scelgo_carta_da_giocare(s, caso);
            benchmark::DoNotOptimize(m);
        }
        scelte += kLotto;
    }
    state.SetItemsProcessed(scelte);
    // Seconds per choice (shown with an SI prefix: "245n" is 245 ns).
    state.counters["per_scelta"] = benchmark::Counter(
        static_cast<double>(scelte), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceltaCarta);

void BM_SmazzataIntera(benchmark::State& state) {
    Stato s;
    Casuale mescola(semiInSequenza(kSemeMazzi));
    Casuale caso(semiInSequenza(kSemeScelte));
    int64_t smazzate = 0;
    for (auto _ : state) {
        distribuisci(s, mescola, static_cast<int>(smazzate % kPosti) + 1);
        for (int c = 0; c < kCarte; ++c) giocaUnaCarta(s, caso);
        s.Punti_Carte[latoDi(s.Regole, s.Turno)] += kUltimaMano;
        benchmark::DoNotOptimize(s.Punti_Carte);
        if (s.Punti_Carte[1] + s.Punti_Carte[2] != kTerziSmazzata) {
            state.SkipWithError("the points of a deal do not add up");
            break;
        }
        ++smazzate;
    }
    state.SetItemsProcessed(smazzate);
}
BENCHMARK(BM_SmazzataIntera);

}  // namespace
}  // namespace tressette

BENCHMARK_MAIN();
