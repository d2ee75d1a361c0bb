// SPDX-License-Identifier: GPL-3.0-or-later
// The aid "Chiamate sul tavolo": each call shown is written beside its card until the trick is
// gathered; with the aid off nothing is written and the play is the same.
#include <gtest/gtest.h>

#include <set>

#include "form/seat_geometry.h"
#include "rules/calls_shown.h"
#include "support/case_names.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

TRESSETTE_CASI_PER_NOME

constexpr Colore kGialloChiamata{255, 224, 0};

// The settings file of the options given, its last line (the calls on the table) replaced by
// `riga`, or left out when `riga` is empty.
std::string conRigaDelleChiamate(const Opzioni& o, const std::string& riga) {
    std::string t = configurazione(o);
    t.erase(t.rfind("\r\n", t.size() - 3) + 2);
    return riga.empty() ? t : t + riga + "\r\n";
}

ImpostazioniPartita conChiamateSulTavolo(bool si) {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({4, 5, 10, 6});  // seat 4 deals: the person leads
    ImpostazioniPartita imp;
    imp.configurazione = conRigaDelleChiamate(o, si ? " 1 " : " 0 ");
    imp.seme = 5;  // a deal with every call: the person's busso and seat 4's among them
    return imp;
}

// The calls written on the table, by their words.
std::vector<Disegno> chiamateScritte(const FinestraDelGioco& f) {
    std::vector<Disegno> out;
    for (const Disegno& d : f.superficie().elenco())
        if (d.tipo == Disegno::Tipo::Testo && d.colore == kGialloChiamata) out.push_back(d);
    return out;
}

// The calls the table showed among the plays [da, a) of the deal: seat and call.
std::multiset<std::pair<int, std::string>> mostrate(const Stato& s, size_t da, size_t a) {
    static constexpr Testo kNomi[] = {Testo::ChiamataNessuna, Testo::ChiamataVolo,
                                      Testo::ChiamataBusso, Testo::ChiamataStriscio};
    std::multiset<std::pair<int, std::string>> out;
    for (size_t k = da; k < a && k < s.Storia.size(); ++k) {
        const Giocata& g = s.Storia[k];
        const bool apre = k % kPosti == 0;
        if (g.segnale != 0 &&
            chiamataMostrata(g.segnale, g.carta, apre, static_cast<int>(k) + 1, s.Regole))
            out.insert({g.posto, testo(s.Lingua, kNomi[g.segnale & 3])});
    }
    return out;
}

bool siToccano(const Disegno& d, double x1, double y1, double x2, double y2) {
    return d.x1 < x2 && x1 < d.x2 && d.y1 < y2 && y1 < d.y2;
}

// The calls on the table are those shown in the trick so far, each beside its seat's card on
// the side away from the middle, on the table and clear of the cards and of every other text.
void controllaChiamate(const Gioco& g, size_t da, size_t a) {
    const Vista& v = g.v;
    std::multiset<std::pair<int, std::string>> viste;
    const std::vector<Disegno> scritte = chiamateScritte(g.f);
    for (const Disegno& d : scritte) {
        int posto = 0;
        for (int p = 1; p <= kPosti; ++p) {
            const Posizione q = postoSulTavolo(v, p);
            const double centro = (d.y1 + d.y2) / 2;
            const bool fuori = q.x >= v.Centro_X ? d.x1 >= q.x + v.Larg_Carta : d.x2 <= q.x;
            const bool vicina = q.x >= v.Centro_X ? d.x1 - (q.x + v.Larg_Carta) < v.Larg_Carta
                                                  : q.x - d.x2 < v.Larg_Carta;
            if (fuori && vicina && centro > q.y && centro < q.y + v.Alt_Carta) posto = p;
            EXPECT_FALSE(siToccano(d, q.x, q.y, q.x + v.Larg_Carta, q.y + v.Alt_Carta))
                << d.testo << " sopra la carta del posto " << p;
        }
        EXPECT_NE(posto, 0) << d.testo << " non è accanto a nessuna carta";
        viste.insert({posto, d.testo});
        EXPECT_TRUE(d.x1 >= 0 && d.x2 <= kLarghezzaTavolo && d.y1 >= 0 && d.y2 <= kAltezzaTavolo);
        for (const Disegno& altro : g.f.superficie().elenco()) {
            const bool stessa = altro.x1 == d.x1 && altro.y1 == d.y1 && altro.testo == d.testo;
            if (altro.tipo == Disegno::Tipo::Testo && !stessa) {
                EXPECT_FALSE(siToccano(altro, d.x1, d.y1, d.x2, d.y2))
                    << d.testo << " sopra \"" << altro.testo << "\"";
            }
        }
    }
    EXPECT_EQ(viste, mostrate(g.s, da, a)) << "dopo " << g.s.Storia.size() << " carte";
}

struct Smazzata {
    std::vector<Giocata> storia;
    std::multiset<std::string> scritte;  // the calls written, each once
    int ultimaPresaViste = 0;            // the last trick opened while calls stood on the table
};

Smazzata unaSmazzata(bool aiuto) {
    PartitaHeadless partita(conChiamateSulTavolo(aiuto));
    PersonaAutomatica persona(partita.g, partita.p);
    persona.comeIlComputer(true);  // the person calls as the computer would
    const Stato& s = partita.g.s;
    Smazzata esito;
    Spia spia;
    // A card played, about to go to the table (the last of the public record): the calls of the
    // cards before it in the trick stand.
    spia.giocata = [&](const Stato& st) {
        const size_t inizio = (st.Carte_Giocate - 1u) / kPosti * kPosti;
        if (aiuto)
            controllaChiamate(partita.g, inizio, st.Storia.size() - 1);
        else
            EXPECT_TRUE(chiamateScritte(partita.f).empty());
    };
    // The trick complete, about to be gathered: its four cards' calls stand.
    spia.presa = [&](const Stato& st) {
        const size_t fine = st.Storia.size();
        if (aiuto)
            controllaChiamate(partita.g, fine - kPosti, fine);
        else
            EXPECT_TRUE(chiamateScritte(partita.f).empty());
        for (const auto& [posto, parola] : mostrate(st, fine - kPosti, fine))
            esito.scritte.insert(parola);
    };
    partita.g.osservatore = &spia;
    int fase = 0;
    std::vector<Disegno> prima;
    partita.p.persona([&] {
        if (PersonaAutomatica::fraLeSmazzate(s)) {
            esito.storia = s.Storia;
            partita.p.chiudiFinestra();
            return true;
        }
        // Once, the last trick shown while calls stand: they are off the table meanwhile, and
        // back after it.
        if (fase == 1) {
            EXPECT_TRUE(partita.g.aiuti.ultimaPresaAperta());
            EXPECT_TRUE(chiamateScritte(partita.f).empty());
            partita.p.premiTavolo();
            fase = 2;
            return true;
        }
        if (fase == 2) {
            EXPECT_EQ(chiamateScritte(partita.f).size(), prima.size());
            ++esito.ultimaPresaViste;
            fase = 3;
        }
        if (fase == 0 && PersonaAutomatica::tocca(s) && s.Mano_Num >= 2 &&
            !chiamateScritte(partita.f).empty()) {
            prima = chiamateScritte(partita.f);
            partita.p.premiTasto('U');
            fase = 1;
            return true;
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    return esito;
}

TEST(ChiamateSulTavolo, AccantoAllaCartaFinoAllaRaccoltaESenzaAiutoNulla) {
    const Smazzata con = unaSmazzata(true);
    const Smazzata senza = unaSmazzata(false);
    ASSERT_EQ(con.storia.size(), 40u);
    for (const char* parola : {"Volo", "Busso", "Striscio"})
        EXPECT_GE(con.scritte.count(parola), 1u) << parola;
    EXPECT_EQ(con.ultimaPresaViste, 1);
    // The aid changes what is shown, never the play.
    ASSERT_EQ(senza.storia.size(), 40u);
    for (size_t k = 0; k < 40; ++k) {
        EXPECT_EQ(con.storia[k].carta, senza.storia[k].carta) << k;
        EXPECT_EQ(con.storia[k].segnale, senza.storia[k].segnale) << k;
    }
}

TEST(ChiamateSulTavolo, IlMenuLeScriveELeToglieSubitoESiSalva) {
    PartitaHeadless partita(conChiamateSulTavolo(false));
    PersonaAutomatica persona(partita.g, partita.p);
    persona.comeIlComputer(true);
    const Stato& s = partita.g.s;
    const MenuDelGioco& m = partita.f.menu();
    bool visto = false;
    partita.p.persona([&] {
        // The first time the person is to play after a call shown in the trick.
        const size_t inizio = s.Storia.size() / kPosti * kPosti;
        if (!PersonaAutomatica::tocca(s) || mostrate(s, inizio, s.Storia.size()).empty())
            return persona();
        EXPECT_TRUE(m.checked(Voce::chiamate_tavolo, 0));
        EXPECT_TRUE(chiamateScritte(partita.f).empty());
        partita.p.scegli(Voce::chiamate_tavolo, 1);
        partita.g.eventi.runPendingEvents();
        EXPECT_TRUE(m.checked(Voce::chiamate_tavolo, 1));
        EXPECT_FALSE(m.checked(Voce::chiamate_tavolo, 0));
        EXPECT_EQ(partita.impostazioniSalvate().Chiamate_Sul_Tavolo, 1);
        controllaChiamate(partita.g, inizio, s.Storia.size());
        EXPECT_FALSE(chiamateScritte(partita.f).empty());

        partita.p.scegli(Voce::chiamate_tavolo, 0);
        partita.g.eventi.runPendingEvents();
        EXPECT_TRUE(m.checked(Voce::chiamate_tavolo, 0));
        EXPECT_EQ(partita.impostazioniSalvate().Chiamate_Sul_Tavolo, 0);
        EXPECT_TRUE(chiamateScritte(partita.f).empty());
        visto = true;
        partita.p.chiudiFinestra();
        return true;
    });
    EXPECT_EQ(partita.esegui(), 0);
    EXPECT_TRUE(visto);
}

// The settings file's line 54 as read: anything but " 1 " leaves the aid off, and a file
// written before the aid existed (53 lines) too.
struct CasoRiga {
    const char* nome;
    std::string riga;
    int atteso;
};

class RigaDelleChiamate : public ::testing::TestWithParam<CasoRiga> {};

TEST_P(RigaDelleChiamate, LettaComeScritta) {
    ImpostazioniPartita imp;
    imp.configurazione = conRigaDelleChiamate(Opzioni{}, GetParam().riga);
    PartitaHeadless partita(imp);
    partita.g.Form_Load();
    EXPECT_EQ(partita.g.s.Chiamate_Sul_Tavolo, GetParam().atteso);
    EXPECT_TRUE(partita.f.menu().checked(Voce::chiamate_tavolo, GetParam().atteso));
    EXPECT_FALSE(partita.f.menu().checked(Voce::chiamate_tavolo, 1 - GetParam().atteso));
}

INSTANTIATE_TEST_SUITE_P(Righe, RigaDelleChiamate,
                         ::testing::Values(CasoRiga{"Si", " 1 ", 1}, CasoRiga{"No", " 0 ", 0},
                                           CasoRiga{"Mancante", "", 0},
                                           CasoRiga{"FuoriScelta", " 2 ", 0},
                                           CasoRiga{"Illeggibile", "si", 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tressette::prova
