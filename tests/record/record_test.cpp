// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "automatic_person.h"
#include "headless_match.h"
#include "match/match_format.h"
#include "record/statistiche.h"
#include "support/case_names.h"

namespace tressette {
namespace {

// Tests the record of played matches at two levels. The first tests add matches directly, turn the
// record into text and read it back, whole or damaged. The others run the headless program, whose
// files are examined as text, and check that a finished match is written, that emptying needs a
// confirmation and that a damaged file is set aside. Many expected numbers come from the fixed
// match built by the helper below.
TRESSETTE_CASI_PER_NOME

PartitaGiocata partita(Esito esito, uint8_t livello = 0, uint8_t meta = 0) {
    // Whatever the outcome, a match adds 3 deals, 20 and 17 points and 1 and 2 accusi, so totals
    // after n matches are simple multiples. Index 0 of the two arrays stays zero because the pairs
    // are numbered from 1.
    PartitaGiocata g;
    g.partita.esito = esito;
    g.partita.livello = livello;
    g.partita.meta = meta;
    g.partita.quando = {2026, 3, 4, 21, 5};
    // An abandoned match gets the same 12 to 21 score as a lost one.
    g.partita.puntiA = esito == Esito::Vinta ? 22 : 12;
    g.partita.puntiB = esito == Esito::Vinta ? 15 : 21;
    g.smazzate = 3;
    g.punti = {0, 20, 17};
    g.accusi = {0, 1, 2};
    return g;
}

// The counts, the runs and the last matches after a series of matches.
TEST(Registro, ContaPartiteSerieEUltime) {
    Registro r;
    const Esito serie[] = {Esito::Vinta, Esito::Vinta, Esito::Persa,       Esito::Vinta,
                           Esito::Vinta, Esito::Vinta, Esito::Abbandonata, Esito::Vinta};
    // The runs of wins here are 2, 3 and 1, broken by the loss and by the abandoned match. That
    // gives 6 wins out of 8, with the abandoned match counted among the 2 losses.
    for (Esito e : serie) registro(r, partita(e, 1, 1));
    // This loss falls in another category, yet it still ends the current run of 1: runs are kept
    // across all categories.
    registro(r, partita(Esito::Persa, 0, 0));
    EXPECT_EQ(r.partite[1][1], (Conteggio{8, 6, 2}));
    EXPECT_EQ(r.partite[0][0], (Conteggio{1, 0, 1}));
    EXPECT_EQ(r.serieMassima, 3u);
    EXPECT_EQ(r.serie, 0u);
    // Nine matches so far: 9 x 3 deals, 9 x 20 points and 9 x 2 accusi.
    EXPECT_EQ(r.smazzate, 27u);
    EXPECT_EQ(r.punti[1], 180u);
    EXPECT_EQ(r.accusi[2], 18u);
    // Thirty wins in a row pass the old longest run of 3 and bring the total to 39 matches, while
    // the list of last matches stays at its limit.
    for (int i = 0; i < 30; ++i) registro(r, partita(Esito::Vinta));
    ASSERT_EQ(r.ultime.size(), kUltimePartite);
    EXPECT_EQ(r.serieMassima, 30u);
    // The round trip is made with the list full, so the text must hold its largest number of
    // entries.
    EXPECT_EQ(leggiTestoRegistro(testoRegistro(r)), r);
}

struct CasoGuasto {
    const char* nome;
    std::string da, a;
    int riga;  // the line the refusal names
};

class RegistriGuasti : public testing::TestWithParam<CasoGuasto> {};

// A body changed within a correct end line is refused by the field checks, at the line of the
// fault.
TEST_P(RegistriGuasti, Rifiutati) {
    Registro r;
    registro(r, partita(Esito::Vinta));
    const std::string testo = testoRegistro(r);
    std::string corpo = testo.substr(0, testo.rfind("fine "));
    const size_t i = corpo.find(GetParam().da);
    ASSERT_NE(i, std::string::npos);
    corpo.replace(i, GetParam().da.size(), GetParam().a);
    try {
        leggiTestoRegistro(conRigaFinale(corpo));
        ADD_FAILURE() << "read";
    } catch (const ErroreRegistro& e) {
        const std::string atteso = "alla riga " + std::to_string(GetParam().riga) + ":";
        EXPECT_NE(std::string(e.what()).find(atteso), std::string::npos) << e.what();
    }
    EXPECT_THROW(leggiTestoRegistro(testo.substr(0, testo.size() - 3)), ErroreRegistro);
}

// Line 1 the header, 2..7 the counts, 8 deals, 9 points, 10 declarations, 11 runs, 12 the
// number of last matches, 13 the one match.
INSTANTIATE_TEST_SUITE_P(
    Registro, RegistriGuasti,
    testing::Values(CasoGuasto{"VinteOltreLeGiocate", "partite 0 0 1 1 0", "partite 0 0 1 2 0", 2},
                    CasoGuasto{"LivelloFuoriOrdine", "partite 1 0", "partite 2 0", 4},
                    CasoGuasto{"SerieOltreLaMassima", "serie 1 1", "serie 2 1", 11},
                    CasoGuasto{"MeseTredici", "2026-03-04", "2026-13-04", 13},
                    CasoGuasto{"EsitoIgnoto", "vinta", "pari", 13},
                    CasoGuasto{"UltimeInPiu", "ultime 1", "ultime 2", 14},  // the line missing
                    CasoGuasto{"ValoreInPiu", "smazzate 3", "smazzate 3 0", 8},
                    CasoGuasto{"RigaVuota", "punti", "\npunti", 9}),
    [](const auto& info) { return std::string(info.param.nome); });

// A record at the edge of what its file holds: one more match keeps every value within the
// reader's ranges (a full count stays full, never wrapping round to 0), so that the file written
// is read back at the next start.
struct CasoLimite {
    const char* nome;
    void (*prepara)(Registro& r, PartitaGiocata& g);
    void (*controlla)(const Registro& r);
};

class RegistroAlLimite : public testing::TestWithParam<CasoLimite> {};

TEST_P(RegistroAlLimite, SiRileggeDopoUnaPartitaInPiu) {
    Registro r;
    PartitaGiocata g = partita(Esito::Vinta);
    GetParam().prepara(r, g);
    // What the reader takes at the start...
    ASSERT_NO_THROW(r = leggiTestoRegistro(testoRegistro(r)));
    registro(r, g);
    // ...it takes again after the match.
    Registro letto;
    ASSERT_NO_THROW(letto = leggiTestoRegistro(testoRegistro(r)));
    EXPECT_EQ(letto, r);
    GetParam().controlla(r);
}

constexpr uint32_t kPieno = UINT32_MAX;

INSTANTIATE_TEST_SUITE_P(
    Registro, RegistroAlLimite,
    testing::Values(
        CasoLimite{"PartiteGiocate",
                   [](Registro& r, PartitaGiocata&) {
                       r.partite[0][0] = {kPieno, kPieno - 1, 1};
                   },
                   [](const Registro& r) {
                       EXPECT_EQ(r.partite[0][0], (Conteggio{kPieno, kPieno - 1, 1}));
                   }},
        CasoLimite{"SmazzateEAccusi",
                   [](Registro& r, PartitaGiocata&) {
                       r.smazzate = kPieno - 1;
                       r.accusi[2] = kPieno;
                   },
                   [](const Registro& r) {
                       EXPECT_EQ(r.smazzate, kPieno);
                       EXPECT_EQ(r.accusi[2], kPieno);
                   }},
        CasoLimite{"Punti",
                   [](Registro& r, PartitaGiocata&) { r.punti[1] = (uint64_t{1} << 52) - 5; },
                   [](const Registro& r) { EXPECT_EQ(r.punti[1], uint64_t{1} << 52); }},
        CasoLimite{"SerieDiVittorie",
                   [](Registro& r, PartitaGiocata&) { r.serie = r.serieMassima = kPieno; },
                   [](const Registro& r) {
                       EXPECT_EQ(r.serie, kPieno);
                       EXPECT_EQ(r.serieMassima, kPieno);
                   }},
        CasoLimite{"OrologioFuoriDagliAnni",
                   [](Registro&, PartitaGiocata& g) {
                       g.partita.quando = {10000, 13, 0, 24, 60};
                   },
                   [](const Registro& r) {
                       EXPECT_EQ(r.ultime.back().quando, (DataOra{9999, 12, 1, 23, 59}));
                   }}),
    [](const auto& info) { return std::string(info.param.nome); });

// A whole program run by the automatic person through one match to its end.
struct FineDiUnaPartita : public Osservatore {
    // Copies the result when the match ends, to compare it with the saved file once the program
    // has stopped.
    void partitaFinita(const Stato& s) override {
        finite += 1;
        vintaA = s.Totali[1] > s.Totali[2];
        smazzate = s.Smazzata;
    }
    int finite = 0, smazzate = 0;
    bool vintaA = false;
};

TEST(Statistiche, OgniPartitaFinitaRegistrataNelSuoFile) {
    PartitaHeadless prog;
    FineDiUnaPartita fine;
    prog.g.osservatore = &fine;
    PersonaAutomatica persona(prog.g, prog.p);
    prog.p.persona([&] {
        // The window is closed only once the match has ended and the program is between deals.
        // Until then the automatic person keeps playing.
        if (fine.finite == 1 && PersonaAutomatica::fraLeSmazzate(prog.g.s)) {
            prog.p.chiudiFinestra();
            return true;
        }
        return persona();
    });
    prog.esegui();
    ASSERT_EQ(fine.finite, 1);
    // The record is read from the saved text, not from the program's memory, so this also proves
    // that it was written.
    const Registro r = leggiTestoRegistro(prog.file(kNomeFileStatistiche));
    EXPECT_EQ(r.partite[0][0].giocate, 1u);
    EXPECT_EQ(r.partite[0][0].vinte, fine.vintaA ? 1u : 0u);
    EXPECT_EQ(r.smazzate, static_cast<uint32_t>(fine.smazzate));
    ASSERT_EQ(r.ultime.size(), 1u);
    EXPECT_EQ(r.ultime[0].quando.anno, 2026);
    // The match is over: no match file is left to resume.
    EXPECT_EQ(prog.file(kNomeFilePartita), "");
}

// The panel from its menu item, and its button that empties the record once confirmed.
struct CasoAzzera {
    const char* nome;
    // The answer given to the question, and whether the record must be empty afterwards.
    int risposta;
    bool vuoto;
};

class AzzeraStatistiche : public testing::TestWithParam<CasoAzzera> {};

TEST_P(AzzeraStatistiche, SoloDopoLaConferma) {
    Registro r;
    registro(r, partita(Esito::Vinta, 1, 0));
    PartitaHeadless prog;
    // The file has to be in place before Form_Load, which reads the record.
    prog.p.archivioInMemoria().metti(prog.cartella / kNomeFileStatistiche, testoRegistro(r));
    prog.g.Form_Load();
    EXPECT_EQ(prog.g.statistiche.r, r);
    prog.g.statistiche.menu_statistiche_Click();
    const Controllo& pannello = prog.f.c(Ctl::TxtStatistiche);
    EXPECT_TRUE(pannello.visibile);
    // These texts follow from the single match added above: one win at level 1, dated 2026, 3, 4,
    // 21, 5, which the panel shows as 04/03/2026 21:05.
    EXPECT_NE(pannello.testo.find("Partite giocate: 1   vinte: 1   perse: 0"), std::string::npos);
    EXPECT_NE(pannello.testo.find("livello Esperto: giocate 1"), std::string::npos);
    EXPECT_NE(pannello.testo.find("04/03/2026 21:05"), std::string::npos);
    // With automatic replies off, the question waits for the person. The person must be set before
    // the click, because the checks right after it expect the answer to have been given.
    prog.p.rispostaAutomatica = false;
    prog.p.persona([&] {
        prog.p.rispondi(GetParam().risposta);
        return true;
    });
    prog.g.statistiche.CMDAzzera_Click();
    EXPECT_EQ(prog.p.messaggi.back().first, "Cancellare tutte le statistiche?");
    // File and memory are both checked, so a refusal must leave the two untouched and a
    // confirmation must empty the two. The emptied file must still be readable as a record.
    const Registro letto = leggiTestoRegistro(prog.file(kNomeFileStatistiche));
    EXPECT_EQ(letto == Registro{}, GetParam().vuoto);
    EXPECT_EQ(prog.g.statistiche.r == Registro{}, GetParam().vuoto);
    prog.g.statistiche.TxtStatistiche_Click();
    EXPECT_FALSE(prog.f.c(Ctl::TxtStatistiche).visibile);
}

INSTANTIATE_TEST_SUITE_P(Statistiche, AzzeraStatistiche,
                         testing::Values(CasoAzzera{"Si", kRispostaSi, true},
                                         CasoAzzera{"No", kRispostaNo, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A damaged record is kept aside, the person told once, and a new record begins.
TEST(Statistiche, FileGuastoMessoDaParte) {
    PartitaHeadless prog;
    // Too short to be a record. The same text must turn up unchanged in the file set aside.
    prog.p.archivioInMemoria().metti(prog.cartella / kNomeFileStatistiche, "tressette-stat");
    prog.g.Form_Load();
    ASSERT_EQ(prog.p.messaggi.size(), 1u);
    EXPECT_NE(prog.p.messaggi[0].first.find("statistiche.qdt.guasto"), std::string::npos);
    EXPECT_EQ(prog.file("statistiche.qdt.guasto"), "tressette-stat");
    EXPECT_EQ(prog.g.statistiche.r, Registro{});
}

// An empty record file, which no write leaves, is no damage: a new record begins quietly.
TEST(Statistiche, FileVuotoNonEGuasto) {
    PartitaHeadless prog;
    prog.p.archivioInMemoria().metti(prog.cartella / kNomeFileStatistiche, "");
    prog.g.Form_Load();
    EXPECT_TRUE(prog.p.messaggi.empty());
    EXPECT_FALSE(prog.p.archivioInMemoria().esiste(prog.cartella / "statistiche.qdt.guasto"));
    EXPECT_EQ(prog.g.statistiche.r, Registro{});
}

}  // namespace
}  // namespace tressette
