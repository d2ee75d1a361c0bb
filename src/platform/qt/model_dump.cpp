// SPDX-License-Identifier: GPL-3.0-or-later
// The window model as plain text, for tests that drive the real window from outside: when the
// environment variable TRESSETTE_MODEL_DUMP names a file, the program rewrites that file (a new
// file renamed over the old one, so a reader never sees half of it) whenever the game is about
// to wait and the model changed.
//
// Format: UTF-8, one record a line, fields separated by one space. Strings are in double quotes
// with \\, \", \n, \r and \t escaped. Numbers are decimal with '.', booleans 0 or 1, colours
// #rrggbb. Table units: the table is 800 x 600, x to the right, y downwards. Records, in order:
//
//   tavolo X Y SCALA MX MY W H DPR
//       the table widget's top-left corner (X, Y) in global logical pixels, its size W x H, the
//       pixels per table unit SCALA and the cloth margins MX, MY in pixels: the table point
//       (u, v) is on the screen at (X + MX + u * SCALA, Y + MY + v * SCALA).
//   finestra "CAPTION"
//   ctl NOME INDICE TIPO LEFT TOP WIDTH HEIGHT VISIBILE "TAG" "TESTO" IMMAGINE
//       one per existing control, NOME the game's name for it (carta, dorsov, TxtAccuso...), TIPO
//       one of Immagine Testo Lista Bottone Linea, IMMAGINE - or carta:CODE, dorsov, dorsoo,
//       titolo. A line runs from (LEFT, TOP) to (LEFT + WIDTH, TOP + HEIGHT).
//   voci NOME INDICE "VOCE"...           the items of a list
//   ordine NOME:INDICE...                 the stacking order, from the back to the front
//   menu VOCE INDICE CHECKED ENABLED GENITORE "CAPTION"
//       one per menu item in the model's order; GENITORE is the position (0-based, among the
//       menu records) of the item's menu, -1 on the bar.
//   testo X Y PUNTI COLORE "TESTO"        a text of the drawing surface, (X, Y) its top-left
//   linea X1 Y1 X2 Y2 COLORE
//   rettangolo X1 Y1 X2 Y2 COLORE
//   pieno X1 Y1 X2 Y2 COLORE               a filled rectangle
//   dipinto IMMAGINE X1 Y1 X2 Y2           a picture painted on the surface
//   messaggio "TITOLO" "TESTO" ATTESA       the open message box and how many wait after it
//   fine                                    the last line: the file is complete
#include "platform/qt/model_dump.h"

#include <QByteArray>
#include <QSaveFile>
#include <QWidget>
#include <cstdio>
#include <string_view>

#include "platform/qt/message_boxes.h"
#include "platform/qt/table_widget.h"

namespace tressette {

namespace {

constexpr qint64 kIntervalloMs = 100;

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

class Righe {
  public:
    Righe& parola(std::string_view s) {
        separa();
        out_ += s;
        return *this;
    }
    Righe& numero(double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.4f", v);
        std::string s = buf;
        // Trailing zeros say nothing: 12.5000 is 12.5, 3.0000 is 3.
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        if (s == "-0") s = "0";
        return parola(s);
    }
    Righe& intero(long long v) { return parola(std::to_string(v)); }
    Righe& colore(Colore c) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
        return parola(buf);
    }
    Righe& stringa(std::string_view s) {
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
    Righe& immagine(const Immagine& img) {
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
    void fineRiga() {
        out_ += '\n';
        inizio_ = true;
    }
    std::string testo() && { return std::move(out_); }

  private:
    void separa() {
        if (!inizio_) out_ += ' ';
        inizio_ = false;
    }
    std::string out_;
    bool inizio_ = true;
};

}  // namespace

std::string modelText(const Finestra& f, const TableOnScreen& s, const MessageBoxes* messaggi) {
    Righe r;
    r.parola("tavolo").numero(s.origine.x()).numero(s.origine.y()).numero(s.geometria.scala);
    r.numero(s.geometria.margineX).numero(s.geometria.margineY);
    r.numero(s.larghezza).numero(s.altezza).numero(s.devicePixelRatio).fineRiga();
    r.parola("finestra").stringa(f.caption).fineRiga();

    for (const Controllo& c : f.controlli()) {
        if (!f.esiste(c.rif)) continue;
        r.parola("ctl").parola(nome(c.rif.ctl)).intero(c.rif.indice).parola(nome(c.tipo));
        r.numero(c.left).numero(c.top).numero(c.width).numero(c.height);
        r.intero(c.visibile ? 1 : 0).stringa(c.tag).stringa(c.testo).immagine(c.immagine);
        r.fineRiga();
        if (c.tipo == TipoControllo::Lista) {
            r.parola("voci").parola(nome(c.rif.ctl)).intero(c.rif.indice);
            for (const std::string& v : c.voci) r.stringa(v);
            r.fineRiga();
        }
    }
    r.parola("ordine");
    for (int i : f.ordine()) {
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
                r.parola("dipinto").immagine(d.immagine);
                r.numero(d.x1).numero(d.y1).numero(d.x2).numero(d.y2).fineRiga();
                break;
        }
    }

    if (messaggi && messaggi->aperto()) {
        r.parola("messaggio").stringa(messaggi->titolo().toStdString());
        r.stringa(messaggi->testo().toStdString())
            .intero(static_cast<long long>(messaggi->inAttesa()));
        r.fineRiga();
    }
    r.parola("fine").fineRiga();
    return std::move(r).testo();
}

std::unique_ptr<ModelDump> ModelDump::dallAmbiente(const Finestra& finestra,
                                                   const TableWidget& tavolo,
                                                   const MessageBoxes& messaggi) {
    const QString file = qEnvironmentVariable(kVariabile);
    if (file.isEmpty()) return nullptr;
    return std::make_unique<ModelDump>(file, finestra, tavolo, messaggi);
}

ModelDump::ModelDump(QString file, const Finestra& finestra, const TableWidget& tavolo,
                     const MessageBoxes& messaggi)
    : file_(std::move(file)), finestra_(finestra), tavolo_(tavolo), messaggi_(messaggi) {
    orologio_.start();
    rinvio_.setSingleShot(true);
    connect(&rinvio_, &QTimer::timeout, this, &ModelDump::scrivi);
}

TableOnScreen ModelDump::schermo() const {
    TableOnScreen s;
    s.origine = QPointF(tavolo_.mapToGlobal(QPoint(0, 0)));
    s.geometria = tavolo_.geometria();
    s.larghezza = tavolo_.width();
    s.altezza = tavolo_.height();
    s.devicePixelRatio = tavolo_.devicePixelRatioF();
    return s;
}

ModelDump::Chiave ModelDump::chiave() const {
    return {finestra_.versione(),        finestra_.superficie().versione(),
            finestra_.menu().versione(), messaggi_.versione(),
            finestra_.caption,           QPointF(tavolo_.mapToGlobal(QPoint(0, 0))),
            tavolo_.geometria().scala};
}

void ModelDump::primaDiAttendere(bool senzaScadenza) {
    if (!maiScritto_ && chiave() == scritta_) return;
    const qint64 trascorso = orologio_.elapsed() - ultimaScritturaMs_;
    if (senzaScadenza || maiScritto_ || trascorso >= kIntervalloMs) {
        scrivi();
    } else if (!rinvio_.isActive()) {
        rinvio_.start(static_cast<int>(kIntervalloMs - trascorso));
    }
}

void ModelDump::scrivi() {
    rinvio_.stop();
    ultimaScritturaMs_ = orologio_.elapsed();
    scritta_ = chiave();
    maiScritto_ = false;
    const std::string testo = modelText(finestra_, schermo(), &messaggi_);
    QSaveFile out(file_);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(testo.data(), static_cast<qint64>(testo.size()));
    out.commit();  // renames the finished file over the old one
}

}  // namespace tressette
