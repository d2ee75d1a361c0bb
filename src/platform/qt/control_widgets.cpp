// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/control_widgets.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTextOption>
#include <QValidator>
#include <cmath>

#include "platform/qt/text_measures.h"

namespace tressette {

// Mirrors the text boxes, lists and buttons of the window model as Qt widgets, and turns what the
// person does with them into queued events. sincronizza walks the model's controls, has crea build
// a widget when a control is first met, then has applica compare the model with the state kept in
// the Box and touch only what differs. The events go to the same queue that applica searches
// before it overwrites a text box, so typing the game has not read yet survives. A text held back
// this way is reported through rinvio_, and the caller has to synchronise again.
struct ControlWidgets::Box {
    int posizione = -1;         // the control's position in the model
    QWidget* widget = nullptr;  // owned by the area through Qt's parenting
    // crea sets just one of these four pointers, to the same object as widget; the rest of the
    // code tells the kind of control by which one is not null.
    QLineEdit* riga = nullptr;
    QTextEdit* pannello = nullptr;
    QListWidget* lista = nullptr;
    QPushButton* bottone = nullptr;
    Controllo applicato;  // the model's state last applied to the widget
    TableGeometry geometria;
};

namespace {

// Keeps a text box to its number of characters as a reader counts them (a letter with its
// accents, an emoji with its skin tone, a flag: one each). A limit in UTF-16 units would cut an
// emoji in two. Text beyond the limit is cut off, as the plain limit cuts a paste.
class LimiteCaratteri : public QValidator {
  public:
    LimiteCaratteri(int massimo, QObject* genitore) : QValidator(genitore), massimo_(massimo) {}
    // Answers Acceptable whatever the text, so an edit is shortened and not refused. With a limit
    // of 3, "ab", a flag and "c" have boundaries at 1, 2, 6 and 7, the flag taking four UTF-16
    // units: the third character ends at 6, and the "c" is dropped.
    State validate(QString& testo, int& pos) const override {
        QTextBoundaryFinder confini(QTextBoundaryFinder::Grapheme, testo);
        int caratteri = 0;
        for (qsizetype fine = confini.toNextBoundary(); fine != -1;
             fine = confini.toNextBoundary()) {
            if (++caratteri == massimo_) {
                testo.truncate(fine);
                // The cursor may stand in the part just cut off, so it is brought back to the new
                // end.
                pos = std::min(pos, static_cast<int>(fine));
                break;
            }
        }
        return Acceptable;
    }

  private:
    int massimo_;
};

QColor qcolor(Colore c) {
    return QColor(c.r, c.g, c.b);
}

// Edges rounded one by one, so that adjoining controls stay adjoining.
QRect pixelRect(const Controllo& c, double scala) {
    const int x0 = static_cast<int>(std::lround(c.left * scala));
    const int y0 = static_cast<int>(std::lround(c.top * scala));
    // The right edge is rounded from the sum, not from the width. At scale 1.5 a control at 1 with
    // width 1 covers pixels 2 to 3, and its neighbour at 2 starts at 3; a width rounded by itself
    // would be 2 and overlap that neighbour.
    const int x1 = static_cast<int>(std::lround((c.left + c.width) * scala));
    const int y1 = static_cast<int>(std::lround((c.top + c.height) * scala));
    return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// The model keeps line breaks as the game wrote them; a text box wants bare newlines.
QString plainText(const std::string& s) {
    QString t = QString::fromStdString(s);
    // The pair goes first: replacing lone carriage returns before it would turn one line break
    // into two.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

bool editPending(const EventQueue& coda, int posizione) {
    for (const Evento& e : coda.events()) {
        if (e.tipo == Evento::Tipo::TestoCambiato && e.controllo == posizione) return true;
    }
    return false;
}

}  // namespace

ControlWidgets::ControlWidgets(const Finestra& finestra, EventQueue& coda, QWidget* area)
    : finestra_(finestra), coda_(coda), area_(area) {
    // Sized once, with empty slots that sincronizza fills. It indexes them by control position
    // without a check, so the model's control list must not grow afterwards.
    boxes_.resize(finestra.controlli().size());
}

ControlWidgets::~ControlWidgets() {
    // The area is the widgets' Qt parent and would delete them as well, so this object has to be
    // destroyed while the area is still alive.
    for (auto& b : boxes_) {
        if (b) delete b->widget;
    }
}

QWidget* ControlWidgets::widget(int posizione) const {
    const auto& b = boxes_.at(static_cast<size_t>(posizione));
    return b ? b->widget : nullptr;
}

// Builds the widget and its connections only; position, font, colours and text come from the
// applica call that follows with tutto set.
void ControlWidgets::crea(Box& b, const Controllo& c, int posizione) {
    b.posizione = posizione;
    switch (c.tipo) {
        case TipoControllo::Testo:
            if (c.multilinea) {
                b.pannello = new QTextEdit(area_);
                b.pannello->setAcceptRichText(false);
                b.pannello->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                if (c.colonne > 0) {
                    // One row per fixed-width line of text, however the words fall.
                    b.pannello->setLineWrapMode(QTextEdit::FixedColumnWidth);
                    b.pannello->setLineWrapColumnOrWidth(c.colonne);
                    b.pannello->setWordWrapMode(QTextOption::WrapAnywhere);
                } else {
                    b.pannello->setLineWrapMode(QTextEdit::WidgetWidth);
                }
                // Mouse events of a text panel reach its viewport, not the panel itself, so the
                // filter that makes clicks of them has to sit there.
                b.pannello->viewport()->installEventFilter(this);
                b.widget = b.pannello;
            } else {
                b.riga = new QLineEdit(area_);
                // textEdited fires for the person's edits but not for setText, so a text applied
                // from the model does not come back as an event.
                connect(b.riga, &QLineEdit::textEdited, this, [this, posizione](const QString& t) {
                    Evento e;
                    e.tipo = Evento::Tipo::TestoCambiato;
                    e.controllo = posizione;
                    e.testo = t.toStdString();
                    coda_.push(std::move(e));
                });
                b.widget = b.riga;
            }
            break;
        case TipoControllo::Lista:
            b.lista = new QListWidget(area_);
            b.lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The game moves the list's choice with the keys itself.
            b.lista->setFocusPolicy(Qt::NoFocus);
            // Capturing the Box by reference works because it lives on the heap behind its
            // unique_ptr and its slot is not filled twice. itemClicked, unlike a signal for the
            // current row, stays silent when applica moves the selection.
            connect(b.lista, &QListWidget::itemClicked, this, [this, &b](QListWidgetItem* item) {
                Evento e;
                e.tipo = Evento::Tipo::SceltaLista;
                e.controllo = b.posizione;
                e.indice = b.lista->row(item);
                coda_.push(std::move(e));
            });
            b.widget = b.lista;
            break;
        case TipoControllo::Bottone:
            b.bottone = new QPushButton(area_);
            b.bottone->setFocusPolicy(Qt::NoFocus);
            connect(b.bottone, &QPushButton::clicked, this, [this, posizione] {
                Evento e;
                e.tipo = Evento::Tipo::Click;
                e.controllo = posizione;
                coda_.push(std::move(e));
            });
            b.widget = b.bottone;
            break;
        case TipoControllo::Immagine:
        case TipoControllo::Linea:
            break;
    }
}

void ControlWidgets::applicaTesto(Box& b, const Controllo& c) {
    if (b.riga) {
        const QString t = QString::fromStdString(c.testo);
        // Setting an equal text would still move the cursor to the end and drop the selection, so
        // it is skipped.
        if (b.riga->text() != t) b.riga->setText(t);
    } else if (b.pannello) {
        b.pannello->setPlainText(plainText(c.testo));
        QTextOption opzione(c.centrato ? Qt::AlignHCenter : Qt::AlignLeft);
        // The new option replaces the document's whole default, wrap mode included, and a fresh
        // one wraps at words; fixed-column panels need their mode set again.
        if (c.colonne > 0) opzione.setWrapMode(QTextOption::WrapAnywhere);
        b.pannello->document()->setDefaultTextOption(opzione);
    } else if (b.bottone) {
        b.bottone->setText(QString::fromStdString(c.testo));
    }
}

void ControlWidgets::applica(Box& b, const Controllo& c, const TableGeometry& g, bool tutto) {
    const Controllo& a = b.applicato;
    QWidget* w = b.widget;
    // A new scale changes the rectangle and the font of a control even when its model state stands
    // still.
    const bool scala = tutto || g.scala != b.geometria.scala;

    if (scala || c.left != a.left || c.top != a.top || c.width != a.width || c.height != a.height)
        w->setGeometry(pixelRect(c, g.scala));
    if (scala || c.punti != a.punti) w->setFont(tableFont(g.pixelFont(c.punti), w->logicalDpiY()));
    if (tutto || c.sfondo != a.sfondo || c.coloreTesto != a.coloreTesto) {
        QPalette pal = w->palette();
        const QColor sfondo = qcolor(c.sfondo), testo = qcolor(c.coloreTesto);
        // Base and Text colour the text boxes and lists, Button and ButtonText the buttons;
        // setting all four spares telling the kinds apart. The Disabled group keeps the toolkit's
        // colours.
        for (auto gruppo : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(gruppo, QPalette::Base, sfondo);
            pal.setColor(gruppo, QPalette::Button, sfondo);
            pal.setColor(gruppo, QPalette::Text, testo);
            pal.setColor(gruppo, QPalette::ButtonText, testo);
        }
        w->setPalette(pal);
    }
    if (tutto || c.bordo != a.bordo || c.solaLettura != a.solaLettura || c.centrato != a.centrato ||
        c.barraVerticale != a.barraVerticale || c.maxCaratteri != a.maxCaratteri) {
        if (b.riga) {
            b.riga->setFrame(c.bordo);
            b.riga->setReadOnly(c.solaLettura);
            b.riga->setAlignment(c.centrato ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            const QValidator* limite = b.riga->validator();
            b.riga->setValidator(c.maxCaratteri > 0 ? new LimiteCaratteri(c.maxCaratteri, b.riga)
                                                    : nullptr);
            // setValidator does not delete the one it replaces, which would otherwise stay a child
            // of the box until the box goes. It is deleted only after the swap, so the box does
            // not point to a dead object; with no old validator this does nothing.
            delete limite;
            // A read-only box shows a text; it does not take the keyboard.
            b.riga->setFocusPolicy(c.solaLettura ? Qt::NoFocus : Qt::StrongFocus);
        } else if (b.pannello) {
            b.pannello->setFrameShape(c.bordo ? QFrame::StyledPanel : QFrame::NoFrame);
            b.pannello->setReadOnly(c.solaLettura);
            b.pannello->setVerticalScrollBarPolicy(c.barraVerticale ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAlwaysOff);
            b.pannello->setFocusPolicy(c.solaLettura ? Qt::NoFocus : Qt::StrongFocus);
            b.pannello->document()->setDefaultTextOption(
                QTextOption(c.centrato ? Qt::AlignHCenter : Qt::AlignLeft));
        } else if (b.lista) {
            b.lista->setFrameShape(c.bordo ? QFrame::StyledPanel : QFrame::NoFrame);
        }
    }
    bool testoApplicato = true;
    if (tutto || c.testo != a.testo) {
        // While the person's typing still waits in the queue, the model holds an older text:
        // leave the box alone until the game has seen the typing.
        if (b.riga && !c.solaLettura && !tutto && editPending(coda_, b.posizione)) {
            testoApplicato = false;
        } else {
            applicaTesto(b, c);
        }
    }
    if (b.lista && (tutto || c.voci != a.voci)) {
        b.lista->clear();
        for (const std::string& v : c.voci) b.lista->addItem(QString::fromStdString(v));
    }
    // Refilling the list loses its current row, so the selection is set again after new items even
    // when its number is unchanged.
    if (b.lista && (tutto || c.voci != a.voci || c.selezione != a.selezione))
        b.lista->setCurrentRow(c.selezione);
    if (tutto || c.visibile != a.visibile) {
        if (!c.visibile) lasciaLaTastiera(*w);
        w->setVisible(c.visibile);
    }
    // A control wholly off the table is merely cut away by the area and still counts as visible to
    // Qt, so the hiding step above does not cover it.
    if (c.visibile && !area_->rect().intersects(w->geometry())) lasciaLaTastiera(*w);

    // a refers to b.applicato, so the old text has to be copied before the next line overwrites
    // it.
    const std::string testoPrecedente = a.testo;
    b.applicato = c;
    // Keeping the old text makes the next pass see a difference and try again. Say "Bo" was
    // applied, the person has typed "Bob" and the model says "Al": the box keeps "Bob" and
    // applicato keeps "Bo". Once the model says "Bob" too, applicaTesto runs, finds the box equal
    // and leaves the cursor alone.
    if (!testoApplicato) {
        b.applicato.testo = testoPrecedente;
        rinvio_ = true;
    }
    b.geometria = g;
}

// A control going out of sight gives the keys to the table first: left alone, the toolkit would
// hand them to the next box in the chain or leave them on the hidden one, and what the person
// typed next would change a name nobody sees.
void ControlWidgets::lasciaLaTastiera(QWidget& w) {
    // The window's focus widget is known even while the window is inactive, and it may be a child
    // of the control, hence the ancestor test.
    const QWidget* fuoco = w.window()->focusWidget();
    if (fuoco && (fuoco == &w || w.isAncestorOf(fuoco)) && area_->parentWidget())
        area_->parentWidget()->setFocus(Qt::OtherFocusReason);
}

bool ControlWidgets::sincronizza(const TableGeometry& geometria) {
    // Cleared on each pass, so the result speaks for this pass alone.
    rinvio_ = false;
    const auto& cs = finestra_.controlli();
    for (size_t i = 0; i < cs.size(); ++i) {
        const Controllo& c = cs[i];
        if (c.tipo != TipoControllo::Testo && c.tipo != TipoControllo::Lista &&
            c.tipo != TipoControllo::Bottone)
            continue;
        auto& b = boxes_[i];
        // A new Box holds default state, which could equal the model's by chance while the widget
        // looks different; nuovo therefore makes applica set everything.
        const bool nuovo = !b;
        if (nuovo) {
            b = std::make_unique<Box>();
            crea(*b, c, static_cast<int>(i));
        }
        if (!b->widget) continue;
        applica(*b, c, geometria, nuovo);
    }
    // Raising in sequence leaves the last on top: with 4, 2, 7 control 7 covers the others. This
    // follows the loop above so that widgets made in this pass take part; positions of pictures
    // and lines have no box and are passed over.
    if (finestra_.ordine() != ordineApplicato_) {
        ordineApplicato_ = finestra_.ordine();
        for (int i : ordineApplicato_) {
            if (boxes_[static_cast<size_t>(i)] && boxes_[static_cast<size_t>(i)]->widget)
                boxes_[static_cast<size_t>(i)]->widget->raise();
        }
    }
    return rinvio_;
}

bool ControlWidgets::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        for (const auto& b : boxes_) {
            if (!b || !b->pannello || b->pannello->viewport() != watched) continue;
            // Qt sends the release to the widget that took the press even when the pointer has
            // left it, so a press dragged off the panel is dropped by the rectangle test.
            if (m->button() == Qt::LeftButton &&
                b->pannello->viewport()->rect().contains(m->position().toPoint())) {
                Evento e;
                e.tipo = Evento::Tipo::Click;
                e.controllo = b->posizione;
                coda_.push(std::move(e));
            }
            break;
        }
    }
    // The release is only observed: the base class answers false, and the panel still handles it
    // as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace tressette
