// SPDX-License-Identifier: GPL-3.0-or-later
// Match files written before the rule book was kept in them (version 1), one from each kind of
// safe point and one marked for its count, kept in tests/data/match: each still reads, writes
// back as the same match in today's version, and resumes as that same match would.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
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

std::string fileDiProva(const std::string& nome) {
    std::ifstream in(std::string(TRESSETTE_SOURCE_DIR) + "/tests/data/match/" + nome,
                     std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

std::string sostituisci(std::string t, const std::string& da, const std::string& a) {
    const size_t i = t.find(da);
    if (i != std::string::npos) t.replace(i, da.size(), a);
    return t;
}

std::string corpo(const std::string& testo) {
    return testo.substr(0, testo.rfind("fine "));
}

struct CasoVecchio {
    const char* nome;
    const char* file;
    PuntoSicuro punto;
    uint8_t meta, chiamate;
    bool chiusa;
};

class FileVersione1 : public testing::TestWithParam<CasoVecchio> {};

// The file reads with the rules its options give, and today's writer gives the very same
// lines, with its version, the rule book's line and the lines by side named as today.
TEST_P(FileVersione1, SiLeggeEDaLaStessaPartita) {
    const CasoVecchio& c = GetParam();
    const std::string vecchio = fileDiProva(c.file);
    ASSERT_EQ(vecchio.rfind("tressette-partita 1\n", 0), 0u) << c.file;
    PartitaLetta letta;
    ASSERT_NO_THROW(letta = leggiTestoPartita(vecchio));
    EXPECT_EQ(letta.dati.punto, c.punto);
    EXPECT_EQ(letta.dati.chiusura.has_value(), c.chiusa);
    const Regolamento attese = regoleClassiche(c.meta, c.chiamate);
    EXPECT_EQ(letta.s.Regole, attese);

    std::string atteso = sostituisci(corpo(vecchio), "tressette-partita 1", "tressette-partita 2");
    const size_t dopoLeOpzioni = atteso.find('\n', atteso.find("\nopzioni ") + 1) + 1;
    atteso.insert(dopoLeOpzioni, "regole 1 2 1 2 10 0 " + std::to_string(c.meta) + " 1 " +
                                     std::to_string(c.chiamate) + "\n");
    atteso = sostituisci(atteso, "\ncoppia_a ", "\nsmazzate 1 ");
    atteso = sostituisci(atteso, "\ncoppia_b ", "\nsmazzate 2 ");
    atteso = sostituisci(atteso, "\naccusi_coppie ", "\naccusi_lati ");
    const std::string nuovo = testoPartita(letta.s, letta.dati);
    EXPECT_EQ(corpo(nuovo), atteso);
    const PartitaLetta ancora = leggiTestoPartita(nuovo);
    EXPECT_EQ(testoPartita(ancora.s, ancora.dati), nuovo);
}

INSTANTIATE_TEST_SUITE_P(
    Partita, FileVersione1,
    testing::Values(CasoVecchio{"DopoLaQuintaPresa", "partita_v1_mani.qdt", PuntoSicuro::Mani, 21,
                                1, false},
                    CasoVecchio{"AlPunteggio", "partita_v1_punteggio.qdt", PuntoSicuro::Punteggio,
                                21, 1, false},
                    CasoVecchio{"SecondaSmazzataA31ChiamaChiApre", "partita_v1_mani_31_chiapre.qdt",
                                PuntoSicuro::Mani, 31, 2, false},
                    CasoVecchio{"PunteggioA31ChiamaChiApre", "partita_v1_punteggio_31_chiapre.qdt",
                                PuntoSicuro::Punteggio, 31, 2, false},
                    CasoVecchio{"ChiusaPerIlConto", "partita_v1_chiusa.qdt", PuntoSicuro::Punteggio,
                                21, 1, true}),
    [](const auto& info) { return std::string(info.param.nome); });

struct Fermata {};

// A program started on a match file, resumed, and stopped after `punti` more safe points: the
// match file's text at each of them.
class Ripresa : public Osservatore {
  public:
    Ripresa(const std::string& filePartita, int punti) : punti_(punti) {
        ArchivioInMemoria& a = partita.p.archivioInMemoria();
        a.metti(partita.cartella / kNomeFilePartita, filePartita);
        partita.p.rispostaAutomatica = false;
        partita.g.osservatore = this;
        partita.p.persona([this] {
            if (partita.p.messaggioAperto()) {
                domande += partita.p.messaggi.back().first == "Riprendere la partita interrotta?";
                partita.p.rispondi(kRispostaSi);
                return true;
            }
            return persona();
        });
        try {
            partita.esegui();
        } catch (const Fermata&) {
        }
    }
    void puntoSicuro(const Stato&) override {
        scritti.push_back(partita.file(kNomeFilePartita));
        if (--punti_ == 0) throw Fermata{};
    }

    PartitaHeadless partita;
    PersonaAutomatica persona{partita.g, partita.p};
    std::vector<std::string> scritti;
    int domande = 0;

  private:
    int punti_;
};

class RipresaVersione1 : public testing::TestWithParam<CasoVecchio> {};

// Resumed, the old file plays on card for card as the same match written by today's program:
// every file written afterwards is the same, into the next deal.
TEST_P(RipresaVersione1, GiocaComeLaStessaPartitaDiOggi) {
    const std::string vecchio = fileDiProva(GetParam().file);
    const PartitaLetta letta = leggiTestoPartita(vecchio);
    constexpr int kPunti = 14;  // more than the rest of a deal
    Ripresa daVecchio(vecchio, kPunti), daNuovo(testoPartita(letta.s, letta.dati), kPunti);
    EXPECT_EQ(daVecchio.domande, 1);
    ASSERT_EQ(daVecchio.scritti.size(), static_cast<size_t>(kPunti));
    EXPECT_EQ(daVecchio.scritti, daNuovo.scritti);
    EXPECT_EQ(daVecchio.partita.g.s.Regole, letta.s.Regole);
    EXPECT_EQ(daVecchio.scritti[0].rfind("tressette-partita 2\n", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Partita, RipresaVersione1,
    testing::Values(CasoVecchio{"DopoLaQuintaPresa", "partita_v1_mani.qdt", PuntoSicuro::Mani, 21,
                                1, false},
                    CasoVecchio{"AlPunteggio", "partita_v1_punteggio.qdt", PuntoSicuro::Punteggio,
                                21, 1, false},
                    CasoVecchio{"SecondaSmazzataA31ChiamaChiApre", "partita_v1_mani_31_chiapre.qdt",
                                PuntoSicuro::Mani, 31, 2, false},
                    CasoVecchio{"PunteggioA31ChiamaChiApre", "partita_v1_punteggio_31_chiapre.qdt",
                                PuntoSicuro::Punteggio, 31, 2, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// An old file marked for its count is counted at the start, without a question, and goes.
TEST(RipresaVersione1, LaPartitaChiusaSiContaUnaVolta) {
    PartitaHeadless partita;
    ArchivioInMemoria& a = partita.p.archivioInMemoria();
    a.metti(partita.cartella / kNomeFilePartita, fileDiProva("partita_v1_chiusa.qdt"));
    // The new match's dealer draw: the start is done.
    partita.p.persona([&] {
        if (partita.g.s.Messaggio == kMessaggioSorteggio) partita.p.chiudiFinestra();
        return true;
    });
    partita.esegui();
    EXPECT_TRUE(partita.p.messaggi.empty());
    EXPECT_FALSE(a.esiste(partita.cartella / kNomeFilePartita));
    const Registro r = leggiTestoRegistro(partita.file(kNomeFileStatistiche));
    ASSERT_EQ(r.ultime.size(), 1u);
    EXPECT_EQ(r.ultime[0].esito, Esito::Persa);
    EXPECT_EQ(r.ultime[0].puntiA, 6);
    EXPECT_EQ(r.ultime[0].puntiB, 22);
    EXPECT_EQ(r.ultime[0].meta, 0);
    EXPECT_EQ(r.smazzate, 2u);
    EXPECT_EQ(r.punti[1], 6u);
    EXPECT_EQ(r.punti[2], 22u);
    EXPECT_EQ(r.accusi[1], 1u);
    EXPECT_EQ(r.accusi[2], 1u);
    EXPECT_EQ(r.partite[0][0].perse, 1u);
}

}  // namespace
}  // namespace tressette
