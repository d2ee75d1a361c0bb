// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/table_widget.h"

#include <QHelpEvent>
#include <QToolTip>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "platform/qt/card_art.h"
#include "platform/qt/text_measures.h"

namespace tressette {

namespace {

// Paints the window model on the table widget and turns mouse input there into queued game events.
// aggiorna compares the model's version counters with those last shown and runs frame at once or
// through a single-shot timer, which limits model updates to one per 16 ms. frame brings the child
// controls up to date, compares what each slot paints with the record of the last frame and asks
// Qt to repaint the difference, or everything when the surface changed. paintEvent then draws the
// surface below the pictures and lines. Painting and hit testing share one geometry, replaced on
// every resize.
constexpr int kFrameMs = 16;  // one display frame at 60 Hz
// The surface's lines are one pixel of the window's layout: 12 of the 18 twips of a table unit.
constexpr double kLineaSuperficieUnita = 12.0 / 18.0;

QColor qcolor(Colore c) {
    return QColor(c.r, c.g, c.b);
}

// The model's corners may come in either order: a line from x 100 to x 20 still gives a rectangle
// whose left edge is the smaller one, as the overlap tests and fills need.
QRectF normalizzato(const TableGeometry& g, double x1, double y1, double x2, double y2) {
    return QRectF(g.punto(x1, y1), g.punto(x2, y2)).normalized();
}

}  // namespace

TableWidget::TableWidget(const Finestra& finestra, CardArt& art, EventQueue& coda, QWidget* parent)
    : QWidget(parent), finestra_(finestra), art_(art), coda_(coda), area_(new QWidget(this)) {
    // Qt no longer clears the background before a paint, so paintEvent must cover every exposed
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    // The table holds the keyboard (its keys go on to the window, which hands them to the game),
    // so that a menu bar or a box giving the keys back always has somewhere to give them.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
    controlli_ = std::make_unique<ControlWidgets>(finestra, coda, area_);
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &TableWidget::frame);
    orologio_.start();
    geometria_ = TableGeometry::per(size());
    // Must come last: frame reads the clock, the geometry and the control widgets set up above.
    frame();
}

TableWidget::~TableWidget() = default;

// The two counters stay apart because a change of the surface repaints the whole widget, while a
// change of the controls repaints only their own pixels.
TableWidget::Versioni TableWidget::versioniModello() const {
    return {finestra_.versione(), finestra_.superficie().versione()};
}

void TableWidget::aggiorna() {
    // With rinvio_ set, the last sync of the control widgets asked for another frame, so one is
    // due even though the model has not changed.
    if (versioniModello() == mostrate_ && !rinvio_) return;
    // The armed timer reads the model when it fires, so later changes are picked up by that same
    // frame.
    if (frameTimer_.isActive()) return;
    const qint64 trascorso = orologio_.elapsed() - ultimoFrameMs_;
    if (trascorso >= kFrameMs) {
        frame();
    } else {
        // A change 5 ms after the last frame waits the remaining 11 ms; changes in between share
        // that frame.
        frameTimer_.start(static_cast<int>(kFrameMs - trascorso));
    }
}

TableWidget::Dipinto TableWidget::dipinto(size_t slot, int livello) const {
    const Controllo& c = finestra_.controlli()[slot];
    Dipinto d;
    // Hidden controls, and types this class does not paint, keep the default record, so changes to
    // them never count as a change of the painted table.
    if (!c.visibile || (c.tipo != TipoControllo::Immagine && c.tipo != TipoControllo::Linea))
        return d;
    d.visibile = true;
    d.tipo = c.tipo;
    d.left = c.left, d.top = c.top, d.width = c.width, d.height = c.height;
    if (c.tipo == TipoControllo::Immagine) {
        d.immagine = c.immagine;
    } else {
        d.spessore = c.spessore;
        d.colore = c.sfondo;
    }
    // The place in the drawing order is part of the record, so restacking two overlapping pictures
    // repaints them even if neither moved.
    d.livello = livello;
    return d;
}

QRect TableWidget::pixelDipinto(const Dipinto& d) const {
    const QRectF r = geometria_.rettangolo(d.left, d.top, d.width, d.height).normalized();
    // A line's pen reaches half its width beyond its ends; a picture's edges are rounded.
    const double bordo = d.tipo == TipoControllo::Linea ? d.spessore * geometria_.scala / 2 + 1 : 1;
    return r.adjusted(-bordo, -bordo, bordo, bordo).toAlignedRect();
}

// Returns the region to repaint and also replaces the kept records, so a second call without a
// model change returns an empty region. A picture that moved adds both its old and its new place;
// without the old one its former image would stay on the table.
QRegion TableWidget::cambiato() {
    const size_t n = finestra_.controlli().size();
    // A control missing from the drawing order keeps level -1.
    std::vector<int> livelli(n, -1);
    const auto& ordine = finestra_.ordine();
    for (size_t k = 0; k < ordine.size(); ++k)
        livelli[static_cast<size_t>(ordine[k])] = static_cast<int>(k);
    dipinti_.resize(n);
    QRegion regione;
    for (size_t i = 0; i < n; ++i) {
        const Dipinto d = dipinto(i, livelli[i]);
        Dipinto& prima = dipinti_[i];
        if (d == prima) continue;
        if (prima.visibile) regione += pixelDipinto(prima);
        if (d.visibile) regione += pixelDipinto(d);
        prima = d;
    }
    return regione;
}

void TableWidget::frame() {
    // A resize calls frame directly, so a timer still pending would only repeat the work.
    frameTimer_.stop();
    ultimoFrameMs_ = orologio_.elapsed();
    const Versioni v = versioniModello();
    // Compared before mostrate_ is overwritten, otherwise the surface would never seem changed.
    const bool superficie = v.superficie != mostrate_.superficie;
    mostrate_ = v;
    rinvio_ = controlli_->sincronizza(geometria_);
    ++frames_;
    // Runs even when the whole widget is repainted, to keep the records in step with what is
    // shown.
    const QRegion regione = cambiato();
    if (superficie) {
        update();
    } else if (!regione.isEmpty()) {
        update(regione);
    }
}

QRectF TableWidget::rettangolo(const Controllo& c) const {
    return geometria_.rettangolo(c.left, c.top, c.width, c.height);
}

void TableWidget::resizeEvent(QResizeEvent* event) {
    geometria_ = TableGeometry::per(event->size());
    fonts_.clear();
    const QRectF t = geometria_.tavolo();
    // The edges are rounded, not the size: a table from 10.4 to 810.6 becomes 10 to 811, 801
    // pixels wide, where rounding its width of 800.2 would give 800 and leave the right edge
    // short.
    const QPoint tl(static_cast<int>(std::lround(t.left())),
                    static_cast<int>(std::lround(t.top())));
    const QPoint br(static_cast<int>(std::lround(t.right())),
                    static_cast<int>(std::lround(t.bottom())));
    area_->setGeometry(QRect(tl, QSize(br.x() - tl.x(), br.y() - tl.y())));
    frame();
    // The scale or margins may have changed with an unchanged model, where frame finds nothing to
    // repaint.
    update();
}

// Keeps one font per point size. The stored fonts have a pixel size fitted to the current scale,
// which is why a resize empties the cache.
const QFont& TableWidget::fontTesto(double punti) {
    auto it = fonts_.find(punti);
    if (it == fonts_.end())
        it = fonts_.emplace(punti, tableFont(geometria_.pixelFont(punti), logicalDpiY())).first;
    return it->second;
}

void TableWidget::dipingiImmagine(QPainter& p, const Immagine& img, const QRectF& r) {
    const QSize pixel(static_cast<int>(std::lround(r.width())),
                      static_cast<int>(std::lround(r.height())));
    // A picture narrower or lower than half a pixel rounds to nothing and is skipped.
    if (pixel.isEmpty()) return;
    const QPixmap pm = art_.pixmap(QString::fromStdString(finestra_.figura(img).risorsa), pixel,
                                   devicePixelRatioF());
    if (pm.isNull()) return;
    p.drawPixmap(r.topLeft(), pm);
}

void TableWidget::paintEvent(QPaintEvent* event) {
    QElapsedTimer tempo;
    tempo.start();
    QPainter p(this);
    const Superficie& s = finestra_.superficie();
    // Done before the clip is set, so the margins around the table get the background colour too.
    p.fillRect(event->rect(), qcolor(s.sfondo()));
    p.setClipRect(geometria_.tavolo());
    const TableGeometry& g = geometria_;
    const QRectF area = QRectF(event->rect()).adjusted(-2, -2, 2, 2);

    QPen penna;
    // At scale 2.4 the pen is 1.6 pixels wide; at scale 1 it would be 0.67 and is raised to 1 to
    // stay visible.
    penna.setWidthF(std::max(1.0, kLineaSuperficieUnita * g.scala));
    penna.setCapStyle(Qt::FlatCap);
    penna.setJoinStyle(Qt::MiterJoin);
    for (const Disegno& d : s.elenco()) {
        // A text's extent is measured; its glyphs may reach a little beyond it.
        const double margine = d.tipo == Disegno::Tipo::Testo ? g.pixelFont(d.punti) / 2 + 2 : 2;
        // Skips drawings outside the exposed area. The margin also gives a level or upright line,
        // whose rectangle is flat, some extent; a flat rectangle intersects nothing.
        if (!area.intersects(normalizzato(g, d.x1, d.y1, d.x2, d.y2)
                                 .adjusted(-margine, -margine, margine, margine)))
            continue;
        switch (d.tipo) {
            case Disegno::Tipo::Testo: {
                const QFont& f = fontTesto(d.punti);
                p.setFont(f);
                p.setPen(qcolor(d.colore));
                // drawText wants the baseline, so the ascent is added to the top given by the
                // model.
                const QFontMetricsF fm(f, this);
                // The model gives the text's top-left corner.
                p.drawText(g.punto(d.x1, d.y1) + QPointF(0, fm.ascent()),
                           QString::fromStdString(d.testo));
                break;
            }
            case Disegno::Tipo::Linea:
                penna.setColor(qcolor(d.colore));
                p.setPen(penna);
                p.drawLine(g.punto(d.x1, d.y1), g.punto(d.x2, d.y2));
                break;
            case Disegno::Tipo::Rettangolo:
                penna.setColor(qcolor(d.colore));
                p.setPen(penna);
                p.setBrush(Qt::NoBrush);
                p.drawRect(normalizzato(g, d.x1, d.y1, d.x2, d.y2));
                break;
            case Disegno::Tipo::RettangoloPieno:
                p.fillRect(normalizzato(g, d.x1, d.y1, d.x2, d.y2), qcolor(d.colore));
                break;
            case Disegno::Tipo::Immagine:
                dipingiImmagine(p, d.immagine, normalizzato(g, d.x1, d.y1, d.x2, d.y2));
                break;
        }
    }

    const auto& cs = finestra_.controlli();
    // Later entries cover earlier ones; immagineSotto walks the same order backwards to find the
    // topmost picture.
    for (int i : finestra_.ordine()) {
        const Controllo& c = cs[static_cast<size_t>(i)];
        if (!c.visibile) continue;
        if (!area.intersects(
                rettangolo(c).normalized().adjusted(-c.spessore * g.scala, -c.spessore * g.scala,
                                                    c.spessore * g.scala, c.spessore * g.scala)))
            continue;
        if (c.tipo == TipoControllo::Immagine) {
            dipingiImmagine(p, c.immagine, rettangolo(c));
        } else if (c.tipo == TipoControllo::Linea) {
            QPen linea(qcolor(c.sfondo));
            linea.setWidthF(std::max(1.0, c.spessore * g.scala));
            linea.setCapStyle(Qt::FlatCap);
            p.setPen(linea);
            p.drawLine(g.punto(c.left, c.top), g.punto(c.left + c.width, c.top + c.height));
        }
    }
    // Ends the painter before the clock is read, so its closing work is part of the measured time.
    p.end();
    ++disegni_;
    ultimoDisegnoMs_ = static_cast<double>(tempo.nsecsElapsed()) / 1e6;
}

// Returns the topmost visible picture that reacts, or -1. Pictures without a reaction let the
// pointer through to those below. Right and bottom edges are excluded: a picture at 100 with width
// 70 takes 100 up to just under 170, so neighbours never share a point.
int TableWidget::immagineSotto(QPointF u) const {
    if (u.x() < 0 || u.y() < 0 || u.x() >= kLarghezzaTavolo || u.y() >= kAltezzaTavolo) return -1;
    const auto& cs = finestra_.controlli();
    const auto& ordine = finestra_.ordine();
    for (auto it = ordine.rbegin(); it != ordine.rend(); ++it) {
        const Controllo& c = cs[static_cast<size_t>(*it)];
        if (!c.visibile || c.tipo != TipoControllo::Immagine || c.reazione == Reazione::Nessuna)
            continue;
        if (u.x() >= c.left && u.x() < c.left + c.width && u.y() >= c.top &&
            u.y() < c.top + c.height)
            return *it;
    }
    return -1;
}

namespace {
// Zero stands for a button the game does not use; the callers then queue nothing.
int numeroBottone(Qt::MouseButton b) {
    if (b == Qt::LeftButton) return 1;
    if (b == Qt::RightButton) return 2;
    return 0;
}
}  // namespace

void TableWidget::premuto(QMouseEvent* event) {
    const int bottone = numeroBottone(event->button());
    if (bottone == 0) return;
    event->accept();
    const int sotto = immagineSotto(geometria_.inUnita(event->position()));
    // A picture with the Click reaction sends no MouseGiu; the right button on it does nothing.
    if (sotto >= 0 && finestra_.c(sotto).reazione == Reazione::Click) {
        // A whole click, reported when the button is released over the same picture.
        if (bottone == 1) cliccata_ = sotto;
        return;
    }
    Evento e;
    e.tipo = Evento::Tipo::MouseGiu;
    e.bottone = bottone;
    e.controllo = sotto;  // -1: the bare table
    // A press on the bare table is not remembered, so it brings no MouseSu of its own.
    if (sotto >= 0) premuta_ = sotto;
    coda_.push(std::move(e));
}

// The hint of the picture under the pointer, when the game gave it one.
bool TableWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* aiuto = static_cast<QHelpEvent*>(event);
    const int sotto = immagineSotto(geometria_.inUnita(QPointF(aiuto->pos())));
    if (sotto >= 0 && !finestra_.c(sotto).suggerimento.empty()) {
        QToolTip::showText(aiuto->globalPos(),
                           QString::fromStdString(finestra_.c(sotto).suggerimento), this);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    premuto(event);
}

// A quick second click is a press like any other: no card click is lost to a double click.
void TableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    premuto(event);
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int bottone = numeroBottone(event->button());
    if (bottone == 0) return;
    event->accept();
    // MouseSu names the picture that was pressed, wherever the pointer is now, so the game can
    // pair it with its MouseGiu.
    if (premuta_ >= 0) {
        Evento e;
        e.tipo = Evento::Tipo::MouseSu;
        e.controllo = premuta_;
        e.bottone = bottone;
        premuta_ = -1;
        coda_.push(std::move(e));
    }
    if (cliccata_ >= 0 && bottone == 1) {
        const int premuta = cliccata_;
        cliccata_ = -1;
        // The pending click is already cleared, so letting go elsewhere cancels it. It also fails
        // if another reacting picture now lies on top at that point.
        if (immagineSotto(geometria_.inUnita(event->position())) == premuta) {
            Evento e;
            e.tipo = Evento::Tipo::Click;
            e.controllo = premuta;
            coda_.push(std::move(e));
        }
    }
}

}  // namespace tressette
