// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/model_text.h"

#include <cstdio>
#include <string_view>

namespace tressette {

namespace {

// Turns a window model into lines of text, one record per line. scriviModello walks the Finestra
// in a fixed order (caption, controls, stacking order, menu, drawings) and passes each value to a
// RigheModello, whose field methods return the object so that calls chain. separa puts one space
// between fields, guided by inizio_, which fineRiga sets again for the next line. The nome
// overloads give the words for enum values, with "?" for a value outside the enum, and
// testoModello runs the whole into one string.
const char* nome(Ctl c) {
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
    }
    return "?";
}

const char* nome(TipoControllo t) {
    switch (t) {
        case TipoControllo::Immagine:
            return "Immagine";
        case TipoControllo::Testo:
            return "Testo";
        case TipoControllo::Lista:
            return "Lista";
        case TipoControllo::Bottone:
            return "Bottone";
        case TipoControllo::Linea:
            return "Linea";
    }
    return "?";
}

const char* nome(Voce v) {
    switch (v) {
        case Voce::menu_game:
            return "menu_game";
        case Voce::menu_replay:
            return "menu_replay";
        case Voce::menu_NewGame:
            return "menu_NewGame";
        case Voce::continue_:
            // The enumerator carries an underscore because continue is a C++ keyword; the text
            // leaves it out.
            return "continue";
        case Voce::menu_rules:
            return "menu_rules";
        case Voce::menu_opzioni:
            return "menu_opzioni";
        case Voce::game_rate:
            return "game_rate";
        case Voce::velocità_gioco:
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
        case Voce::menu_quit:
            return "menu_quit";
    }
    return "?";
}

}  // namespace

// Writes s as it is, so a space inside it would read as two fields. Free text belongs in stringa.
RigheModello& RigheModello::parola(std::string_view s) {
    separa();
    out_ += s;
    return *this;
}

// Rounds to four decimals before trimming, so 12.34567 comes out as 12.3457.
RigheModello& RigheModello::numero(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    // Trailing zeros say nothing: 12.5000 is 12.5, 3.0000 is 3.
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point has stopped the loop above, which is why 100.0000 becomes 100. and then 100, not
    // 1.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 prints as -0.0000 and is trimmed to -0. Writing 0 keeps
    // rounding noise from making two equal pictures of the window differ.
    if (s == "-0") s = "0";
    return parola(s);
}

RigheModello& RigheModello::colore(Colore c) {
    // Room for the #, six hex digits and the closing zero, which holds while each component is at
    // most 255. The values 255, 128, 0 give #ff8000.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return parola(buf);
}

// The quotes are written even around an empty text, so the field keeps its place on the line.
// Escaping line breaks keeps a record on one line, and escaping quotes and backslashes keeps the
// end of the text recognizable.
RigheModello& RigheModello::stringa(std::string_view s) {
    separa();
    out_ += '"';
    for (char ch : s) {
        switch (ch) {
            case '\\':
                out_ += "\\\\";
                break;
            case '"':
                out_ += "\\\"";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                out_ += ch;
        }
    }
    out_ += '"';
    return *this;
}

// An absent picture is written as a dash, so that the field is there in every case. A card carries
// its number in the same word, as in carta:12.
RigheModello& RigheModello::immagine(const Immagine& img) {
    switch (img.figura) {
        case Figura::Nessuna:
            return parola("-");
        case Figura::Carta:
            return parola("carta:" + std::to_string(img.carta));
        case Figura::DorsoVerticale:
            return parola("dorsov");
        case Figura::DorsoOrizzontale:
            return parola("dorsoo");
        case Figura::Titolo:
            return parola("titolo");
    }
    return parola("?");
}

void RigheModello::fineRiga() {
    out_ += '\n';
    inizio_ = true;
}

// To be called once before each field is appended. numero, colore and immagine get it through
// parola, so calling it there as well would double the space.
void RigheModello::separa() {
    if (!inizio_) out_ += ' ';
    inizio_ = false;
}

void scriviModello(const Finestra& f, RigheModello& r) {
    r.parola("finestra").stringa(f.caption).fineRiga();

    for (const Controllo& c : f.controlli()) {
        // The same test guards the ordine line below, so both sections name the same controls.
        if (!f.esiste(c.rif)) continue;
        // A picture's line reads, for example: ctl carta 3 Immagine 10 20.5 71 96 1 "" ""
        // carta:12. The four numbers are left, top, width and height, and the 1 means visible.
        r.parola("ctl").parola(nome(c.rif.ctl)).intero(c.rif.indice).parola(nome(c.tipo));
        r.numero(c.left).numero(c.top).numero(c.width).numero(c.height);
        r.intero(c.visibile ? 1 : 0).stringa(c.tag).stringa(c.testo).immagine(c.immagine);
        r.fineRiga();
        // The items of a list get a line of their own after the control's, since their number
        // varies. An empty list still has its voci line.
        if (c.tipo == TipoControllo::Lista) {
            r.parola("voci").parola(nome(c.rif.ctl)).intero(c.rif.indice);
            for (const std::string& v : c.voci) r.stringa(v);
            r.fineRiga();
        }
    }
    r.parola("ordine");
    for (int i : f.ordine()) {
        // The order holds positions in controlli(), which are not the indices in rif. The line
        // shows the name and the index, as in carta:3, so it can be matched with the ctl lines.
        const Controllo& c = f.controlli()[static_cast<size_t>(i)];
        if (!f.esiste(c.rif)) continue;
        r.parola(std::string(nome(c.rif.ctl)) + ":" + std::to_string(c.rif.indice));
    }
    r.fineRiga();

    for (const VoceMenu& v : f.menu().voci()) {
        r.parola("menu").parola(nome(v.voce)).intero(v.indice);
        r.intero(v.checked ? 1 : 0).intero(v.enabled ? 1 : 0).intero(v.genitore);
        r.stringa(v.caption).fineRiga();
    }

    // Drawings keep the order of the surface's list, so the same shapes drawn in another order
    // give a different text.
    for (const Disegno& d : f.superficie().elenco()) {
        switch (d.tipo) {
            case Disegno::Tipo::Testo:
                r.parola("testo").numero(d.x1).numero(d.y1).numero(d.punti).colore(d.colore);
                r.stringa(d.testo).fineRiga();
                break;
            case Disegno::Tipo::Linea:
            case Disegno::Tipo::Rettangolo:
            case Disegno::Tipo::RettangoloPieno:
                // These three shapes share their fields and differ only in the first word, as in:
                // pieno 0 0 100 50 #008000.
                r.parola(d.tipo == Disegno::Tipo::Linea        ? "linea"
                         : d.tipo == Disegno::Tipo::Rettangolo ? "rettangolo"
                                                               : "pieno");
                r.numero(d.x1).numero(d.y1).numero(d.x2).numero(d.y2).colore(d.colore);
                r.fineRiga();
                break;
            case Disegno::Tipo::Immagine:
                r.parola("dipinto").immagine(d.immagine);
                r.numero(d.x1).numero(d.y1).numero(d.x2).numero(d.y2).fineRiga();
                break;
        }
    }
}

std::string testoModello(const Finestra& f) {
    RigheModello r;
    scriviModello(f, r);
    // The move gives up r's content, so r must not be used after this.
    return std::move(r).testo();
}

}  // namespace tressette
