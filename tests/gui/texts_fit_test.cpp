// SPDX-License-Identifier: GPL-3.0-or-later
// In each language every text the table shows fits its place, measured with the table's own font:
// a box's or the button's text its width, a list's items the list, a panel's wrapped lines its
// height (unless it scrolls), and the texts written on the table stay on it without running into
// one another. The measures are in table units, the same at every size of the window, so one
// check covers the smallest table too.
#include <gtest/gtest.h>

#include <sstream>

#include <set>
#include "platform/qt/text_measures.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

// Lines of a text wrapped at a width, as a box wraps it: at spaces, a word longer than the
// width on a line of its own.
int righeACapo(const MisureTesto& m, const std::string& testo, double punti, double larghezza) {
    int righe = 0;
    std::istringstream in(testo);
    std::string paragrafo;
    while (std::getline(in, paragrafo, '\n')) {
        if (!paragrafo.empty() && paragrafo.back() == '\r') paragrafo.pop_back();
        ++righe;
        std::string riga;
        std::istringstream parole(paragrafo);
        for (std::string parola; parole >> parola;) {
            const std::string prova = riga.empty() ? parola : riga + ' ' + parola;
            if (!riga.empty() && m.larghezza(prova, punti) > larghezza) {
                ++righe;
                riga = parola;
            } else {
                riga = prova;
            }
        }
    }
    return righe;
}

// What does not fit on the table as it stands, one line each.
std::vector<std::string> fuoriPosto(const FinestraDelGioco& f, const MisureTesto& m) {
    std::vector<std::string> out;
    auto segnala = [&](const std::string& dove, const std::string& testo) {
        out.push_back(dove + ": \"" + testo + "\"");
    };
    for (const Controllo& c : f.finestra().controlli()) {
        if (!c.visibile || c.left >= kLarghezzaTavolo || c.top >= kAltezzaTavolo) continue;
        const std::string dove = c.nome + "(" + std::to_string(c.indice) + ")";
        if (c.tipo == TipoControllo::Lista) {
            for (const std::string& v : c.voci)
                if (m.larghezza(v, c.punti) > c.width) segnala(dove, v);
        } else if (c.tipo == TipoControllo::Bottone ||
                   (c.tipo == TipoControllo::Testo && !c.multilinea)) {
            if (m.larghezza(c.testo, c.punti) > c.width) segnala(dove, c.testo);
        } else if (c.tipo == TipoControllo::Testo && !c.barraVerticale) {
            if (righeACapo(m, c.testo, c.punti, c.width) * m.altezzaRiga(c.punti) > c.height)
                segnala(dove, c.testo.substr(0, 40));
        }
    }
    std::vector<const Disegno*> scritti;
    for (const Disegno& d : f.superficie().elenco())
        if (d.tipo == Disegno::Tipo::Testo && !d.testo.empty()) scritti.push_back(&d);
    for (size_t i = 0; i < scritti.size(); ++i) {
        const Disegno& a = *scritti[i];
        if (a.x1 < 0 || a.y1 < 0 || a.x2 > kLarghezzaTavolo || a.y2 > kAltezzaTavolo)
            segnala("fuori dal tavolo", a.testo);
        // A text written under a one-line box in view (the clock) is hidden by it.
        for (const Controllo& c : f.finestra().controlli()) {
            if (!c.visibile || c.tipo != TipoControllo::Testo || c.multilinea) continue;
            if (a.x1 < c.left + c.width && c.left < a.x2 && a.y1 < c.top + c.height && c.top < a.y2)
                segnala("sotto " + c.nome + "(" + std::to_string(c.indice) + ")", a.testo);
        }
        for (size_t j = i + 1; j < scritti.size(); ++j) {
            const Disegno& b = *scritti[j];
            if (a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2)
                segnala("sopra \"" + b.testo + "\"", a.testo);
        }
    }
    return out;
}

class TestiAlLoroPosto : public ::testing::TestWithParam<Lingua> {
  protected:
    ImpostazioniPartita impostazioniIn(Lingua lingua) {
        Opzioni o;
        o.lingua = static_cast<int>(lingua);
        o.guida = 1;  // the guide's lines too
        ImpostazioniPartita imp = impostazioni(o);
        imp.misure = &misure;
        return imp;
    }
    void controlla(const FinestraDelGioco& f, const std::string& momento) {
        for (const std::string& t : fuoriPosto(f, misure))
            if (visti.insert(t).second) ADD_FAILURE() << momento << " - " << t;
    }
    TextMeasures misure;
    std::set<std::string> visti;
};

TEST_P(TestiAlLoroPosto, PannelliEEditorDeiNomi) {
    PartitaHeadless partita(impostazioniIn(GetParam()));
    partita.g.Form_Load();
    auto fai = [&](Voce v) {
        partita.p.scegli(v);
        partita.g.eventi.runPendingEvents();
    };
    fai(Voce::menu_rules);
    controlla(partita.f, "regole");
    fai(Voce::menu_about);
    controlla(partita.f, "informazioni");
    fai(Voce::menu_about);
    fai(Voce::personalize_players);
    controlla(partita.f, "nomi");
}

TEST_P(TestiAlLoroPosto, UnaPartitaIntera) {
    PartitaHeadless partita(impostazioniIn(GetParam()));
    PersonaAutomatica persona(partita.g, partita.p);
    persona.comeIlComputer(true);  // calls and the call list too
    Spia spia;
    spia.distribuita = [&](const Stato&) { controlla(partita.f, "distribuzione"); };
    spia.giocata = [&](const Stato&) { controlla(partita.f, "giocata"); };
    spia.presa = [&](const Stato&) { controlla(partita.f, "presa"); };
    bool finita = false;
    spia.finita = [&](const Stato&) { finita = true; };
    partita.g.osservatore = &spia;
    partita.p.persona([&] {
        controlla(partita.f, "attesa della persona");
        if (finita && PersonaAutomatica::fraLeSmazzate(partita.g.s)) {
            partita.p.chiudiFinestra();
            return true;
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    EXPECT_TRUE(finita);
}

// The review of a deal, every step of it, with four names of seven wide letters (the most the
// name editor takes): each name beside its hand, none under the clock.
TEST_P(TestiAlLoroPosto, LaRevisioneConINomiPiuLarghi) {
    ImpostazioniPartita imp = impostazioniIn(GetParam());
    const std::string nomi = "\r\nTu\r\nBruno\r\nCarla\r\nDario\r\n";
    const size_t dove = imp.configurazione.find(nomi);
    ASSERT_NE(dove, std::string::npos);
    imp.configurazione.replace(dove, nomi.size(),
                               "\r\nWMWMWMW\r\nMWMWMWM\r\nWWWWWWW\r\nMMMMMMM\r\n");
    PartitaHeadless partita(imp);
    PersonaAutomatica persona(partita.g, partita.p);
    int fase = 0, passi = 0;
    partita.p.persona([&] {
        if (fase == 0 && PersonaAutomatica::fraLeSmazzate(partita.g.s)) {
            partita.p.premiTasto('R');
            fase = 1;
            return true;
        }
        if (fase == 1 && partita.f.c(Ctl::Avanti).visibile) {
            controlla(partita.f, "revisione, passo " + std::to_string(passi));
            if (passi < 40) {
                partita.p.premiTasto(tasti::kDestra);
                ++passi;
                return true;
            }
            partita.p.premiTasto(tasti::kEsc);
            fase = 2;
            return true;
        }
        if (fase == 2) {
            partita.p.chiudiFinestra();
            return true;
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    EXPECT_EQ(passi, 40);
}

INSTANTIATE_TEST_SUITE_P(Lingue, TestiAlLoroPosto,
                         ::testing::Values(Lingua::Italiano, Lingua::English),
                         [](const auto& caso) {
                             return caso.param == Lingua::English ? "English" : "Italiano";
                         });

}  // namespace
}  // namespace tressette::prova
