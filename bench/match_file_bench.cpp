// SPDX-License-Identifier: GPL-3.0-or-later
// The match file's figures: its size at a trick's end, the time to write it there (text and
// atomic write on disk, flushed), and the time to resume from it (read and checked, and the
// whole program's start-up on the headless platform up to the resumed deal's next card).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "automatic_person.h"
#include "headless_match.h"
#include "match/partita_in_corso.h"
#include "platform/disk_files.h"

namespace tressette {
namespace {

struct Fermata {};

// The program stopped at its n-th safe point (6: after the fifth trick of the first deal).
class FermoAlPunto : public Osservatore {
  public:
    explicit FermoAlPunto(int n) : n_(n) {}
    void puntoSicuro(const Stato&) override {
        if (--n_ == 0) throw Fermata{};
    }

  private:
    int n_;
};

constexpr int kDopoLaQuintaPresa = 6;

struct PartitaFerma {
    PartitaFerma() : fermo(kDopoLaQuintaPresa), persona(partita.g, partita.p) {
        partita.g.osservatore = &fermo;
        partita.p.persona([this] { return persona(); });
        try {
            partita.esegui();
        } catch (const Fermata&) {
        }
        testo = partita.file(kNomeFilePartita);
    }
    PartitaHeadless partita;
    FermoAlPunto fermo;
    PersonaAutomatica persona;
    std::string testo;
};

const PartitaFerma& ferma() {
    static const PartitaFerma p;
    return p;
}

std::filesystem::path cartella() {
    static const std::filesystem::path c = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("tressette-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return c;
}

void BM_TestoDellaPartita(benchmark::State& st) {
    const PartitaFerma& f = ferma();
    const DatiPartita d{PuntoSicuro::Mani, f.partita.g.casuale.posizione(), {}, std::nullopt};
    for (auto _ : st) benchmark::DoNotOptimize(testoPartita(f.partita.g.s, d));
    st.counters["byte"] = static_cast<double>(f.testo.size());
}
BENCHMARK(BM_TestoDellaPartita)->Repetitions(15)->ReportAggregatesOnly(true);

// What a trick's end costs: the text, then the new file beside the old one, flushed and renamed.
void BM_ScritturaAFinePresa(benchmark::State& st) {
    const PartitaFerma& f = ferma();
    ArchivioSuDisco disco;
    const std::filesystem::path file = cartella() / kNomeFilePartita;
    const DatiPartita d{PuntoSicuro::Mani, f.partita.g.casuale.posizione(), {}, std::nullopt};
    for (auto _ : st) {
        if (disco.scrivi(file, testoPartita(f.partita.g.s, d))) st.SkipWithError("scrittura");
    }
    st.counters["byte"] = static_cast<double>(f.testo.size());
}
BENCHMARK(BM_ScritturaAFinePresa)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The file read from disk and checked, and the match put back into a record.
void BM_LetturaERipristino(benchmark::State& st) {
    const PartitaFerma& f = ferma();
    ArchivioSuDisco disco;
    const std::filesystem::path file = cartella() / "lettura.qdt";
    disco.scrivi(file, f.testo);
    for (auto _ : st) {
        LetturaPartita l = leggoPartita(disco, file);
        Stato s;
        riportoPartita(l.partita->s, s);
        Casuale c(semiInSequenza(1));
        c.riporta(l.partita->dati.casuale);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_LetturaERipristino)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The whole program on the headless platform: start-up, the question answered, the table put
// back, up to the resumed deal's next wait (virtual time: the pauses cost nothing).
void BM_AvvioConRipresa(benchmark::State& st) {
    const PartitaFerma& f = ferma();
    const std::string configurazione = f.partita.file(kNomeFileConfigurazione);
    for (auto _ : st) {
        PartitaHeadless prog;
        prog.p.archivioInMemoria().metti(prog.cartella / kNomeFileConfigurazione, configurazione);
        prog.p.archivioInMemoria().metti(prog.cartella / kNomeFilePartita, f.testo);
        bool chiesto = false;
        prog.p.persona([&] {
            if (prog.p.messaggioAperto()) {
                chiesto = true;
                prog.p.rispondi(kRispostaSi);
            } else if (chiesto) {
                prog.p.chiudiFinestra();
            }
            return true;
        });
        prog.esegui();
        if (prog.g.s.Storia.size() < 20) st.SkipWithError("la partita non è stata ripresa");
    }
}
BENCHMARK(BM_AvvioConRipresa)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tressette

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(tressette::cartella());
    return 0;
}
