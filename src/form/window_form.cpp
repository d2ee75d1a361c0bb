// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/window_form.h"

#include "form/texts.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace tressette {

namespace {

// The window's layout is given on a client area of 14400 x 10800 twips; the table's 800 x 600 units
// therefore make 18 twips a unit in both directions, and a card (1152 x 1836 twips) is 64 x 102.
constexpr double kTwipPerUnita = 18;
// A declaration box shows one declaration a row: its lines are 34 characters.
constexpr int kColonneAccuso = 34;
// The bar over a card pointed at, and the line of hints between the table and the hand, in
// table units.
constexpr double kSpessoreEvidenza = 4;
constexpr double kAvvisoLeft = 110;
constexpr double kAvvisoTop = 432;
constexpr double kAvvisoWidth = 410;
constexpr double kAvvisoHeight = 28;
// The deal review's buttons.
constexpr double kBottoniLeft = 290;
constexpr double kBottoniTop = 134;
constexpr double kBottoneWidth = 68;
constexpr double kBottoneHeight = 16;
constexpr double kBottoniSpazio = 8;
constexpr double u(double twip) {
    return twip / kTwipPerUnita;
}

using namespace posizioni;

const char* nomeControllo(Ctl c) {
    switch (c) {
        case Ctl::carta:
            return "carta";
        case Ctl::dorsov:
            return "dorsov";
        case Ctl::dorsoo:
            return "dorsoo";
        case Ctl::testo:
            return "testo";
        case Ctl::List1:
            return "List1";
        case Ctl::Text2:
            return "Text2";
        case Ctl::Text4:
            return "Text4";
        case Ctl::TxtPlayer:
            return "TxtPlayer";
        case Ctl::CMDNames:
            return "CMDNames";
        case Ctl::TxtAccuso:
            return "TxtAccuso";
        case Ctl::txtOrologio:
            return "txtOrologio";
        case Ctl::Line1:
            return "Line1";
        case Ctl::Line2:
            return "Line2";
        case Ctl::Evidenza:
            return "Evidenza";
        case Ctl::Avviso:
            return "Avviso";
        case Ctl::Indietro:
            return "Indietro";
        case Ctl::Avanti:
            return "Avanti";
        case Ctl::Chiudi:
            return "Chiudi";
        case Ctl::TxtStatistiche:
            return "TxtStatistiche";
        case Ctl::CMDAzzera:
            return "CMDAzzera";
    }
    return "?";
}

// The pictures, registered in the order of their numbers (immagineCarta, kDorsoVerticale...).
void registroFigure(Finestra& f) {
    for (int c = 1; c <= kCarte; ++c) {
        char risorsa[32];
        std::snprintf(risorsa, sizeof risorsa, "cards/c%02d.svg", c);
        f.registraFigura({risorsa, "carta:" + std::to_string(c)});
    }
    f.registraFigura({"cards/back_upright.svg", "dorsov"});
    f.registraFigura({"cards/back_sideways.svg", "dorsoo"});
    f.registraFigura({"cards/title.svg", "titolo"});
    f.icona = "cards/icon.svg";
}

}  // namespace

namespace {

// The items of the call list, by call number.
std::vector<std::string> vociChiamate(Lingua lingua) {
    return {tressette::testo(lingua, Testo::ChiamataNessuna),
            tressette::testo(lingua, Testo::ChiamataVolo),
            tressette::testo(lingua, Testo::ChiamataBusso),
            tressette::testo(lingua, Testo::ChiamataStriscio)};
}

// Every menu item with a fixed caption, and its text.
struct VoceTradotta {
    Voce voce;
    int indice;
    Testo testo;
};
constexpr VoceTradotta kVociTradotte[] = {
    {Voce::menu_game, 0, Testo::MenuPartita},
    {Voce::menu_replay, 0, Testo::RipetiUltimaMano},
    {Voce::menu_NewGame, 0, Testo::NuovaPartita},
    {Voce::continue_, 0, Testo::Continua},
    {Voce::menu_rules, 0, Testo::MenuRegole},
    {Voce::menu_opzioni, 0, Testo::MenuOpzioni},
    {Voce::game_rate, 0, Testo::MenuVelocita},
    {Voce::velocita_gioco, 1, Testo::VelocitaBassa},
    {Voce::velocita_gioco, 2, Testo::VelocitaMedia},
    {Voce::velocita_gioco, 3, Testo::VelocitaAlta},
    {Voce::personalize_players, 0, Testo::MenuNomi},
    {Voce::menu_call, 0, Testo::MenuChiamate},
    {Voce::menu_call_yes, 1, Testo::Si},
    {Voce::menu_call_yes, 2, Testo::No},
    {Voce::menu_score, 0, Testo::MenuPunteggio},
    {Voce::menu_punti, 0, Testo::A21},
    {Voce::menu_punti, 1, Testo::A31},
    {Voce::menu_livello, 0, Testo::MenuLivello},
    {Voce::livello, 0, Testo::LivelloNormale},
    {Voce::livello, 1, Testo::LivelloEsperto},
    {Voce::livello, 2, Testo::LivelloCampione},
    {Voce::menu_lingua, 0, Testo::MenuLingua},
    {Voce::lingua, 0, Testo::LinguaItaliano},
    {Voce::lingua, 1, Testo::LinguaEnglish},
    {Voce::menu_sounds, 0, Testo::MenuSuoni},
    {Voce::fruscio, 0, Testo::FruscioCarte},
    {Voce::menu_card_rustle, 0, Testo::No},
    {Voce::menu_card_rustle, 1, Testo::Si},
    {Voce::menu_music, 0, Testo::MenuMusica},
    {Voce::nomusic, 0, Testo::NessunaMusica},
    {Voce::all, 0, Testo::ModoSequenziale},
    {Voce::menu_about, 0, Testo::MenuInfo},
    {Voce::Help, 0, Testo::MenuHelp},
    {Voce::menu_aiuti, 0, Testo::MenuAiuti},
    {Voce::ultima_presa, 0, Testo::VoceUltimaPresa},
    {Voce::suggerimento, 0, Testo::VoceSuggerimento},
    {Voce::rivedi, 0, Testo::VoceRivedi},
    {Voce::menu_guida, 0, Testo::MenuGuida},
    {Voce::guida, 1, Testo::Si},
    {Voce::guida, 0, Testo::No},
    {Voce::menu_quit, 0, Testo::MenuEsci},
    {Voce::menu_statistiche, 0, Testo::MenuStatistiche},
    {Voce::menu_chiamate_tavolo, 0, Testo::MenuChiamateSulTavolo},
    {Voce::chiamate_tavolo, 1, Testo::Si},
    {Voce::chiamate_tavolo, 0, Testo::No},
};

}  // namespace

const char* MenuDelGioco::nome(Voce v) {
    switch (v) {
        case Voce::menu_game:
            return "menu_game";
        case Voce::menu_replay:
            return "menu_replay";
        case Voce::menu_NewGame:
            return "menu_NewGame";
        case Voce::continue_:
            return "continue";
        case Voce::menu_rules:
            return "menu_rules";
        case Voce::menu_opzioni:
            return "menu_opzioni";
        case Voce::game_rate:
            return "game_rate";
        case Voce::velocita_gioco:
            return "velocità_gioco";
        case Voce::personalize_players:
            return "personalize_players";
        case Voce::menu_call:
            return "menu_call";
        case Voce::menu_call_yes:
            return "menu_call_yes";
        case Voce::menu_score:
            return "menu_score";
        case Voce::menu_punti:
            return "menu_punti";
        case Voce::menu_livello:
            return "menu_livello";
        case Voce::livello:
            return "livello";
        case Voce::menu_lingua:
            return "menu_lingua";
        case Voce::lingua:
            return "lingua";
        case Voce::menu_sounds:
            return "menu_sounds";
        case Voce::fruscio:
            return "fruscio";
        case Voce::menu_card_rustle:
            return "menu_card_rustle";
        case Voce::menu_music:
            return "menu_music";
        case Voce::nomusic:
            return "nomusic";
        case Voce::all:
            return "all";
        case Voce::canzoni:
            return "canzoni";
        case Voce::menu_about:
            return "menu_about";
        case Voce::Help:
            return "Help";
        case Voce::menu_aiuti:
            return "menu_aiuti";
        case Voce::ultima_presa:
            return "ultima_presa";
        case Voce::suggerimento:
            return "suggerimento";
        case Voce::rivedi:
            return "rivedi";
        case Voce::menu_guida:
            return "menu_guida";
        case Voce::guida:
            return "guida";
        case Voce::menu_quit:
            return "menu_quit";
        case Voce::menu_statistiche:
            return "menu_statistiche";
        case Voce::menu_chiamate_tavolo:
            return "menu_chiamate_tavolo";
        case Voce::chiamate_tavolo:
            return "chiamate_tavolo";
    }
    return "?";
}

int MenuDelGioco::aggiungi(Voce voce, int indice, std::string caption, int genitore) {
    return m_.aggiungi(id(voce), indice, std::move(caption), genitore, nome(voce));
}

Rif FinestraDelGioco::rif(int posizione) {
    if (posizione >= kPrimaCarta && posizione <= kPrimaCarta + kCarte)
        return carta(posizione - kPrimaCarta);
    if (posizione > kPrimoTxtPlayer && posizione <= kPrimoTxtPlayer + 4)
        return {Ctl::TxtPlayer, posizione - kPrimoTxtPlayer};
    if (posizione > kPrimoTxtAccuso && posizione <= kPrimoTxtAccuso + 4)
        return {Ctl::TxtAccuso, posizione - kPrimoTxtAccuso};
    switch (posizione) {
        case kDorsov:
            return {Ctl::dorsov};
        case kDorsoo:
            return {Ctl::dorsoo};
        case kTesto:
            return {Ctl::testo};
        case kList1:
            return {Ctl::List1};
        case kText2:
            return {Ctl::Text2};
        case kText4:
            return {Ctl::Text4};
        case kCMDNames:
            return {Ctl::CMDNames};
        case kOrologio:
            return {Ctl::txtOrologio};
        case kLine1:
            return {Ctl::Line1};
        case kLine2:
            return {Ctl::Line2};
        case kEvidenza:
            return {Ctl::Evidenza};
        case kAvviso:
            return {Ctl::Avviso};
        case kIndietro:
            return {Ctl::Indietro};
        case kAvanti:
            return {Ctl::Avanti};
        case kChiudi:
            return {Ctl::Chiudi};
        case kStatistiche:
            return {Ctl::TxtStatistiche};
        case kAzzera:
            return {Ctl::CMDAzzera};
    }
    throw std::out_of_range("posizione di controllo sconosciuta");
}

FinestraDelGioco::FinestraDelGioco(const MisureTesto& misure, Lingua lingua)
    : f_(misure), menu_(f_.menu()) {
    f_.caption = tressette::testo(lingua, Testo::TitoloFinestra);
    registroFigure(f_);
    std::vector<Controllo> controlli(kAzzera + 1);
    auto progetto = [&](Rif r, TipoControllo tipo, double l, double t, double w,
                        double h) -> Controllo& {
        Controllo& c = controlli[slot(r)];
        c.nome = nomeControllo(r.ctl);
        c.indice = r.indice;
        c.tipo = tipo;
        c.left = u(l), c.top = u(t), c.width = u(w), c.height = u(h);
        return c;
    };
    using T = TipoControllo;

    Controllo& orologio = progetto({Ctl::txtOrologio}, T::Testo, 13080, 120, 1092, 288);
    orologio.sfondo = {192, 192, 192};
    orologio.bordo = false;
    orologio.centrato = true;
    orologio.punti = 9.6;
    orologio.visibile = true;
    orologio.solaLettura = true;

    Controllo& line1 = progetto({Ctl::Line1}, T::Linea, 13080, 480, 14172 - 13080, 0);
    line1.sfondo = {255, 255, 128};
    line1.spessore = u(60);
    line1.visibile = true;
    Controllo& line2 = progetto({Ctl::Line2}, T::Linea, 12960, 600, 14292 - 12960, 0);
    line2.sfondo = {128, 64, 0};
    line2.spessore = u(60);
    line2.visibile = true;

    Controllo& evidenza = progetto({Ctl::Evidenza}, T::Linea, 0, 0, 0, 0);
    evidenza.sfondo = {255, 224, 0};
    evidenza.spessore = kSpessoreEvidenza;

    Controllo& avviso = progetto({Ctl::Avviso}, T::Testo, 0, 0, 0, 0);
    avviso.left = kAvvisoLeft, avviso.top = kAvvisoTop;
    avviso.width = kAvvisoWidth, avviso.height = kAvvisoHeight;
    avviso.sfondo = {255, 255, 200};
    avviso.multilinea = true;
    avviso.solaLettura = true;
    avviso.centrato = true;

    // The deal review's buttons, side by side at the top of the table.
    const Testo didascalie[] = {Testo::BottoneIndietro, Testo::BottoneAvanti, Testo::BottoneChiudi};
    const Ctl bottoni[] = {Ctl::Indietro, Ctl::Avanti, Ctl::Chiudi};
    for (int i = 0; i < 3; ++i) {
        Controllo& b = progetto({bottoni[i]}, T::Bottone, 0, 0, 0, 0);
        b.left = kBottoniLeft + i * (kBottoneWidth + kBottoniSpazio), b.top = kBottoniTop;
        b.width = kBottoneWidth, b.height = kBottoneHeight;
        b.testo = tressette::testo(lingua, didascalie[i]);
        b.sfondo = {224, 224, 224};
    }

    constexpr double kAccusoPos[5][2] = {
        {0, 0}, {1320, 1680}, {840, 1320}, {720, 1080}, {240, 840}};
    for (int s = 1; s <= 4; ++s) {
        Controllo& a =
            progetto({Ctl::TxtAccuso, s}, T::Testo, kAccusoPos[s][0], kAccusoPos[s][1], 1692, 612);
        a.sfondo = kVerdeChiaro;
        a.bordo = false;
        a.multilinea = true;
        a.solaLettura = true;
        a.colonne = kColonneAccuso;
    }

    progetto(carta(0), T::Immagine, 6960, 5520, 1152, 1836).bordo = false;
    for (int c = 1; c <= 40; ++c) {
        Controllo& k = progetto(carta(c), T::Immagine, 8160, 5520, 1152, 1836);
        k.immagine = immagineCarta(c);
        k.bordo = false;
        k.reazione = Reazione::PremiERilascia;
    }
    Controllo& mazzo = progetto({Ctl::dorsov}, T::Immagine, 5640, 5520, 1152, 1848);
    mazzo.immagine = kDorsoVerticale;
    mazzo.reazione = Reazione::Click;
    progetto({Ctl::dorsoo}, T::Immagine, 7320, 7440, 1848, 1152).immagine = kDorsoOrizzontale;
    Controllo& testo = progetto({Ctl::testo}, T::Immagine, 0, 5760, 5208, 2232);
    testo.immagine = kImmagineTitolo;
    testo.visibile = true;

    Controllo& lista = progetto({Ctl::List1}, T::Lista, 7200, 0, 720, 816);
    lista.voci = vociChiamate(lingua);
    lista.visibile = true;

    Controllo& regole = progetto({Ctl::Text2}, T::Testo, 5040, 720, 6720, 4800);
    regole.multilinea = true;
    regole.barraVerticale = true;
    regole.solaLettura = true;

    Controllo& info = progetto({Ctl::Text4}, T::Testo, 2640, 0, 2895, 1572);
    info.bordo = false;
    info.multilinea = true;
    info.centrato = true;
    info.solaLettura = true;

    Controllo& nome = progetto({Ctl::TxtPlayer, 1}, T::Testo, 3240, 1920, 1152, 288);
    nome.maxCaratteri = 7;
    for (int i = 2; i <= 4; ++i) {
        Controllo& copia = controlli[slot({Ctl::TxtPlayer, i})];
        copia.nome = nomeControllo(Ctl::TxtPlayer);
        copia.indice = i;
    }

    Controllo& ok = progetto({Ctl::CMDNames}, T::Bottone, 3240, 1680, 1152, 252);
    ok.testo = tressette::testo(lingua, Testo::BottoneOK);
    ok.sfondo = {255, 0, 0};

    // The record's panel, where the rules panel shows, with its button at the bottom.
    Controllo& statistiche = progetto({Ctl::TxtStatistiche}, T::Testo, 4320, 720, 7920, 5400);
    statistiche.multilinea = true;
    statistiche.barraVerticale = true;
    statistiche.solaLettura = true;
    Controllo& azzera = progetto({Ctl::CMDAzzera}, T::Bottone, 10800, 6180, 1320, 300);
    azzera.testo = tressette::testo(lingua, Testo::AzzeraStatistiche);

    for (int i = 0; i < static_cast<int>(controlli.size()); ++i) {
        const Rif r = rif(i);
        const bool copiaDaCreare = r.ctl == Ctl::TxtPlayer && r.indice > 1;
        f_.registra(std::move(controlli[i]), !copiaDaCreare);
    }

    // Stacking order: the form's own order, lines and pictures behind the boxes.
    std::vector<int> ordine;
    for (int i : {kLine1, kLine2}) ordine.push_back(i);
    for (int i = kPrimaCarta; i <= kTesto; ++i) ordine.push_back(i);
    for (int i = kList1; i <= kOrologio; ++i) ordine.push_back(i);
    for (int i : {kEvidenza, kAvviso, kIndietro, kAvanti, kChiudi}) ordine.push_back(i);
    for (int i : {kStatistiche, kAzzera}) ordine.push_back(i);
    f_.ordineIniziale(std::move(ordine));

    // The menu bar. Several captions end in spaces that widen the bar.
    // The menu bar, its captions in the language given.
    MenuDelGioco& m = menu_;
    const auto t = [&](Testo k) { return tressette::testo(lingua, k); };
    int partita = m.aggiungi(Voce::menu_game, 0, t(Testo::MenuPartita));
    m.aggiungi(Voce::menu_replay, 0, t(Testo::RipetiUltimaMano), partita);
    m.aggiungi(Voce::menu_NewGame, 0, t(Testo::NuovaPartita), partita);
    m.aggiungi(Voce::continue_, 0, t(Testo::Continua), partita);
    m.aggiungi(Voce::menu_rules, 0, t(Testo::MenuRegole));
    m.aggiungi(Voce::menu_statistiche, 0, t(Testo::MenuStatistiche));
    int opzioni = m.aggiungi(Voce::menu_opzioni, 0, t(Testo::MenuOpzioni));
    int velocita = m.aggiungi(Voce::game_rate, 0, t(Testo::MenuVelocita), opzioni);
    m.aggiungi(Voce::velocita_gioco, 1, t(Testo::VelocitaBassa), velocita);
    m.aggiungi(Voce::velocita_gioco, 2, t(Testo::VelocitaMedia), velocita);
    m.aggiungi(Voce::velocita_gioco, 3, t(Testo::VelocitaAlta), velocita);
    m.aggiungi(Voce::personalize_players, 0, t(Testo::MenuNomi), opzioni);
    int chiamate = m.aggiungi(Voce::menu_call, 0, t(Testo::MenuChiamate), opzioni);
    m.aggiungi(Voce::menu_call_yes, 1, t(Testo::Si), chiamate);
    m.aggiungi(Voce::menu_call_yes, 2, t(Testo::No), chiamate);
    int punteggio = m.aggiungi(Voce::menu_score, 0, t(Testo::MenuPunteggio), opzioni);
    m.aggiungi(Voce::menu_punti, 0, t(Testo::A21), punteggio);
    m.aggiungi(Voce::menu_punti, 1, t(Testo::A31), punteggio);
    int livello = m.aggiungi(Voce::menu_livello, 0, t(Testo::MenuLivello), opzioni);
    m.aggiungi(Voce::livello, 0, t(Testo::LivelloNormale), livello);
    m.aggiungi(Voce::livello, 1, t(Testo::LivelloEsperto), livello);
    m.aggiungi(Voce::livello, 2, t(Testo::LivelloCampione), livello);
    int lingue = m.aggiungi(Voce::menu_lingua, 0, t(Testo::MenuLingua), opzioni);
    m.aggiungi(Voce::lingua, 0, t(Testo::LinguaItaliano), lingue);
    m.aggiungi(Voce::lingua, 1, t(Testo::LinguaEnglish), lingue);
    int suoni = m.aggiungi(Voce::menu_sounds, 0, t(Testo::MenuSuoni));
    int fruscio = m.aggiungi(Voce::fruscio, 0, t(Testo::FruscioCarte), suoni);
    m.aggiungi(Voce::menu_card_rustle, 0, t(Testo::No), fruscio);
    m.aggiungi(Voce::menu_card_rustle, 1, t(Testo::Si), fruscio);
    int musica = m.aggiungi(Voce::menu_music, 0, t(Testo::MenuMusica));
    m.aggiungi(Voce::nomusic, 0, t(Testo::NessunaMusica), musica);
    m.aggiungi(Voce::all, 0, t(Testo::ModoSequenziale), musica);
    m.aggiungi(Voce::canzoni, 1, "", musica);
    m.aggiungi(Voce::menu_about, 0, t(Testo::MenuInfo));
    m.aggiungi(Voce::Help, 0, t(Testo::MenuHelp));
    int aiuti = m.aggiungi(Voce::menu_aiuti, 0, t(Testo::MenuAiuti));
    m.aggiungi(Voce::ultima_presa, 0, t(Testo::VoceUltimaPresa), aiuti);
    m.aggiungi(Voce::suggerimento, 0, t(Testo::VoceSuggerimento), aiuti);
    m.aggiungi(Voce::rivedi, 0, t(Testo::VoceRivedi), aiuti);
    int guida = m.aggiungi(Voce::menu_guida, 0, t(Testo::MenuGuida), aiuti);
    m.aggiungi(Voce::guida, 1, t(Testo::Si), guida);
    m.aggiungi(Voce::guida, 0, t(Testo::No), guida);
    int chiamateSulTavolo =
        m.aggiungi(Voce::menu_chiamate_tavolo, 0, t(Testo::MenuChiamateSulTavolo), aiuti);
    m.aggiungi(Voce::chiamate_tavolo, 1, t(Testo::Si), chiamateSulTavolo);
    m.aggiungi(Voce::chiamate_tavolo, 0, t(Testo::No), chiamateSulTavolo);
    m.aggiungi(Voce::menu_quit, 0, t(Testo::MenuEsci));
}

void FinestraDelGioco::lingua(Lingua lingua) {
    const auto t = [&](Testo k) { return tressette::testo(lingua, k); };
    f_.caption = t(Testo::TitoloFinestra);
    voci({Ctl::List1}, vociChiamate(lingua));
    testo({Ctl::CMDNames}, t(Testo::BottoneOK));
    testo({Ctl::Indietro}, t(Testo::BottoneIndietro));
    testo({Ctl::Avanti}, t(Testo::BottoneAvanti));
    testo({Ctl::Chiudi}, t(Testo::BottoneChiudi));
    testo({Ctl::CMDAzzera}, t(Testo::AzzeraStatistiche));
    for (const VoceTradotta& v : kVociTradotte) {
        if (menu_.esiste(v.voce, v.indice)) menu_.caption(v.voce, v.indice, t(v.testo));
    }
}

void FinestraDelGioco::creaCopia(Rif r) {
    const Controllo& modello = f_.c(slot({r.ctl, 1}));
    Controllo& copia = f_.modificabile(slot(r));
    copia = modello;
    copia.indice = r.indice;
    copia.visibile = false;
    f_.crea(slot(r));
}

}  // namespace tressette
