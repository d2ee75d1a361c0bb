// SPDX-License-Identifier: GPL-3.0-or-later
// The window model written as text for tests that drive the real window from outside.
#include "platform/qt/model_dump.h"

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "platform/qt/message_boxes.h"
#include "platform/qt/table_widget.h"
#include "qt_platform_fixture.h"

namespace tressette {
namespace {

// Checks the text form of the window model, one record per line, and when it is written to its
// file. The first test builds a model and calls modelText directly; the others go through
// ModelDump, made by hand or by the platform from an environment variable, and read the file back.
// Expected lines are searched for with their line breaks, so a match must begin at the start of a
// line and, where the break closes it too, cover the whole line.
bool contiene(const std::string& testo, const std::string& riga) {
    return testo.find(riga) != std::string::npos;
}

// A file that cannot be opened reads as empty text, so a search in it finds nothing and the check
// fails.
std::string leggi(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll().toStdString();
}

TEST(ModelText, RecordsEveryPartOfTheWindow) {
    TextMeasures misure;
    FinestraDelGioco f(misure);
    f.muovi(carta(27), 100.5, 200.25);
    f.visibile(carta(27), true);
    f.tag(carta(27), "in \"mano\"");
    f.testo({Ctl::TxtAccuso, 1}, "Tre assi\nNapoletana");
    f.menu().checked(Voce::velocita_gioco, 2, true);
    f.menu().enabled(Voce::continue_, 0, false);
    Superficie& s = f.superficie();
    s.dimensioneFont(10);
    s.posizione(349, 55);
    s.scrivi("SCORES", false);
    s.dipingi(kDorsoVerticale, 10, 20, 64, 102);

    TableOnScreen schermo;
    schermo.origine = QPointF(5, 25);
    schermo.geometria = TableGeometry::per(QSizeF(1000, 675));
    schermo.larghezza = 1000;
    schermo.altezza = 675;
    // The null pointer stands in the place of the message boxes: the text can be made without
    // them.
    const std::string t = modelText(f.finestra(), schermo, nullptr);

    // Searching backwards from position 0 can match at the very start alone, so this must be the
    // first line. At scale 1.125 the height of 675 holds 600 units; margins of 50 leave 900 pixels
    // of the width, which is 800 units.
    EXPECT_EQ(t.rfind("tavolo 5 25 1.125 50 0 1000 675 1\n", 0), 0u) << t.substr(0, 80);
    EXPECT_TRUE(contiene(t, "\nfinestra \"Kelmosa - Tressette\"\n"));
    // The backslashes are doubled for C++: in the file each quote inside the tag has one backslash
    // before it. A line break in a text is likewise written as a backslash and an n, which keeps a
    // record on one line.
    EXPECT_TRUE(contiene(
        t, "\nctl carta 27 Immagine 100.5 200.25 64 102 1 \"in \\\"mano\\\"\" \"\" carta:27\n"));
    EXPECT_TRUE(contiene(t, "\nctl TxtAccuso 1 Testo "));
    EXPECT_TRUE(contiene(t, "\"Tre assi\\nNapoletana\" -\n"));
    EXPECT_TRUE(contiene(t, "\nvoci List1 0 \"None\" \"Volo\" \"Busso\" \"Striscio\"\n"));
    EXPECT_TRUE(contiene(t, "\nmenu menu_game 0 0 1 -1 \"&Partita       \"\n"));
    EXPECT_TRUE(contiene(t, "\nmenu continue 0 0 0 0 \"Continua\"\n"));
    // After the index come the mark and the enabled state: 1 1 for the marked speed here, 0 0 for
    // the disabled continue above.
    EXPECT_TRUE(contiene(t, "\nmenu velocità_gioco 2 1 1 7 \"Media\"\n"));
    EXPECT_TRUE(contiene(t, "\ntesto 349 55 10 #000080 \"SCORES\"\n"));
    // A painted image is recorded by its edges, not its size: 10 + 64 = 74 on the right and 20 +
    // 102 = 122 at the bottom.
    EXPECT_TRUE(contiene(t, "\ndipinto dorsov 10 20 74 122\n"));
    // Not yet created: the copies of the name box.
    EXPECT_FALSE(contiene(t, "ctl TxtPlayer 2 "));
    // The closing line lets a reader tell a finished text from one cut short.
    EXPECT_EQ(t.substr(t.size() - 5), "fine\n");
}

TEST_F(QtPlatformTest, TheDumpFollowsTheModelAndTheOpenBox) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("modello.txt"));
    ModelDump dump(file, f.finestra(), p->tavolo(), p->messaggi());

    // With true the file is written before the call returns, so it can be read straight away.
    dump.primaDiAttendere(true);
    std::string t = leggi(file);
    EXPECT_TRUE(contiene(t, "\nctl carta 12 Immagine 453.3333 306.6667 64 102 0 "));
    EXPECT_EQ(t.substr(t.size() - 5), "fine\n");

    // A change made soon after a write reaches the file within the interval.
    f.muovi(carta(12), 10, 20);
    dump.primaDiAttendere(false);
    // With false the write may be put off, since one has just been made. The pump has to run for
    // it to happen, and 250 ms leaves room for the interval.
    pompa(250);
    t = leggi(file);
    EXPECT_TRUE(contiene(t, "\nctl carta 12 Immagine 10 20 64 102 0 "));

    // A tag is part of the model too.
    f.tag(carta(12), "giocata");
    dump.primaDiAttendere(true);
    EXPECT_TRUE(contiene(leggi(file), "\nctl carta 12 Immagine 10 20 64 102 0 \"giocata\" "));

    p->apriMessaggio("Ripetere, prego", "Tressette", 1);
    dump.primaDiAttendere(true);
    EXPECT_TRUE(contiene(leggi(file), "\nmessaggio \"Tressette\" \"Ripetere, prego\" 0\n"));
}

TEST(ModelDumpFromEnvironment, WrittenBeforeTheGameWaits) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("modello.txt"));
    qputenv("SDL_AUDIODRIVER", "dummy");
    // The variable must be set before the platform is built. It is cleared right after, so
    // platforms built by later tests do not write to this file.
    qputenv(ModelDump::kVariabile, file.toLocal8Bit());
    TextMeasures misure;
    FinestraDelGioco f(misure);
    PiattaformaQt p(f.finestra());
    qunsetenv(ModelDump::kVariabile);
    f.visibile(carta(3), true);
    // A wait without a deadline ends when an event comes; this 20 ms timer supplies one, or the
    // test would hang.
    p.timer(0, 20, true);
    p.attendi(std::nullopt);  // a wait without deadline writes first
    EXPECT_TRUE(contiene(leggi(file), "\nctl carta 3 Immagine 453.3333 306.6667 64 102 1 "));
}

}  // namespace
}  // namespace tressette
