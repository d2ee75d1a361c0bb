// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/model_text.h"

#include <cstdio>
#include <string_view>

namespace tressette {

namespace {

// Flattens the state of a window into lines of words separated by spaces, always in the same
// order, so that two states can be compared as text. scriviModello walks the window and chains
// calls on a RigheModello, which puts in the separators; fineRiga must close each record, or the
// next one runs on in the same line. testoModello does the same walk into a string of its own.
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
    // Reached only by a value outside the enumeration.
    return "?";
}

}  // namespace

// The word goes out as it is, so text that may hold spaces or quotes belongs in stringa.
RigheModello& RigheModello::parola(std::string_view s) {
    separa();
    out_ += s;
    return *this;
}

RigheModello& RigheModello::numero(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    // Trailing zeros say nothing: 12.5000 is 12.5, 3.0000 is 3.
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the loop above, so 100.0000 becomes 100 and keeps its own zeros.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 prints as -0.0000 and is cut down to -0; it must read the
    // same as zero.
    if (s == "-0") s = "0";
    return parola(s);
}

RigheModello& RigheModello::colore(Colore c) {
    // Seven characters and the closing null fill the buffer exactly: 0, 192, 0 gives #00c000.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return parola(buf);
}

// The quotes keep an empty text visible as a field, and the escapes keep a text with line breaks
// within its one record. Other bytes pass unchanged, UTF-8 letters included.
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

RigheModello& RigheModello::immagine(const Finestra& f, const Immagine& img) {
    // Id 0 stands for no picture here, while a picture without a label gives a question mark.
    if (img.id == 0) return parola("-");
    const std::string& etichetta = f.figura(img).etichetta;
    return parola(etichetta.empty() ? "?" : etichetta);
}

void RigheModello::fineRiga() {
    out_ += '\n';
    inizio_ = true;
}

// Runs before each word, so a line has no space at either end unless a word brings one.
void RigheModello::separa() {
    if (!inizio_) out_ += ' ';
    inizio_ = false;
}

void scriviModello(const Finestra& f, RigheModello& r) {
    r.parola("finestra").stringa(f.caption).fineRiga();

    int posizione = 0;
    for (const Controllo& c : f.controlli()) {
        // The increment sits in the test so that a skipped control is counted too and the position
        // stays in step with controlli().
        if (!f.esiste(posizione++)) continue;
        r.parola("ctl").parola(c.nome).intero(c.indice).parola(nome(c.tipo));
        r.numero(c.left).numero(c.top).numero(c.width).numero(c.height);
        r.intero(c.visibile ? 1 : 0).stringa(c.tag).stringa(c.testo).immagine(f, c.immagine);
        r.fineRiga();
        if (c.tipo == TipoControllo::Lista) {
            r.parola("voci").parola(c.nome).intero(c.indice);
            for (const std::string& v : c.voci) r.stringa(v);
            r.fineRiga();
            // A negative selection means that no entry is chosen, and writes no record.
            if (c.selezione >= 0)
                r.parola("selezione").parola(c.nome).intero(c.selezione).fineRiga();
        }
    }
    r.parola("ordine");
    // From the back to the front: inPrimoPiano moves a control to the end of this list.
    for (int i : f.ordine()) {
        const Controllo& c = f.controlli()[static_cast<size_t>(i)];
        if (!f.esiste(i)) continue;
        r.parola(c.nome + ":" + std::to_string(c.indice));
    }
    r.fineRiga();

    for (const VoceMenu& v : f.menu().voci()) {
        r.parola("menu").parola(v.nome).intero(v.indice);
        // The parent is written as a position in this same list, counted from 0.
        r.intero(v.checked ? 1 : 0).intero(v.enabled ? 1 : 0).intero(v.genitore);
        r.stringa(v.caption).fineRiga();
    }

    // List order is kept, since a later drawing covers an earlier one.
    for (const Disegno& d : f.superficie().elenco()) {
        switch (d.tipo) {
            case Disegno::Tipo::Testo:
                r.parola("testo").numero(d.x1).numero(d.y1).numero(d.punti).colore(d.colore);
                r.stringa(d.testo).fineRiga();
                break;
            case Disegno::Tipo::Linea:
            case Disegno::Tipo::Rettangolo:
            case Disegno::Tipo::RettangoloPieno:
                r.parola(d.tipo == Disegno::Tipo::Linea        ? "linea"
                         : d.tipo == Disegno::Tipo::Rettangolo ? "rettangolo"
                                                               : "pieno");
                r.numero(d.x1).numero(d.y1).numero(d.x2).numero(d.y2).colore(d.colore);
                r.fineRiga();
                break;
            case Disegno::Tipo::Immagine:
                r.parola("dipinto").immagine(f, d.immagine);
                r.numero(d.x1).numero(d.y1).numero(d.x2).numero(d.y2).fineRiga();
                break;
        }
    }
}

std::string testoModello(const Finestra& f) {
    RigheModello r;
    scriviModello(f, r);
    return std::move(r).testo();
}

}  // namespace tressette
