// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "support/case_names.h"

namespace tressette {
namespace {

// Checks the text form of the settings in both directions: testoConfigurazione writes a Stato,
// leggiTestoConfigurazione reads one back. Most tests write the same example, split it with righe,
// damage or drop some lines, join it with unisci and read the result. The reader is strict about
// the first nine lines, where a missing line or an unreadable number raises ErroreConfigurazione
// with the line's number. From the tenth line on it is lenient: deck, dealer and level may be
// missing or damaged without an error.
TRESSETTE_CASI_PER_NOME

Stato esempio() {
    Stato s;
    s.Velocita = 3;
    s.Nomi_Giocatori = {"", "Tu", "Bruno", "Carla", "Dario"};
    s.Fruscio = 0;
    s.Musica = 101;
    s.Chiamate_Tutti = 2;
    s.Punteggio_Scelto = 1;
    // The deck runs backwards, 40 down to 1, so every card differs from its position and a shifted
    // line would be noticed.
    for (int i = 1; i <= 40; ++i) s.Mazzo[i] = static_cast<int16_t>(41 - i);
    s.Cartaro = 3;
    s.Livello = kLivelloEsperto;
    return s;
}

std::vector<std::string> righe(const std::string& testo) {
    std::vector<std::string> out;
    size_t inizio = 0;
    while (inizio < testo.size()) {
        // The text must end in CR LF, as testoConfigurazione writes it. Without it find returns
        // npos, and npos + 2 wraps round to 1, which would send the loop back to the start of the
        // text.
        const size_t fine = testo.find("\r\n", inizio);
        out.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 2;
    }
    return out;
}

// The inverse of righe: every line gets its CR LF, the last one included.
std::string unisci(const std::vector<std::string>& r) {
    std::string t;
    for (const auto& x : r) t += x + "\r\n";
    return t;
}

// Index n is line n + 1. The speed comes first, then four names, rustle, music, calls and target;
// deck card i sits at index 8 + i, followed by dealer, level and language. Numbers are written
// with a space on each side, names without.
TEST(Configurazione, FormatoRigaPerRiga) {
    const std::string testo = testoConfigurazione(esempio());
    const std::vector<std::string> r = righe(testo);
    ASSERT_EQ(r.size(), static_cast<size_t>(kRigheConfigurazione));
    EXPECT_EQ(r[0], " 3 ");
    EXPECT_EQ(r[1], "Tu");
    EXPECT_EQ(r[4], "Dario");
    EXPECT_EQ(r[5], " 0 ");
    EXPECT_EQ(r[6], " 101 ");
    EXPECT_EQ(r[9], " 40 ");  // Mazzo(1)
    EXPECT_EQ(r[48], " 1 ");  // Mazzo(40)
    EXPECT_EQ(r[49], " 3 ");  // the dealer
    EXPECT_EQ(r[50], " 1 ");  // the level
    EXPECT_EQ(r[51], " 0 ");  // the language
    EXPECT_EQ(testo.substr(testo.size() - 2), "\r\n");
}

TEST(Configurazione, AndataERitorno) {
    const Stato scritto = esempio();
    Stato letto;
    leggiTestoConfigurazione(testoConfigurazione(scritto), letto);
    EXPECT_EQ(letto.Velocita, 3);
    EXPECT_EQ(letto.Nomi_Giocatori, scritto.Nomi_Giocatori);
    EXPECT_EQ(letto.Fruscio, 0);
    EXPECT_EQ(letto.Musica, 101);
    EXPECT_EQ(letto.Chiamate_Tutti, 2);
    EXPECT_EQ(letto.Punteggio_Scelto, 1);
    EXPECT_EQ(letto.Mazzo, scritto.Mazzo);
    EXPECT_EQ(letto.Cartaro, 3);
    EXPECT_EQ(letto.Livello, kLivelloEsperto);
    // The example never sets this flag: the reader raises it because the file holds a stored deck.
    EXPECT_EQ(letto.Ripeti_Attivo, kVero);
}

// A name loses its leading spaces and ends at the first comma, so "   Anna, Bea" reads as Anna. An
// empty name is accepted, whereas an empty numeric line among the first nine is an error.
TEST(Configurazione, NomiSenzaSpaziInizialiFinoAllaVirgola) {
    std::vector<std::string> r = righe(testoConfigurazione(esempio()));
    r[1] = "   Anna, Bea";
    r[2] = "";
    r[3] = "Zoë";
    Stato s;
    leggiTestoConfigurazione(unisci(r), s);
    EXPECT_EQ(s.Nomi_Giocatori[1], "Anna");
    EXPECT_EQ(s.Nomi_Giocatori[2], "");
    EXPECT_EQ(s.Nomi_Giocatori[3], "Zoë");
}

struct Danno {
    // Only a pointer: the text behind it must outlive the test run.
    const char* nome;
    int riga;  // 1-based
    const char* testo;
};

class PrimeNoveRighe : public ::testing::TestWithParam<Danno> {};

TEST_P(PrimeNoveRighe, ErroreCheNominaLaRiga) {
    std::vector<std::string> r = righe(testoConfigurazione(esempio()));
    r[GetParam().riga - 1] = GetParam().testo;
    Stato s;
    try {
        leggiTestoConfigurazione(unisci(r), s, "/tmp/config.qdt");
        // Reached only when the damaged line was accepted; FAIL then leaves the test.
        FAIL() << "nessun errore";
    } catch (const ErroreConfigurazione& e) {
        EXPECT_EQ(e.riga(), GetParam().riga);
        const std::string messaggio = e.what();
        EXPECT_NE(messaggio.find("/tmp/config.qdt"), std::string::npos) << messaggio;
        EXPECT_NE(messaggio.find("riga " + std::to_string(GetParam().riga)), std::string::npos)
            << messaggio;
    }
}

// Each numeric line of the first nine: empty, not a number, a fraction, beyond a byte.
std::vector<Danno> danniDellePrimeRighe() {
    static const std::pair<int, const char*> righe[] = {
        {1, "Velocita"}, {6, "Fruscio"}, {7, "Musica"}, {8, "Chiamate"}, {9, "Punteggio"}};
    static const std::pair<const char*, const char*> danni[] = {{"Vuota", ""},
                                                                {"Testo", " due "},
                                                                {"Frazione", " 1.5 "},
                                                                {"OltreByte", " 256 "},
                                                                {"Negativa", " -1 "}};
    // Danno keeps bare pointers into these strings, and the tests use them after this function has
    // returned, so the vector is static.
    static std::vector<std::string> nomi;
    std::vector<Danno> out;
    // Room for all 5 * 5 = 25 names is taken beforehand. If the vector grew while being filled,
    // its strings would move and the pointers already handed out could dangle.
    nomi.reserve(std::size(righe) * std::size(danni));
    for (const auto& [riga, campo] : righe) {
        for (const auto& [danno, testo] : danni) {
            nomi.push_back(std::string(campo) + danno);
            out.push_back({nomi.back().c_str(), riga, testo});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Righe, PrimeNoveRighe, ::testing::ValuesIn(danniDellePrimeRighe()),
                         [](const auto& info) { return info.param.nome; });

TEST(Configurazione, FileCortoErroreSullaRigaMancante) {
    // Cut after each of the first nine lines: the first missing line is named.
    for (int tenute = 0; tenute < 9; ++tenute) {
        std::vector<std::string> r = righe(testoConfigurazione(esempio()));
        r.resize(tenute);
        Stato s;
        try {
            leggiTestoConfigurazione(unisci(r), s);
            FAIL() << tenute;
        } catch (const ErroreConfigurazione& e) {
            EXPECT_EQ(e.riga(), tenute + 1);
        }
    }
}

// These numbers fit in a byte but are not among the option's choices, so each is quietly replaced
// by its default. A value that is no byte at all, such as 256 or -1, raises an error instead.
TEST(Configurazione, OpzioniFuoriSceltaPrendonoIlPredefinito) {
    std::vector<std::string> r = righe(testoConfigurazione(esempio()));
    r[0] = " 7 ";
    r[5] = " 2 ";
    r[6] = " 5 ";
    r[7] = " 0 ";
    r[8] = " 9 ";
    Stato s;
    leggiTestoConfigurazione(unisci(r), s);
    EXPECT_EQ(s.Velocita, kVelocitaPredefinita);
    EXPECT_EQ(s.Fruscio, kFruscioPredefinito);
    EXPECT_EQ(s.Musica, kMusicaPredefinita);
    EXPECT_EQ(s.Chiamate_Tutti, kChiamatePredefinite);
    EXPECT_EQ(s.Punteggio_Scelto, kPunteggioPredefinito);
}

// The level line (the 51st): Normale, Esperto and Campione are read as written; anything else
// leaves the level at Normale.
struct CasoLivello {
    const char* nome;
    const char* riga;
    uint8_t livello;
};

class RigaDelLivello : public ::testing::TestWithParam<CasoLivello> {};

// Unlike the first nine lines, a bad level is never an error, not even -1 or a letter.
TEST_P(RigaDelLivello, LettaONormale) {
    std::vector<std::string> r = righe(testoConfigurazione(esempio()));
    r[50] = GetParam().riga;
    Stato s;
    leggiTestoConfigurazione(unisci(r), s);
    EXPECT_EQ(s.Livello, GetParam().livello);
    // Writing the state again gives the same line for a valid level. A refused one comes out as 0,
    // so " 3 " does not survive the next save.
    EXPECT_EQ(righe(testoConfigurazione(s))[50], s.Livello == kLivelloNormale ? " 0 " : r[50]);
}

INSTANTIATE_TEST_SUITE_P(Livelli, RigaDelLivello,
                         ::testing::Values(CasoLivello{"Normale", " 0 ", kLivelloNormale},
                                           CasoLivello{"Esperto", " 1 ", kLivelloEsperto},
                                           CasoLivello{"Campione", " 2 ", kLivelloCampione},
                                           CasoLivello{"Oltre", " 3 ", kLivelloNormale},
                                           CasoLivello{"Negativo", " -1 ", kLivelloNormale},
                                           CasoLivello{"Illeggibile", "x", kLivelloNormale}),
                         [](const auto& info) { return info.param.nome; });

TEST(Configurazione, RigheDelMazzoMancantiODanneggiate) {
    std::vector<std::string> r = righe(testoConfigurazione(esempio()));
    {
        // Lines 10..51 missing: no report, empty deck, dealer 0, no replay, level Normale.
        std::vector<std::string> corto(r.begin(), r.begin() + 9);
        Stato s;
        leggiTestoConfigurazione(unisci(corto), s);
        EXPECT_EQ(s.Ripeti_Attivo, kFalso);
        EXPECT_EQ(s.Cartaro, 0);
        EXPECT_EQ(s.Livello, kLivelloNormale);
        for (int i = 1; i <= 40; ++i) EXPECT_EQ(s.Mazzo[i], 0);
    }
    {
        // A damaged deck line is skipped; the first stored card still marks a stored deck.
        std::vector<std::string> danneggiato = r;
        danneggiato[20] = "xx";
        danneggiato[49] = " 9 ";  // no such dealer
        Stato s;
        // Set beforehand to show that a damaged line leaves the card's old value alone rather than
        // clearing it.
        s.Mazzo[12] = 77;
        leggiTestoConfigurazione(unisci(danneggiato), s);
        EXPECT_EQ(s.Ripeti_Attivo, kVero);
        EXPECT_EQ(s.Mazzo[12], 77);
        EXPECT_EQ(s.Cartaro, 0);
    }
    {
        // A 50-line file (no level line) reads as Normale.
        std::vector<std::string> cinquanta(r.begin(), r.begin() + 50);
        Stato s;
        leggiTestoConfigurazione(unisci(cinquanta), s);
        EXPECT_EQ(s.Livello, kLivelloNormale);
        EXPECT_EQ(s.Cartaro, 3);
    }
}

TEST(Configurazione, AccettaRigheConSoloLineFeed) {
    std::string testo = testoConfigurazione(esempio());
    // Removing every CR leaves lines that end in LF alone.
    std::erase(testo, '\r');
    Stato s;
    leggiTestoConfigurazione(testo, s);
    EXPECT_EQ(s.Nomi_Giocatori[4], "Dario");
    EXPECT_EQ(s.Cartaro, 3);
}

// A file whose last line has no end (or a CR alone), cut anywhere, reads as the same file with
// it: the same values, or the same line named.
TEST(Configurazione, UltimaRigaSenzaFine) {
    Stato scritto = esempio();
    scritto.Chiamate_Sul_Tavolo = 1;
    const std::vector<std::string> r = righe(testoConfigurazione(scritto));
    // The cuts fall on the borders between kinds of line: within and after the names, at the last
    // required line, at the first and last card, at the dealer and at the level.
    for (const int tenute : {1, 4, 5, 9, 10, 49, 50, 51, kRigheConfigurazione}) {
        const std::string intero = unisci({r.begin(), r.begin() + tenute});
        Stato atteso;
        int rigaAttesa = 0;
        try {
            leggiTestoConfigurazione(intero, atteso);
        } catch (const ErroreConfigurazione& e) {
            rigaAttesa = e.riga();
        }
        // Taking off one character leaves a CR alone at the end; taking off two removes the whole
        // line end.
        for (const size_t tolti : {1, 2}) {
            Stato letto;
            int rigaLetta = 0;
            try {
                leggiTestoConfigurazione(intero.substr(0, intero.size() - tolti), letto);
            } catch (const ErroreConfigurazione& e) {
                rigaLetta = e.riga();
            }
            EXPECT_EQ(rigaLetta, rigaAttesa) << tenute;
            // The fields are compared after an error as well, so both readings must leave the
            // Stato in the same condition even when they stop early.
            EXPECT_EQ(letto.Nomi_Giocatori, atteso.Nomi_Giocatori) << tenute;
            EXPECT_EQ(letto.Mazzo, atteso.Mazzo) << tenute;
            EXPECT_EQ(letto.Ripeti_Attivo, atteso.Ripeti_Attivo) << tenute;
            EXPECT_EQ(letto.Cartaro, atteso.Cartaro) << tenute;
            EXPECT_EQ(letto.Livello, atteso.Livello) << tenute;
            EXPECT_EQ(letto.Chiamate_Sul_Tavolo, atteso.Chiamate_Sul_Tavolo) << tenute;
        }
    }
}

}  // namespace
}  // namespace tressette
