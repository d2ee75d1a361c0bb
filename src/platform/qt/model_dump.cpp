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
//   barra SULLABARRA X Y W H "CAPTION"      one per item of the real menu bar, left to right, as
//       it shows: SULLABARRA 0 for an item behind the bar's "»" button; X Y W H its place in
//       global logical pixels
//   tastiera ATTIVA DOVE                    ATTIVA 1 while the window has the screen's keyboard;
//       DOVE the widget that takes its keys: tavolo, barra (the menu bar), menu (an open menu),
//       NOME:INDICE a control of the model, altro, or nessuno
//   fine                                    the last line: the file is complete
#include "platform/qt/model_dump.h"

#include <QApplication>
#include <QByteArray>
#include <QMenuBar>
#include <QSaveFile>
#include <QWidget>

#include "platform/qt/message_boxes.h"
#include "platform/qt/table_widget.h"
#include "view/model_text.h"

namespace tressette {

namespace {

constexpr qint64 kIntervalloMs = 100;

}  // namespace

std::string modelText(const Finestra& f, const TableOnScreen& s, const MessageBoxes* messaggi,
                      const WindowOnScreen* finestraQt) {
    RigheModello r;
    r.parola("tavolo").numero(s.origine.x()).numero(s.origine.y()).numero(s.geometria.scala);
    r.numero(s.geometria.margineX).numero(s.geometria.margineY);
    r.numero(s.larghezza).numero(s.altezza).numero(s.devicePixelRatio).fineRiga();
    scriviModello(f, r);
    if (messaggi && messaggi->aperto()) {
        r.parola("messaggio").stringa(messaggi->titolo().toStdString());
        r.stringa(messaggi->testo().toStdString())
            .intero(static_cast<long long>(messaggi->inAttesa()));
        r.fineRiga();
    }
    if (finestraQt) {
        for (const auto& v : finestraQt->barra) {
            r.parola("barra").intero(v.sullaBarra).intero(v.posto.x()).intero(v.posto.y());
            r.intero(v.posto.width()).intero(v.posto.height());
            r.stringa(v.caption.toStdString()).fineRiga();
        }
        r.parola("tastiera").intero(finestraQt->attiva).parola(finestraQt->tastiera).fineRiga();
    }
    r.parola("fine").fineRiga();
    return std::move(r).testo();
}

std::unique_ptr<ModelDump> ModelDump::dallAmbiente(const Finestra& finestra,
                                                   const TableWidget& tavolo,
                                                   const MessageBoxes& messaggi,
                                                   const MenuBarSync* barra) {
    const QString file = qEnvironmentVariable(kVariabile);
    if (file.isEmpty()) return nullptr;
    return std::make_unique<ModelDump>(file, finestra, tavolo, messaggi, barra);
}

ModelDump::ModelDump(QString file, const Finestra& finestra, const TableWidget& tavolo,
                     const MessageBoxes& messaggi, const MenuBarSync* barra)
    : file_(std::move(file)),
      finestra_(finestra),
      tavolo_(tavolo),
      messaggi_(messaggi),
      barra_(barra) {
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

WindowOnScreen ModelDump::finestraQt() const {
    WindowOnScreen w;
    if (barra_) w.barra = barra_->mostrate();
    const QWidget* finestra = tavolo_.window();
    w.attiva = finestra->isActiveWindow();
    const QWidget* fuoco = finestra->focusWidget();
    if (QApplication::activePopupWidget()) {
        w.tastiera = "menu";
    } else if (!fuoco) {
        w.tastiera = "nessuno";
    } else if (fuoco == &tavolo_) {
        w.tastiera = "tavolo";
    } else if (qobject_cast<const QMenuBar*>(fuoco)) {
        w.tastiera = "barra";
    } else {
        w.tastiera = "altro";
        const auto& cs = finestra_.controlli();
        for (size_t i = 0; i < cs.size(); ++i) {
            const QWidget* c = tavolo_.controlli().widget(static_cast<int>(i));
            if (c && (c == fuoco || c->isAncestorOf(fuoco)))
                w.tastiera = cs[i].nome + ":" + std::to_string(cs[i].indice);
        }
    }
    return w;
}

ModelDump::Chiave ModelDump::chiave() const {
    return {finestra_.versione(),        finestra_.superficie().versione(),
            finestra_.menu().versione(), messaggi_.versione(),
            finestra_.caption,           QPointF(tavolo_.mapToGlobal(QPoint(0, 0))),
            tavolo_.geometria().scala,   finestraQt()};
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
    const WindowOnScreen w = finestraQt();
    const std::string testo = modelText(finestra_, schermo(), &messaggi_, &w);
    QSaveFile out(file_);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(testo.data(), static_cast<qint64>(testo.size()));
    out.commit();  // renames the finished file over the old one
}

}  // namespace tressette
