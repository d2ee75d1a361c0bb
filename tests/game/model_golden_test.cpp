// SPDX-License-Identifier: GPL-3.0-or-later
// The window model at the main moments of a scripted deal (the drawn dealer, the dealt hands, a
// trick on the table, the score sheet) is kept as reference text: whatever the code's shape, the
// person sees the same table. With TRESSETTE_SCRIVI_RIFERIMENTI set the references are written
// instead of compared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "form/texts.h"
#include "support/scenario.h"
#include "view/model_text.h"

namespace tressette::prova {
namespace {

const std::filesystem::path kCartella =
    std::filesystem::path(TRESSETTE_SOURCE_DIR) / "tests/data/model";

// The model's text with the program's version written as a placeholder, so that a new version
// number changes no reference.
std::string senzaVersione(std::string testo) {
    const std::string versione = "versione " + kVersione;
    for (size_t i = testo.find(versione); i != std::string::npos; i = testo.find(versione, i))
        testo.replace(i, versione.size(), "versione <numero>");
    return testo;
}

std::map<std::string, std::string> momentiDiUnaSmazzata() {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({4, 5, 10, 6});  // seat 4 deals: the person leads
    PartitaHeadless partita(impostazioni(o));
    PersonaAutomatica persona(partita.g, partita.p);
    persona.comeIlComputer(true);  // seat 1 plays the computer's cards and calls
    std::map<std::string, std::string> momenti;
    auto fissa = [&](const std::string& nome) {
        if (!momenti.count(nome)) momenti[nome] = senzaVersione(testoModello(partita.f.finestra()));
    };
    Spia spia;
    spia.distribuita = [&](const Stato&) { fissa("distribuzione"); };
    spia.presa = [&](const Stato& s) {
        if (s.Mano_Num == 2) fissa("presa1");
        if (s.Mano_Num == 7) fissa("presa6");
    };
    partita.g.osservatore = &spia;
    partita.p.persona([&] {
        const Stato& s = partita.g.s;
        if (s.Cartaro != 0 && s.Messaggio.empty() && s.Mani[1][1] == 0) fissa("sorteggio");
        if (PersonaAutomatica::fraLeSmazzate(s)) {
            fissa("foglio");
            partita.p.chiudiFinestra();
            return true;
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    return momenti;
}

TEST(ModelloDellaFinestra, UgualeAiRiferimentiNeiMomentiPrincipali) {
    const std::map<std::string, std::string> momenti = momentiDiUnaSmazzata();
    ASSERT_EQ(momenti.size(), 5u);
    const bool scrivi = std::getenv("TRESSETTE_SCRIVI_RIFERIMENTI") != nullptr;
    for (const auto& [nome, testo] : momenti) {
        const std::filesystem::path file = kCartella / (nome + ".txt");
        if (scrivi) {
            std::ofstream(file, std::ios::binary) << testo;
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        const std::string atteso{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(testo, atteso) << "il modello al momento \"" << nome << "\" è cambiato";
    }
}

}  // namespace
}  // namespace tressette::prova
