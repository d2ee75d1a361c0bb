// SPDX-License-Identifier: GPL-3.0-or-later
// The name box keeps seven characters as a reader counts them, never half of an emoji, and
// counts them as the game's rule for names does.
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include "platform/qt/control_widgets.h"
#include "platform/qt/table_widget.h"
#include "qt_platform_fixture.h"
#include "rules/player_names.h"
#include "rules/utf8.h"

namespace tressette {
namespace {

int caratteriPerQt(const QString& testo) {
    QTextBoundaryFinder confini(QTextBoundaryFinder::Grapheme, testo);
    int n = 0;
    while (confini.toNextBoundary() != -1) ++n;
    return n;
}

class CasellaDelNome : public QtPlatformTest {
  protected:
    QLineEdit* casella() {
        const Rif nome{Ctl::TxtPlayer, 1};
        f.testo(nome, "");
        f.visibile(nome, true);
        p->aggiornaVista();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 40) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            p->aggiornaVista();
        }
        auto* riga =
            qobject_cast<QLineEdit*>(p->tavolo().controlli().widget(FinestraDelGioco::slot(nome)));
        riga->setFocus();
        return riga;
    }
    // One key for each character, as a keyboard or an input method gives an emoji whole.
    void digita(QWidget* w, const std::vector<std::string>& caratteri) {
        for (const std::string& c : caratteri) {
            QKeyEvent giu(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromStdString(c));
            QCoreApplication::sendEvent(w, &giu);
        }
    }
};

const std::string kEmoji = "\U0001F600";                   // 😀
const std::string kPolliceScuro = "\U0001F44D\U0001F3FD";  // 👍🏽

TEST_F(CasellaDelNome, SetteCaratteriMaiMezzaEmoji) {
    QLineEdit* riga = casella();
    ASSERT_NE(riga, nullptr);
    std::vector<std::string> tasti = {kEmoji};
    for (int i = 0; i < 8; ++i) tasti.push_back(kPolliceScuro);
    digita(riga, tasti);
    std::string atteso = kEmoji;
    for (int i = 0; i < 6; ++i) atteso += kPolliceScuro;
    EXPECT_EQ(riga->text().toStdString(), atteso);
    EXPECT_FALSE(riga->text().contains(QChar::ReplacementCharacter));
    // What reaches the game is whole, and what the game keeps of it is the same.
    std::string ultimo;
    Evento e;
    while (p->coda().pop(e))
        if (e.tipo == Evento::Tipo::TestoCambiato) ultimo = e.testo;
    EXPECT_EQ(ultimo, atteso);
    EXPECT_EQ(nomeAmmesso(ultimo), atteso);

    // Plain letters: seven, as always.
    riga->clear();
    digita(riga, {"L", "u", "n", "g", "h", "i", "s", "s", "i", "m", "o"});
    EXPECT_EQ(riga->text(), QStringLiteral("Lunghis"));
}

// The game's rule counts characters where the window's toolkit does. (For the scripts of India,
// Myanmar and Khmer the toolkit also joins a consonant to the virama before it, beyond Unicode's
// clusters, which the rule keeps: there the box may admit a little more than the rule, and then
// shows the name as the rule cut it.)
TEST(CaratteriComeQt, StessiConfini) {
    const char* testi[] = {
        "Anna",
        "\U0001F600\U0001F44D\U0001F3FD",                               // emoji, skin tone
        "\U0001F1EE\U0001F1F9\U0001F1EB\U0001F1F7\U0001F1EA",           // two flags and a half
        "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466x",  // a family
        "\U0001F469\U0001F3FD\u200D\U0001F4BB",                         // a person at work
        "1\uFE0F\u20E3#",                                               // a keycap
        "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",  // a tag flag
        "e\u0301a\u0308\u0327",                                                    // accents
        "\uD55C\u1100\u1161\u11A8\u1100",                                          // Hangul
        "\u0928\u092E\u0938\u0924\u0947",                                          // Devanagari
        "\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35",                                    // Thai
        "\u0645\u064E\u0631\u0652\u062D\u064E\u0628\u064B\u0627",  // Arabic, vowelled
        "\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD",              // Hebrew, pointed
        "a\u200Db\u200C\U0001F600\u200D",                          // joiners out of place
    };
    for (const char* t : testi) {
        EXPECT_EQ(static_cast<int>(caratteri(t).size()), caratteriPerQt(QString::fromUtf8(t))) << t;
    }
}

}  // namespace
}  // namespace tressette
