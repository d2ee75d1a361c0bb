// SPDX-License-Identifier: GPL-3.0-or-later
// A match that ends (won or lost, given up at the score sheet, or given up at start-up by
// declining to resume it) is counted once in the person's record, wherever the program is
// killed: the program is stopped just before each change of a file in turn, started again on
// the files it left, and the record it ends with holds the match once: the very record of the
// run without a kill once the match had a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automatic_person.h"
#include "headless_match.h"
#include "match/partita_in_corso.h"
#include "record/record_format.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

struct Uccisione {};  // the kill, just before a change of a file
struct Fermata {};    // the start has done what it was for

using Cartella = std::vector<std::pair<std::filesystem::path, std::string>>;

// How the person plays one start of the program.
struct Regole {
    int risposta = kRispostaSi;  // to the question whether to resume a match
    bool nuovaAlFoglio = false;  // at the first score sheet, "Nuova partita": the match given up
    int fermaAlPunto = 0;        // stop right after this safe point (0: never)
    bool discoPienoPerIlRegistro = false;  // the record cannot be saved
};

struct Esito {
    Cartella file;  // the program's folder as the start left it
    int cambi = 0;  // changes of a file made, or about to be made when killed
    bool ucciso = false;
};

class Avvio : public Osservatore {
  public:
    Avvio(const Regole& regole, int uccisione) : regole_(regole), uccisione_(uccisione) {}

    Esito esegui(const Cartella& file) {
        PartitaHeadless partita;
        ArchivioInMemoria& a = partita.p.archivioInMemoria();
        for (const auto& [nome, testo] : file) a.metti(nome, testo);
        if (regole_.discoPienoPerIlRegistro)
            a.guasto(Causa::SpazioEsaurito, partita.cartella / kNomeFileStatistiche);
        Esito esito;
        a.primaDiCambiare = [&](const std::filesystem::path&) {
            if (++esito.cambi == uccisione_) throw Uccisione{};
        };
        PersonaAutomatica persona(partita.g, partita.p);
        partita.g.osservatore = this;
        registro_ = &partita.g.statistiche.r;
        partita.p.rispostaAutomatica = false;
        bool nuovaScelta = false;
        partita.p.persona([&] {
            if (partita.p.messaggioAperto()) {
                const bool domanda =
                    partita.p.messaggi.back().first == "Riprendere la partita interrotta?";
                partita.p.rispondi(domanda ? regole_.risposta : 1);
                return true;
            }
            const Stato& s = partita.g.s;
            if (regole_.nuovaAlFoglio && !nuovaScelta && PersonaAutomatica::fraLeSmazzate(s) &&
                partita.f.menu().enabled(Voce::menu_NewGame)) {
                nuovaScelta = true;
                partita.p.scegli(Voce::menu_NewGame);
                return true;
            }
            return persona();
        });
        try {
            partita.esegui();
            ADD_FAILURE() << "the program ended of its own";
        } catch (const Uccisione&) {
            esito.ucciso = true;
        } catch (const Fermata&) {
        }
        a.primaDiCambiare = nullptr;
        for (const auto& nome : a.elenco(partita.cartella))
            esito.file.emplace_back(nome, a.leggi(nome).value_or(""));
        return esito;
    }

    // A new match begins once the record holds the one the scenario is about: the start is
    // done.
    void partitaIniziata(const Stato&) override {
        if (!registro_->ultime.empty()) throw Fermata{};
    }
    void partitaFinita(const Stato&) override { finite_ += 1; }
    int finite() const { return finite_; }
    void puntoSicuro(const Stato&) override {
        if (++punti_ == regole_.fermaAlPunto) throw Fermata{};
    }

  private:
    Regole regole_;
    int uccisione_;
    const Registro* registro_ = nullptr;
    int punti_ = 0, finite_ = 0;
};

std::string file(const Cartella& c, std::string_view nome) {
    for (const auto& [percorso, testo] : c)
        if (percorso.filename() == nome) return testo;
    return {};
}

// The starts of the program one after the other, each on the files the one before left; the
// kill falls in start `ucciso`, before its change number `uccisione` (0: no kill).
struct Scenario {
    const char* nome;
    std::vector<Regole> avvii;
    size_t ucciso;
};

struct Svolgimento {
    Cartella file;
    int cambi = 0;  // of the start where the kill may fall
    bool ucciso = false;
    // The kill left a match to resume or a count made: what follows is the run without the
    // kill, card for card. Before the first match file, a fresh start plays a match of its own.
    bool lasciato = false;
};

Svolgimento svolgi(const Scenario& sc, int uccisione) {
    Svolgimento out;
    for (size_t i = 0; i < sc.avvii.size(); ++i) {
        Avvio avvio(sc.avvii[i], i == sc.ucciso ? uccisione : 0);
        const Esito e = avvio.esegui(out.file);
        out.file = e.file;
        if (i == sc.ucciso) {
            out.cambi = e.cambi;
            out.ucciso = e.ucciso;
            out.lasciato = !file(e.file, kNomeFilePartita).empty() ||
                           !file(e.file, kNomeFileStatistiche).empty();
        }
    }
    return out;
}

class ContataUnaVolta : public testing::TestWithParam<Scenario> {};

TEST_P(ContataUnaVolta, DovunqueCadaLUccisione) {
    const Scenario& sc = GetParam();
    const Svolgimento senza = svolgi(sc, 0);
    const Registro atteso = leggiTestoRegistro(file(senza.file, kNomeFileStatistiche));
    ASSERT_EQ(atteso.ultime.size(), 1u);
    ASSERT_GT(senza.cambi, 0);
    EXPECT_EQ(file(senza.file, kNomeFilePartita), "");
    for (int k = 1; k <= senza.cambi; ++k) {
        const Svolgimento con = svolgi(sc, k);
        ASSERT_TRUE(con.ucciso) << k;
        Registro r;
        ASSERT_NO_THROW(r = leggiTestoRegistro(file(con.file, kNomeFileStatistiche)))
            << "ucciso prima del cambio " << k;
        EXPECT_EQ(r.ultime.size(), 1u) << "ucciso prima del cambio " << k;
        EXPECT_EQ(r.partite[0][0].giocate, 1u) << k;
        if (con.lasciato) {
            // The same match, counted the same; only its time, on the clock of a later start,
            // may differ.
            r.ultime[0].quando = atteso.ultime[0].quando;
            EXPECT_EQ(r, atteso) << "ucciso prima del cambio " << k;
        }
        // Nothing is left to resume, nor kept aside.
        EXPECT_EQ(file(con.file, kNomeFilePartita), "") << k;
        EXPECT_EQ(file(con.file, "partita.qdt.guasto"), "") << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Partita, ContataUnaVolta,
    testing::Values(
        // A whole match, from the first start to the next match; then a start on what the kill
        // left, which resumes whatever it is offered (each start ends when a new match begins
        // with the record holding one).
        Scenario{"FinitaVintaOPersa", {{}, {}}, 0},
        // The match given up at its first score sheet for a new one.
        Scenario{"AbbandonataAlFoglio", {{.nuovaAlFoglio = true}, {.nuovaAlFoglio = true}}, 0},
        // A match stopped after its fifth trick, given up at the next start; if the kill leaves
        // it to be offered again, it is given up again.
        Scenario{"RinunciaAllAvvio",
                 {{.fermaAlPunto = 6}, {.risposta = kRispostaNo}, {.risposta = kRispostaNo}},
                 1}),
    [](const auto& info) { return std::string(info.param.nome); });

// A record that cannot be saved at a match's end leaves the marked match file: the next start
// counts the match, without a question, and removes the file.
TEST(PartitaContata, RegistroNonSalvatoContatoAlProssimoAvvio) {
    Avvio prima({.discoPienoPerIlRegistro = true}, 0);
    const Esito e = prima.esegui({});
    ASSERT_EQ(prima.finite(), 1);
    EXPECT_EQ(file(e.file, kNomeFileStatistiche), "");
    ASSERT_NE(file(e.file, kNomeFilePartita).find("\nchiusa "), std::string::npos);

    Avvio dopo({}, 0);
    const Esito d = dopo.esegui(e.file);
    EXPECT_EQ(dopo.finite(), 0);  // nothing was played again
    const Registro r = leggiTestoRegistro(file(d.file, kNomeFileStatistiche));
    EXPECT_EQ(r.ultime.size(), 1u);
    EXPECT_EQ(file(d.file, kNomeFilePartita), "");
}

}  // namespace
}  // namespace tressette
