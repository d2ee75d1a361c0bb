// SPDX-License-Identifier: GPL-3.0-or-later
// A manual check of the real window: builds a window model with cards, backs, text boxes, a
// drawn score sheet and the menu, then runs a pump that prints every event it receives and
// answers a few of them, so the window can be clicked (by hand or with xdotool) and looked at.
//
//   qt_demo [--messaggio] [--animazione] [--ridisegna] [--secondi N]
//     --messaggio   opens a message box at once
//     --ridisegna   draws on the surface every second, so that the whole table is repainted
//     --misura      repaints the whole table 50 times once shown and prints the mean time
//     --animazione  moves a card across the table on a 1 ms timer for a few seconds
//     --secondi N   ends by itself after N seconds
// The window model is also written to the file named by TRESSETTE_MODEL_DUMP, if set.
//
// Under Xvfb (no window manager):
//   Xvfb :57 -screen 0 1280x1024x24 &  export DISPLAY=:57
//   TRESSETTE_MODEL_DUMP=/tmp/modello.txt ./qt_demo &
//   xdotool mousemove X Y click 1      (X, Y from the dump's "tavolo" line)
//   import -window root shot.png
//   tools/qt_demo/close_window.py $(xdotool search --name Kelmosa | head -1)
// The last line asks the window to close as a window manager would; the demo then receives
// Chiusura, also while a message box is open.

#include <QApplication>
#include <QString>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>

#include "form/window_form.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/table_widget.h"
#include "platform/qt/text_measures.h"

using namespace tressette;

namespace {

constexpr double kLarg = 64, kAlt = 102;  // a card in table units
constexpr int kTimerOrologio = 1;
constexpr int kTimerAnimazione = 2;

const char* nomeTipo(Evento::Tipo t) {
    using T = Evento::Tipo;
    switch (t) {
        case T::Timer:
            return "Timer";
        case T::MouseGiu:
            return "MouseGiu";
        case T::MouseSu:
            return "MouseSu";
        case T::Click:
            return "Click";
        case T::SceltaLista:
            return "SceltaLista";
        case T::TestoCambiato:
            return "TestoCambiato";
        case T::Menu:
            return "Menu";
        case T::MenuAperto:
            return "MenuAperto";
        case T::MessaggioChiuso:
            return "MessaggioChiuso";
        case T::FineMusica:
            return "FineMusica";
        case T::Chiusura:
            return "Chiusura";
    }
    return "?";
}

void prepara(FinestraDelGioco& f) {
    f.visibile({Ctl::testo}, false);
    f.muovi({Ctl::List1}, kFuoriTavolo, 0);
    // The person's hand: ten cards fanned at the bottom.
    for (int i = 0; i < 10; ++i) {
        const int codice = 1 + i * 4;
        f.muovi(carta(codice), 400 - 2.8 * kLarg + i * kLarg / 2, 600 - kAlt - 25);
        f.visibile(carta(codice), true);
    }
    // Four cards on the table, the last one on top.
    const double posti[4][2] = {{368, 330}, {440, 249}, {368, 168}, {296, 249}};
    const int sulTavolo[4] = {2, 3, 4, 6};
    for (int s = 0; s < 4; ++s) {
        f.muovi(carta(sulTavolo[s]), posti[s][0], posti[s][1]);
        f.visibile(carta(sulTavolo[s]), true);
    }
    f.muovi({Ctl::dorsov}, 400 - kLarg / 2 + 160, 300 - kAlt / 2);
    f.visibile({Ctl::dorsov}, true);

    Superficie& s = f.superficie();
    // The backs of the three computer hands, painted three times over: 90 pictures, with the
    // cards above 105 in all.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 10; ++i) {
            s.dipingi(kDorsoVerticale, 400 - 2.8 * kLarg + i * kLarg / 2, 25, kLarg, kAlt);
            s.dipingi(kDorsoOrizzontale, 800 - kAlt - 5, 300 - 2.6 * kLarg + i * kLarg / 2, kAlt,
                      kLarg);
            s.dipingi(kDorsoOrizzontale, 5, 300 - 2.6 * kLarg + i * kLarg / 2, kAlt, kLarg);
        }
    }
    // Seat labels and a small score sheet.
    s.dimensioneFont(10);
    s.coloreTesto({0, 192, 0});
    s.posizione(400 - kLarg / 2, 600 - 16);
    s.scrivi("Tu", false);
    s.posizione(400 - kLarg / 2, 6);
    s.scrivi("Nord", false);
    s.coloreTesto(kBianco);
    const std::string est = "Est";
    for (size_t i = 0; i < est.size(); ++i) {
        s.posizione(800 - kAlt - 25, (10 + 5) * static_cast<double>(i + 1) + 300 - 50);
        s.scrivi(est.substr(i, 1), false);
    }
    s.rettangoloPieno(560, 430, 760, 520, {255, 255, 192});
    s.rettangolo(560, 430, 760, 520, kNero);
    s.linea(660, 430, 660, 520, kNero);
    s.linea(560, 450, 760, 450, kNero);
    s.coloreTesto({0, 0, 128});
    s.posizione(575, 433);
    s.scrivi("SQUADRA A", false);
    s.posizione(672, 433);
    s.scrivi("SQUADRA B", false);
    s.posizione(600, 460);
    s.scrivi("11", true);
    s.posizioneX(700);
    s.scrivi("7", true);
    s.linea(20, 420, 200, 420, {255, 0, 0});

    f.testo({Ctl::txtOrologio}, "--:--:--");
    f.larghezza({Ctl::TxtAccuso, 1}, 2 * kLarg);
    // Three declarations as the game writes them: lines of 34 characters, one row each.
    f.muovi({Ctl::TxtAccuso, 1}, 260, 340, 2 * kLarg, 40);
    auto riga = [](std::string r) {
        r.resize(34, ' ');
        return r;
    };
    f.testo({Ctl::TxtAccuso, 1}, riga("Buongioco di assi (-Bastoni)") +
                                     riga("Napoletana a Denari") + riga("Quattro due"));
    f.visibile({Ctl::TxtAccuso, 1}, true);
    f.muovi({Ctl::Text4}, 150, 200);
    f.testo({Ctl::Text4},
            "Tressette\n\nUna partita a carte\nper quattro giocatori\n(clic per chiudere)");
    f.visibile({Ctl::Text4}, true);
    f.muovi({Ctl::List1}, 520, 300);
    f.visibile({Ctl::List1}, true);
    f.muovi({Ctl::TxtPlayer, 1}, 40, 60);
    f.visibile({Ctl::TxtPlayer, 1}, true);
    f.testo({Ctl::TxtPlayer, 1}, "Anna");
    f.muovi({Ctl::CMDNames}, 40, 80);
    f.visibile({Ctl::CMDNames}, true);

    MenuDelGioco& m = f.menu();
    m.checked(Voce::velocita_gioco, 2, true);
    m.checked(Voce::menu_call_yes, 1, true);
    m.checked(Voce::menu_punti, 0, true);
    m.checked(Voce::menu_card_rustle, 1, true);
    m.checked(Voce::nomusic, 0, true);
    m.caption(Voce::canzoni, 1, "Primo brano");
    const int musica = m.posizione(Voce::menu_music);
    m.aggiungi(Voce::canzoni, 2, "Secondo brano", musica);
    m.enabled(Voce::continue_, 0, false);
}

std::string regole() {
    std::string t;
    for (int i = 1; i <= 40; ++i)
        t += "Regola " + std::to_string(i) + ": il tre batte il due, il due batte l'asso.\n";
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tressette"));
    bool messaggio = false, animazione = false, ridisegna = false, misura = false;
    double secondi = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--messaggio")) messaggio = true;
        if (!std::strcmp(argv[i], "--animazione")) animazione = true;
        if (!std::strcmp(argv[i], "--ridisegna")) ridisegna = true;
        if (!std::strcmp(argv[i], "--misura")) misura = true;
        if (!std::strcmp(argv[i], "--secondi") && i + 1 < argc) secondi = std::atof(argv[++i]);
    }

    TextMeasures misure;
    FinestraDelGioco f(misure);
    PiattaformaQt p(f.finestra());
    prepara(f);
    p.mostraFinestra();
    p.timer(kTimerOrologio, 1000, true);
    if (messaggio) p.apriMessaggio("Ripetere, prego\nseconda riga", "Tressette", 1);
    if (animazione) p.timer(kTimerAnimazione, 1, true);
    const double inizio = p.adessoMs();
    double xAnimata = 0;
    std::cout << "pid " << QCoreApplication::applicationPid() << std::endl;
    if (misura) {
        // Let the window appear and the pictures reach the cache, then time whole repaints.
        p.attendi(p.adessoMs() + 1500);
        constexpr int kVolte = 50;
        double totale = 0;
        for (int i = 0; i < kVolte; ++i) {
            p.tavolo().repaint();
            totale += p.tavolo().ultimoDisegnoMs();
        }
        std::cout << "ridisegno intero " << totale / kVolte << " ms (media di " << kVolte << ", "
                  << p.tavolo().width() << "x" << p.tavolo().height() << ")" << std::endl;
    }

    for (;;) {
        Evento e;
        while (p.prossimoEvento(e)) {
            if (e.tipo != Evento::Tipo::Timer || e.timer == kTimerOrologio)
                std::cout << "evento " << nomeTipo(e.tipo) << " indice " << e.indice << " bottone "
                          << e.bottone << " testo \"" << e.testo << "\"" << std::endl;
            switch (e.tipo) {
                case Evento::Tipo::Chiusura:
                    std::cout << "fine" << std::endl;
                    return 0;
                case Evento::Tipo::Timer:
                    if (e.timer == kTimerOrologio) {
                        const long ms = p.msDallaMezzanotte();
                        char buf[48];
                        std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", ms / 3600000,
                                      ms / 60000 % 60, ms / 1000 % 60);
                        f.testo({Ctl::txtOrologio}, buf);
                        if (ridisegna) f.superficie().linea(20, 425, 200, 425, {255, 0, 0});
                        std::cout << "disegni " << p.tavolo().disegni() << " ultimo "
                                  << p.tavolo().ultimoDisegnoMs() << " ms" << std::endl;
                    } else if (e.timer == kTimerAnimazione) {
                        xAnimata += 0.3;
                        f.muovi(carta(40), 100 + std::fmod(xAnimata, 500), 470);
                        f.visibile(carta(40), true);
                        if (p.adessoMs() - inizio > 4000) p.timer(kTimerAnimazione, 1, false);
                    }
                    break;
                case Evento::Tipo::MouseGiu:
                    if (e.controllo >= 0) f.inPrimoPiano(FinestraDelGioco::rif(e.controllo));
                    break;
                case Evento::Tipo::Click: {
                    const Rif r = FinestraDelGioco::rif(e.controllo);
                    if (r.ctl == Ctl::Text4) f.visibile({Ctl::Text4}, false);
                    if (r.ctl == Ctl::dorsov) {
                        f.muovi({Ctl::Text2}, 100, 40);
                        f.testo({Ctl::Text2}, regole());
                        f.visibile({Ctl::Text2}, !f.c(Ctl::Text2).visibile);
                    }
                    break;
                }
                case Evento::Tipo::TestoCambiato:
                    f.testo(FinestraDelGioco::rif(e.controllo), e.testo);
                    break;
                case Evento::Tipo::Menu:
                    if (MenuDelGioco::daId(e.voce) == Voce::menu_quit) return 0;
                    if (MenuDelGioco::daId(e.voce) == Voce::menu_about)
                        p.apriMessaggio("Tressette\nversione di prova", "", 2);
                    if (MenuDelGioco::daId(e.voce) == Voce::velocita_gioco) {
                        for (int i = 1; i <= 3; ++i)
                            f.menu().checked(Voce::velocita_gioco, i, i == e.indice);
                    }
                    break;
                default:
                    break;
            }
        }
        if (secondi > 0 && p.adessoMs() - inizio > secondi * 1000) return 0;
        p.attendi(secondi > 0 ? std::optional<double>(inizio + secondi * 1000) : std::nullopt);
    }
}
