// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's speed: one card choice over many positions, and whole deals played by
// the computer at all four seats with trick winners and trick points.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "ai/card_choice.h"
#include "game/game_state.h"
#include "game/random.h"

namespace tressette {
namespace {

constexpr uint32_t kSemeMazzi = 7;
constexpr uint32_t kSemeScelte = 11;
constexpr int kPosizioni = 8192;
constexpr int kLotto = 1024;  // choices timed together, between two untimed copies
constexpr Terzi kTerziUltimaPresa = kTerziPerPunto;
constexpr Terzi kTerziSmazzata = 4 * kTerziPerPunto + 20 + kTerziUltimaPresa;

// Card points in thirds: Asso a whole point; 2, 3, Fante, Cavallo, Re a third; 4 to 7 nothing.
constexpr Terzi terzi(uint8_t carta) {
    constexpr Terzi kPerValore[11] = {0, 3, 1, 1, 0, 0, 0, 0, 1, 1, 1};
    return kPerValore[ValCarta(carta)];
}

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
    s.Turno = s.Primo_Di_Mano = static_cast<uint8_t>(primo);
}

// The trick winner: Tavolo sorted by strength carrying the seats in Ordine_Presa (a swap only
// when strictly stronger), the first card of the led suit wins; its pair takes the points.
void chiudiPresa(Stato& s) {
    s.Ultima_Presa = s.Tavolo;
    for (int i = 1; i <= kPosti; ++i) s.Ordine_Presa[i] = static_cast<uint8_t>(i);
    const uint8_t uscita = Seme(s.Tavolo[s.Primo_Di_Mano]);
    bool scambio = true;
    while (scambio) {
        scambio = false;
        for (int i = 2; i <= kPosti; ++i) {
            if (piuForte(s.Tavolo[i], s.Tavolo[i - 1])) {
                std::swap(s.Tavolo[i], s.Tavolo[i - 1]);
                std::swap(s.Ordine_Presa[i], s.Ordine_Presa[i - 1]);
                scambio = true;
            }
        }
    }
    for (int i = 1; i <= kPosti; ++i) {
        if (Seme(s.Tavolo[i]) == uscita) {
            s.Turno = s.Primo_Di_Mano = s.Ordine_Presa[i];
            break;
        }
    }
    Terzi presa = 0;
    for (int i = 1; i <= kPosti; ++i) presa += terzi(s.Tavolo[i]);
    s.Punti_Carte[coppia(s.Turno)] += presa;
    s.Segnale = {};
}

// One card by the seat in Turno, put on the table; closes the trick after its fourth card.
void giocaUnaCarta(Stato& s, Casuale& caso) {
    scelgo_carta_da_giocare(s, caso);
    s.Tavolo[s.Turno] = s.Carta_Scelta;
    ++s.Carte_Giocate;
    if (s.Carte_Giocate % kPosti == 0) {
        chiudiPresa(s);
    } else {
        s.Turno = prossimo(s.Turno);
    }
}

// Positions from random deals played partway (0 to 39 cards), one record carried across deals
// as in a match.
std::vector<Stato> posizioni() {
    std::vector<Stato> fatte;
    fatte.reserve(kPosizioni);
    Stato s;
    riempiCompagni(s);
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
            scelgo_carta_da_giocare(s, caso);
            benchmark::DoNotOptimize(s.Carta_Scelta);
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
    riempiCompagni(s);
    Casuale mescola(semiInSequenza(kSemeMazzi));
    Casuale caso(semiInSequenza(kSemeScelte));
    int64_t smazzate = 0;
    for (auto _ : state) {
        distribuisci(s, mescola, static_cast<int>(smazzate % kPosti) + 1);
        for (int c = 0; c < kCarte; ++c) giocaUnaCarta(s, caso);
        s.Punti_Carte[coppia(s.Turno)] += kTerziUltimaPresa;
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
