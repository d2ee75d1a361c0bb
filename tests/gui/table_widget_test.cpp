// SPDX-License-Identifier: GPL-3.0-or-later
// The table widget: where the table units lie, what is painted when, and the mouse.
#include "platform/qt/table_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextEdit>
#include <string>

#include "qt_platform_fixture.h"

namespace tressette {
namespace {

// Checks the table widget from its geometry up to the events it queues. Parameterised cases fix
// how table units map to window pixels; the painting tests then change the game's form, pump the
// event loop and inspect the paint count, the grabbed image or the text control. The mouse tests
// lay out overlapping cards, a deck and a hidden card, send Qt events at table points and read
// what reached the platform's queue. Pumping matters to the painting tests, since a model change
// shows in the paint count only after the loop has run.
struct CasoGeometria {
    double larghezza, altezza;
    // The expected results. The scale is the smaller of width / 800 and height / 600, and the
    // space left over is split evenly: 1280 x 1000 gives min(1.6, 1.67) = 1.6, a table 960 pixels
    // high and margins of (1000 - 960) / 2 = 20.
    double scala, margineX, margineY;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name the size in a
// failure; it must stay in the namespace of the type.
void PrintTo(const CasoGeometria& c, std::ostream* os) {
    *os << c.larghezza << " x " << c.altezza;
}

class TableGeometryTest : public ::testing::TestWithParam<CasoGeometria> {};

TEST_P(TableGeometryTest, OneScaleTheTableCentred) {
    const CasoGeometria c = GetParam();
    const TableGeometry g = TableGeometry::per(QSizeF(c.larghezza, c.altezza));
    EXPECT_DOUBLE_EQ(g.scala, c.scala);
    EXPECT_DOUBLE_EQ(g.margineX, c.margineX);
    EXPECT_DOUBLE_EQ(g.margineY, c.margineY);
    // A table point and back.
    const QPointF px = g.punto(400, 300);
    EXPECT_DOUBLE_EQ(px.x(), c.larghezza / 2);
    EXPECT_DOUBLE_EQ(px.y(), c.altezza / 2);
    // Going to pixels and back multiplies, adds, subtracts and divides, so the result may differ
    // in the last bits and needs a tolerance.
    EXPECT_NEAR(g.inUnita(g.punto(12.3, 45.6)).x(), 12.3, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TableGeometryTest,
                         ::testing::Values(CasoGeometria{800, 600, 1, 0, 0},
                                           CasoGeometria{1600, 600, 1, 400, 0},    // wide
                                           CasoGeometria{1280, 1000, 1.6, 0, 20},  // tall
                                           CasoGeometria{400, 600, 0.5, 0, 150}),
                         [](const ::testing::TestParamInfo<CasoGeometria>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, hence the casts to int, and each size must yield a different
                             // name.
                             return std::to_string(static_cast<int>(info.param.larghezza)) + "x" +
                                    std::to_string(static_cast<int>(info.param.altezza));
                         });

// The colour of bare cloth: a pixel that differs from it has something painted over it.
constexpr QRgb kVerde = qRgb(0, 112, 0);

// Takes table units and gives widget pixels under the current geometry, so the checks do not
// depend on the window size.
QPointF pixel(const TableWidget& t, double x, double y) {
    return t.geometria().punto(x, y);
}

TEST_F(QtPlatformTest, AModelChangeIsPaintedAndNothingElseIs) {
    TableWidget& t = p->tavolo();
    // Lets paints still pending from the start finish, or they would be counted as paints without
    // a change.
    pompa(50);
    const auto prima = t.disegni();
    pompa(60);
    EXPECT_EQ(t.disegni(), prima) << "nothing changed, yet the table was painted";

    f.muovi(carta(27), 100, 120);
    f.visibile(carta(27), true);
    pompa(60);
    EXPECT_GT(t.disegni(), prima);

    // grab() renders the widget anew, so it must come after the paint counts have been compared.
    const QImage img = t.grab().toImage();
    const QRectF r = t.rettangolo(f.c(carta(27)));
    EXPECT_NE(img.pixel(r.center().toPoint()), kVerde);
    // Three pixels outside the card's left edge, and below three past its bottom right corner, the
    // cloth must show: the card is painted within its rectangle.
    EXPECT_EQ(img.pixel((r.topLeft() + QPointF(-3, r.height() / 2)).toPoint()), kVerde);
    EXPECT_EQ(img.pixel((r.bottomRight() + QPointF(3, 3)).toPoint()), kVerde);
}

TEST_F(QtPlatformTest, ASubUnitMoveMovesTheCardsPlace) {
    TableWidget& t = p->tavolo();
    f.muovi(carta(5), 200, 200);
    const QRectF prima = t.rettangolo(f.c(carta(5)));
    f.muovi(carta(5), 200.3, 200);
    const QRectF dopo = t.rettangolo(f.c(carta(5)));
    // At scale 1.6 the shift is 0.48 pixels. A place rounded to whole pixels would fail here.
    EXPECT_NEAR(dopo.left() - prima.left(), 0.3 * t.geometria().scala, 1e-9);
    EXPECT_DOUBLE_EQ(dopo.width(), prima.width());
}

TEST_F(QtPlatformTest, TheLastStateOfABurstIsShown) {
    // An animation changes the model far more often than once a display frame.
    const Rif accuso{Ctl::TxtAccuso, 1};
    f.visibile(accuso, true);
    Evento e;
    for (int i = 0; i < 300; ++i) {
        f.muovi(carta(9), i, 300);
        f.testo(accuso, "passo " + std::to_string(i));
        // Gives the platform a turn after each change, so the burst is interleaved with event
        // handling; whatever event comes out is ignored.
        p->prossimoEvento(e);
    }
    pompa(60);
    auto* box =
        qobject_cast<QTextEdit*>(p->tavolo().controlli().widget(FinestraDelGioco::slot(accuso)));
    ASSERT_NE(box, nullptr);
    // The loop's last value is 299. An earlier number would mean that an update in the burst was
    // lost or shown late.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("passo 299"));
}

TEST_F(QtPlatformTest, DrawnTextAndFilledRectangleArePainted) {
    TableWidget& t = p->tavolo();
    f.visibile({Ctl::testo}, false);  // the title picture would cover the text
    Superficie& s = f.superficie();
    s.rettangoloPieno(300, 300, 400, 350, {255, 255, 0});
    // Colour, size and position are state of the surface that scrivi uses, so they are set before
    // it.
    s.coloreTesto({255, 0, 0});
    s.dimensioneFont(30);
    s.posizione(100, 400);
    s.scrivi("MMMM", false);
    pompa(40);
    const QImage img = t.grab().toImage();
    EXPECT_EQ(img.pixel(pixel(t, 350, 325).toPoint()), qRgb(255, 255, 0));
    // Some red pixels where the text was written, none far below it.
    auto rossi = [&](double y0, double y1) {
        int n = 0;
        // Steps of half a unit touch every pixel up to scale 2. Pixels may be counted twice, so
        // the result is only compared with zero.
        for (double y = y0; y < y1; y += 0.5)
            for (double x = 100; x < 100 + s.misure().larghezza("MMMM", 30); x += 0.5) {
                const QRgb c = img.pixel(pixel(t, x, y).toPoint());
                // The limits let in the slightly blended edges of red letters, but neither the
                // cloth, which has no red, nor the yellow rectangle, whose green is 255.
                if (qRed(c) > 200 && qGreen(c) < 80) ++n;
            }
        return n;
    };
    EXPECT_GT(rossi(400, 400 + s.misure().altezzaRiga(30)), 0);
    EXPECT_EQ(rossi(460, 480), 0);
}

// Mouse presses and releases at table points, as the window system delivers them.
class MouseTest : public QtPlatformTest {
  protected:
    void SetUp() override {
        QtPlatformTest::SetUp();
        for (int c : {27, 28}) f.visibile(carta(c), true);
        f.muovi(carta(27), 100, 100);
        f.muovi(carta(28), 130, 100);  // on top of 27's right half
        f.muovi({Ctl::dorsov}, 400, 250);
        f.visibile({Ctl::dorsov}, true);
        f.muovi(carta(30), 600, 450);  // hidden
        // Pumps and then empties the queue, so that events left over from the layout are not taken
        // for results of a test's clicks.
        pompa(30);
        Evento e;
        while (p->coda().pop(e)) {
        }
    }
    // Delivers one event straight to the widget. sendEvent returns after the handler has run, so
    // the queue can be read at once. On release the set of held buttons is empty, as Qt reports
    // the state after the event.
    void mouse(QEvent::Type tipo, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        TableWidget& t = p->tavolo();
        const QPointF pos = t.geometria().punto(x, y);
        QMouseEvent ev(tipo, pos, t.mapToGlobal(pos), b,
                       tipo == QEvent::MouseButtonRelease ? Qt::NoButton : b, Qt::NoModifier);
        QCoreApplication::sendEvent(&t, &ev);
    }
    void click(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        mouse(QEvent::MouseButtonPress, x, y, b);
        mouse(QEvent::MouseButtonRelease, x, y, b);
    }
    // Empties the queue as it reads, so each call returns only the events since the one before.
    std::vector<Evento> presi() {
        std::vector<Evento> v;
        Evento e;
        while (p->coda().pop(e)) v.push_back(e);
        return v;
    }
};

TEST_F(MouseTest, TheTopmostCardAnswers) {
    // Both cards cover this point: 28 starts at x 130 and 27 at x 100, so only the stacking order
    // decides.
    click(140, 150);
    auto v = presi();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].tipo, Evento::Tipo::MouseGiu);
    EXPECT_EQ(v[0].controllo, FinestraDelGioco::slot(carta(28)));
    EXPECT_EQ(v[0].bottone, 1);
    EXPECT_EQ(v[1].tipo, Evento::Tipo::MouseSu);
    EXPECT_EQ(v[1].controllo, FinestraDelGioco::slot(carta(28)));

    // Raising 27 must change the answer at the very same point. The right button is used this
    // time, reported as 2 where the left is 1.
    f.inPrimoPiano(carta(27));
    click(140, 150, Qt::RightButton);
    v = presi();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].controllo, FinestraDelGioco::slot(carta(27)));
    EXPECT_EQ(v[0].bottone, 2);
    EXPECT_EQ(v[1].controllo, FinestraDelGioco::slot(carta(27)));
    EXPECT_EQ(v[1].bottone, 2);
}

TEST_F(MouseTest, TheReleaseGoesToThePressedCard) {
    mouse(QEvent::MouseButtonPress, 110, 150);
    // No card lies at the release point, yet the event still belongs to card 27, pressed at x 110
    // where 28 does not reach.
    mouse(QEvent::MouseButtonRelease, 500, 500);
    const auto v = presi();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].tipo, Evento::Tipo::MouseSu);
    EXPECT_EQ(v[1].controllo, FinestraDelGioco::slot(carta(27)));
}

TEST_F(MouseTest, TheDeckAnswersAWholeLeftClick) {
    mouse(QEvent::MouseButtonPress, 420, 300);
    // For the deck a press alone reports nothing; the single Click comes with the release.
    EXPECT_TRUE(presi().empty());
    mouse(QEvent::MouseButtonRelease, 420, 300);
    auto v = presi();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].tipo, Evento::Tipo::Click);
    EXPECT_EQ(v[0].controllo, FinestraDelGioco::slot({Ctl::dorsov}));

    // Released elsewhere, or with the right button: no click.
    mouse(QEvent::MouseButtonPress, 420, 300);
    mouse(QEvent::MouseButtonRelease, 600, 300);
    click(420, 300, Qt::RightButton);
    // One check covers both attempts, since neither the stray release nor the right button may
    // queue anything.
    EXPECT_TRUE(presi().empty());
}

TEST_F(MouseTest, AnywhereElseIsTheTable) {
    click(610, 470);  // where the hidden card lies
    click(700, 50);   // bare cloth
    // The window's left edge in table units: with a margin of 80 pixels at scale 1.6 it lies at
    // -50, and the click below lands at -25, halfway into the margin.
    const double margine = -p->tavolo().geometria().margineX / p->tavolo().geometria().scala;
    ASSERT_LT(margine, -5) << "the test window should leave cloth margins at the sides";
    click(margine / 2, 300);  // in the margin
    const auto v = presi();
    // Three whole clicks give three events, so a release over the table adds none.
    ASSERT_EQ(v.size(), 3u);
    for (const Evento& e : v) {
        EXPECT_EQ(e.tipo, Evento::Tipo::MouseGiu);
        // -1 stands for no control. The hidden card at (600, 450) must not answer, though the
        // first click falls in its place.
        EXPECT_EQ(e.controllo, -1);
        EXPECT_EQ(e.bottone, 1);
    }
}

}  // namespace
}  // namespace tressette
