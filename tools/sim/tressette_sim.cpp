// SPDX-License-Identifier: GPL-3.0-or-later
// tressette-sim: plays deals of the real match loop on the headless platform, with virtual time
// and the automatic person at seat 1, checking the rules' invariants at every card.
//
//   tressette-sim --deals N [--seed S] [--target 21|31] [--trace FILE]
//                 [--pair-a LEVEL] [--pair-b LEVEL] [--duplicate] [--budget-ms MS]
//                 [--interrupt-every K]
//
// LEVEL is normale, esperto, campione or oracolo (the Oracolo sees every hand: a yardstick for
// the other levels, not a level of the game).
//
// --pair-a sets the computer level of seats 1 and 3 and has seat 1 played by the computer player
// too (through the person's clicks and call list); --pair-b sets the level of seats 2 and 4.
// Without them the seats play at the level of the settings file (Normale).
// --budget-ms is the Esperto's and the Campione's budget per choice (default: the game's own).
// --interrupt-every K stops the program at a random safe point about every K tricks (the gaps,
// counted in safe points, are drawn uniformly from 1 .. 2K - 1, so that every kind of safe
// point is hit), right after it wrote its match file; the program is then thrown away and a
// fresh one started on the same files, as a restart would, and it resumes the match. The trace
// must be the same as without interruptions.
// --duplicate plays every deck twice: the next deal uses the same deck with the next dealer, so
// every hand moves on by one seat and each pair gets the cards the other pair had, in the same
// places relative to the dealer. When that next deal starts a new match, the dealer draw is
// arranged so that it gives the same dealer as a continuing match would.
//
// Before the summary a line of statistics gives, with 95% confidence intervals, the points per
// deal of each pair and their difference (in duplicate mode over the decks, each the mean of its
// two deals) and the share of matches won by pair A.
// The last line printed sums the run up:
//   deals=N matches=M violations=V deals_per_second=R won_a=X won_b=Y points_a=P points_b=Q
//   interruptions=I
// The exit status is non-zero when a rule was broken.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "automatic_person.h"
#include "headless_match.h"
#include "match_watch.h"

namespace {

using namespace tressette;

constexpr double kZ95 = 1.96;

[[noreturn]] void uso() {
    std::fprintf(stderr,
                 "uso: tressette-sim --deals N [--seed S] [--target 21|31] [--trace FILE]\n"
                 "                   [--pair-a normale|esperto|campione|oracolo]\n"
                 "                   [--pair-b normale|esperto|campione|oracolo]\n"
                 "                   [--duplicate] [--budget-ms MS] [--interrupt-every K]\n");
    std::exit(2);
}

long numero(const char* testo) {
    char* fine = nullptr;
    const long v = std::strtol(testo, &fine, 10);
    if (fine == testo || *fine != '\0' || v < 0) uso();
    return v;
}

uint8_t livello(const std::string& testo) {
    if (testo == "normale") return kLivelloNormale;
    if (testo == "esperto") return kLivelloEsperto;
    if (testo == "campione") return kLivelloCampione;
    if (testo == "oracolo") return kLivelloOracolo;
    uso();
}

// The seed of the k-th deck of a run: the same for the two deals of a duplicate pair.
uint32_t semeDelMazzo(uint32_t seme, uint64_t mazzo) {
    uint64_t z = (static_cast<uint64_t>(seme) << 32) + mazzo + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

// Arranges the top of the stored deck so that the dealer draw (one card each to seats 2, 3, 4
// and 1, the highest value deals) gives the wanted dealer: a Re for it, lower cards for the
// others. The deck stays the forty cards once each.
void preparoSorteggio(Stato& s, int cartaro) {
    constexpr int kPosizione[kPosti + 1] = {0, 4, 1, 2, 3};  // seat -> card of the draw
    constexpr int kRe = 10;
    auto re = [&](int i) { return ValCarta(static_cast<uint8_t>(s.Mazzo[i])) == kRe; };
    const int mia = kPosizione[cartaro];
    for (int j = 1; !re(mia) && j <= kCarte; ++j) {
        if (re(j)) std::swap(s.Mazzo[mia], s.Mazzo[j]);
    }
    for (int posto = 1; posto <= kPosti; ++posto) {
        const int i = kPosizione[posto];
        for (int j = kPosti + 1; posto != cartaro && re(i) && j <= kCarte; ++j) {
            if (!re(j)) std::swap(s.Mazzo[i], s.Mazzo[j]);
        }
    }
}

// Thrown at the safe point where the run stops the program.
struct Interruzione {};

// Watches the matches as OsservatorePartite does, and stops the program at chosen safe points.
class OsservatoreInterruzioni : public OsservatorePartite {
  public:
    OsservatoreInterruzioni(std::FILE* traccia, long ogni, uint32_t seme)
        : OsservatorePartite(traccia), ogni_(ogni), caso_(seme) {
        prossima_ = intervallo();
    }

    void puntoSicuro(const Stato&) override {
        if (ogni_ <= 0 || --prossima_ > 0) return;
        prossima_ = intervallo();
        ++interruzioni;
        throw Interruzione{};
    }

    long interruzioni = 0;

  private:
    long intervallo() {
        return ogni_ <= 0 ? 0 : std::uniform_int_distribution<long>(1, 2 * ogni_ - 1)(caso_);
    }
    long ogni_;
    std::mt19937 caso_;
    long prossima_ = 0;
};

struct Stima {
    double media = 0, mezzoIntervallo = 0;
};

Stima stima(const std::vector<double>& x) {
    Stima e;
    if (x.empty()) return e;
    for (double v : x) e.media += v;
    e.media /= static_cast<double>(x.size());
    if (x.size() < 2) return e;
    double q = 0;
    for (double v : x) q += (v - e.media) * (v - e.media);
    e.mezzoIntervallo =
        kZ95 * std::sqrt(q / static_cast<double>(x.size() - 1) / static_cast<double>(x.size()));
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    long smazzate = -1;
    uint32_t seme = 1;
    int meta = 21;
    const char* fileTraccia = nullptr;
    int coppiaA = -1, coppiaB = -1;
    bool duplicato = false;
    long tempo = 0;
    long ogni = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--duplicate") {
            duplicato = true;
            continue;
        }
        if (i + 1 >= argc) uso();
        if (a == "--deals")
            smazzate = numero(argv[++i]);
        else if (a == "--seed")
            seme = static_cast<uint32_t>(numero(argv[++i]));
        else if (a == "--target")
            meta = static_cast<int>(numero(argv[++i]));
        else if (a == "--trace")
            fileTraccia = argv[++i];
        else if (a == "--pair-a")
            coppiaA = livello(argv[++i]);
        else if (a == "--pair-b")
            coppiaB = livello(argv[++i]);
        else if (a == "--budget-ms")
            tempo = numero(argv[++i]);
        else if (a == "--interrupt-every")
            ogni = numero(argv[++i]);
        else
            uso();
    }
    if (smazzate < 0 || (meta != 21 && meta != 31) || tempo > UINT16_MAX) uso();
    if (duplicato) smazzate += smazzate % 2;  // whole pairs of deals

    std::FILE* traccia = nullptr;
    if (fileTraccia) {
        traccia = std::fopen(fileTraccia, "w");
        if (!traccia) {
            std::perror(fileTraccia);
            return 2;
        }
    }

    OsservatoreInterruzioni watch(traccia, ogni, seme);
    ImpostazioniPartita imp;
    imp.seme = seme;
    if (duplicato) {
        // Each shuffle takes the seed of its deck: deals 2k and 2k + 1 get the same deck.
        imp.fonte = [&watch, seme](uint64_t) {
            return semeDelMazzo(seme, static_cast<uint64_t>(watch.smazzate) / 2);
        };
    }
    imp.effetti = false;
    std::string conf = configurazioneStandard();
    if (meta == 31) conf.replace(conf.find(" 0 \r\n", conf.find("Dario") + 19), 5, " 1 \r\n");
    imp.configurazione = conf;

    // The program, its automatic person and the run's settings; built again after every
    // interruption on the files the last one left.
    struct Programma {
        PartitaHeadless partita;
        PersonaAutomatica persona;
        explicit Programma(const ImpostazioniPartita& imp)
            : partita(imp), persona(partita.g, partita.p) {}
    };
    const auto avvia = [&](const std::vector<std::pair<std::filesystem::path, std::string>>& file) {
        auto prog = std::make_unique<Programma>(imp);
        PartitaHeadless& partita = prog->partita;
        for (const auto& [nome, testo] : file) partita.p.archivioInMemoria().metti(nome, testo);
        Stato& s = partita.g.s;
        Livelli& livelli = partita.g.livelli;
        if (coppiaA >= 0) livelli.perPosto[1] = livelli.perPosto[3] = static_cast<uint8_t>(coppiaA);
        if (coppiaB >= 0) livelli.perPosto[2] = livelli.perPosto[4] = static_cast<uint8_t>(coppiaB);
        livelli.tempoMs = static_cast<uint16_t>(tempo);
        partita.g.osservatore = &watch;
        prog->persona.comeIlComputer(coppiaA >= 0);
        partita.p.persona([&, &persona = prog->persona] {
            if (watch.smazzate >= smazzate) {
                partita.p.chiudiFinestra();
                return true;
            }
            // The second deal of a pair that starts a new match: the draw gives the next dealer.
            if (duplicato && watch.smazzate % 2 == 1 && s.Messaggio == kMessaggioSorteggio &&
                s.Pescate == 1 && s.Carta_Scelta == 0 && watch.ultimoCartaro != 0) {
                preparoSorteggio(s, prossimo(s.Regole, watch.ultimoCartaro));
            }
            return persona();
        });
        return prog;
    };
    std::unique_ptr<Programma> prog = avvia({});

    const auto inizio = std::chrono::steady_clock::now();
    int codice = 0;
    try {
        for (;;) {
            try {
                codice = prog->partita.esegui();
                break;
            } catch (const Interruzione&) {
                // The program's folder as the stopped program left it, for a fresh program.
                const ArchivioInMemoria& a = prog->partita.p.archivioInMemoria();
                std::vector<std::pair<std::filesystem::path, std::string>> file;
                for (const auto& nome : a.elenco(prog->partita.cartella))
                    file.emplace_back(nome, a.leggi(nome).value_or(""));
                prog.reset();
                prog = avvia(file);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "errore: %s\n", e.what());
        return 3;
    }
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    if (traccia) std::fclose(traccia);
    for (const std::string& d : watch.descrizioni)
        std::fprintf(stderr, "violazione: %s\n", d.c_str());

    // Points per deal, by deal or, in duplicate mode, by deck (the mean of its two deals).
    std::vector<double> a, b, differenza;
    const size_t passo = duplicato ? 2 : 1;
    const auto& punti = watch.puntiSmazzate;
    for (size_t i = 0; i + passo <= punti.size(); i += passo) {
        double pa = 0, pb = 0;
        for (size_t k = i; k < i + passo; ++k) pa += punti[k].first, pb += punti[k].second;
        a.push_back(pa / passo);
        b.push_back(pb / passo);
        differenza.push_back((pa - pb) / passo);
    }
    const Stima ea = stima(a), eb = stima(b), ed = stima(differenza);
    const double n = static_cast<double>(watch.partite);
    const double quota = n > 0 ? static_cast<double>(watch.vinteA) / n : 0.0;
    const double mezzo = n > 0 ? kZ95 * std::sqrt(quota * (1 - quota) / n) : 0.0;
    std::printf(
        "stats: points_per_deal_a=%.3f+-%.3f points_per_deal_b=%.3f+-%.3f difference=%.3f+-%.3f "
        "(%zu %s) share_won_a=%.3f+-%.3f (%ld matches)\n",
        ea.media, ea.mezzoIntervallo, eb.media, eb.mezzoIntervallo, ed.media, ed.mezzoIntervallo,
        a.size(), duplicato ? "decks" : "deals", quota, mezzo, watch.partite);
    std::printf(
        "deals=%ld matches=%ld violations=%ld deals_per_second=%.1f won_a=%ld won_b=%ld "
        "points_a=%ld points_b=%ld interruptions=%ld\n",
        watch.smazzate, watch.partite, watch.violazioni,
        secondi > 0 ? watch.smazzate / secondi : 0.0, watch.vinteA, watch.vinteB, watch.puntiA,
        watch.puntiB, watch.interruzioni);
    return watch.violazioni > 0 || codice != 0 ? 1 : 0;
}
