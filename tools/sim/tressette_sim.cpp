// SPDX-License-Identifier: GPL-3.0-or-later
// tressette-sim: plays deals of the real match loop on the headless platform, with virtual time
// and the automatic person at seat 1, checking the rules' invariants at every card.
//
//   tressette-sim --deals N [--seed S] [--target 21|31] [--trace FILE]
//
// The last line printed sums the run up:
//   deals=N matches=M violations=V deals_per_second=R won_a=X won_b=Y points_a=P points_b=Q
// The exit status is non-zero when a rule was broken.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "automatic_person.h"
#include "headless_match.h"
#include "match_watch.h"

namespace {

[[noreturn]] void uso() {
    std::fprintf(stderr,
                 "uso: tressette-sim --deals N [--seed S] [--target 21|31] [--trace FILE]\n");
    std::exit(2);
}

long numero(const char* testo) {
    char* fine = nullptr;
    const long v = std::strtol(testo, &fine, 10);
    if (fine == testo || *fine != '\0' || v < 0) uso();
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tressette;
    long smazzate = -1;
    uint32_t seme = 1;
    int meta = 21;
    const char* fileTraccia = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) uso();
        if (a == "--deals")
            smazzate = numero(argv[++i]);
        else if (a == "--seed")
            seme = static_cast<uint32_t>(numero(argv[++i]));
        else if (a == "--target")
            meta = static_cast<int>(numero(argv[++i]));
        else if (a == "--trace")
            fileTraccia = argv[++i];
        else
            uso();
    }
    if (smazzate < 0 || (meta != 21 && meta != 31)) uso();

    std::FILE* traccia = nullptr;
    if (fileTraccia) {
        traccia = std::fopen(fileTraccia, "w");
        if (!traccia) {
            std::perror(fileTraccia);
            return 2;
        }
    }

    ImpostazioniPartita imp;
    imp.seme = seme;
    imp.effetti = false;
    std::string conf = configurazioneStandard();
    if (meta == 31) conf.replace(conf.find(" 0 \r\n", conf.find("Dario") + 19), 5, " 1 \r\n");
    imp.configurazione = conf;
    if (std::filesystem::is_directory("/dev/shm")) imp.radice = "/dev/shm";

    PartitaHeadless partita(imp);
    OsservatorePartite watch(traccia);
    partita.g.osservatore = &watch;
    PersonaAutomatica persona(partita.g, partita.p);
    partita.p.persona([&] {
        if (watch.smazzate >= smazzate) {
            partita.p.chiudiFinestra();
            return true;
        }
        return persona();
    });

    const auto inizio = std::chrono::steady_clock::now();
    int codice = 0;
    try {
        codice = partita.esegui();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "errore: %s\n", e.what());
        return 3;
    }
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    if (traccia) std::fclose(traccia);
    for (const std::string& d : watch.descrizioni)
        std::fprintf(stderr, "violazione: %s\n", d.c_str());
    std::printf(
        "deals=%ld matches=%ld violations=%ld deals_per_second=%.1f won_a=%ld won_b=%ld "
        "points_a=%ld points_b=%ld\n",
        watch.smazzate, watch.partite, watch.violazioni,
        secondi > 0 ? watch.smazzate / secondi : 0.0, watch.vinteA, watch.vinteB, watch.puntiA,
        watch.puntiB);
    return watch.violazioni > 0 || codice != 0 ? 1 : 0;
}
