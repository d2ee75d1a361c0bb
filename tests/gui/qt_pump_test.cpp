// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pump on the real platform: waiting, timers and their ticks.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

#include "qt_platform_fixture.h"

namespace tressette {
namespace {

long contaTick(const std::deque<Evento>& eventi, IdTimer id) {
    return std::count_if(eventi.begin(), eventi.end(), [id](const Evento& e) {
        return e.tipo == Evento::Tipo::Timer && e.timer == id;
    });
}

// Lets Qt run without the game taking any event.
void soloQt(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TEST_F(QtPlatformTest, WaitBlocksUntilTheTimerTicks) {
    constexpr double kIntervallo = 60;
    p->timer(IdTimer::Timer1, kIntervallo, true);
    const double inizio = p->adessoMs();
    p->attendi(std::nullopt);
    const double atteso = p->adessoMs() - inizio;
    Evento e;
    ASSERT_TRUE(p->prossimoEvento(e));
    EXPECT_EQ(e.tipo, Evento::Tipo::Timer);
    EXPECT_EQ(e.timer, IdTimer::Timer1);
    // The wait lasted until the tick: a tick cannot come before its interval has passed.
    EXPECT_GE(atteso, kIntervallo - 1);
}

TEST_F(QtPlatformTest, WaitEndsAtItsDeadlineWhenNothingHappens) {
    const double fino = p->adessoMs() + 40;
    p->attendi(fino);
    EXPECT_GE(p->adessoMs(), fino);
    Evento e;
    EXPECT_FALSE(p->prossimoEvento(e));
}

TEST_F(QtPlatformTest, TicksOfTwoTimersArriveInTurn) {
    p->timer(IdTimer::Timer1, 10, true);
    p->timer(IdTimer::Timer3, 35, true);
    const auto eventi = pompa(200);
    ASSERT_FALSE(eventi.empty());
    EXPECT_EQ(eventi.front().timer, IdTimer::Timer1);
    long t1 = 0, t3 = 0;
    for (const Evento& e : eventi) {
        ASSERT_EQ(e.tipo, Evento::Tipo::Timer);
        (e.timer == IdTimer::Timer1 ? t1 : t3) += 1;
    }
    EXPECT_GT(t3, 0);
    EXPECT_GT(t1, t3);
}

TEST_F(QtPlatformTest, AWaitingTickIsNotQueuedAgain) {
    p->timer(IdTimer::EOcarta, 1, true);
    soloQt(50);  // dozens of intervals pass while the game takes nothing
    EXPECT_EQ(contaTick(p->coda().events(), IdTimer::EOcarta), 1);

    // Taking it lets the next tick in.
    Evento e;
    ASSERT_TRUE(p->coda().pop(e));
    soloQt(20);
    EXPECT_EQ(contaTick(p->coda().events(), IdTimer::EOcarta), 1);
}

TEST_F(QtPlatformTest, AStoppedTimerDeliversNoFurtherTick) {
    p->timer(IdTimer::NScarta, 1, true);
    soloQt(20);
    ASSERT_EQ(contaTick(p->coda().events(), IdTimer::NScarta), 1);
    // Stopping drops the tick still waiting too: no tick of the old period arrives later.
    p->timer(IdTimer::NScarta, 1, false);
    for (const Evento& e : pompa(40)) EXPECT_NE(e.timer, IdTimer::NScarta);
}

TEST_F(QtPlatformTest, RestartingATimerStartsAFreshInterval) {
    p->timer(IdTimer::Timer1, 5, true);
    soloQt(20);
    ASSERT_EQ(contaTick(p->coda().events(), IdTimer::Timer1), 1);
    // The tick of the old period goes; the new period's first tick comes a whole interval on.
    constexpr double kIntervallo = 80;
    p->timer(IdTimer::Timer1, kIntervallo, true);
    const double inizio = p->adessoMs();
    EXPECT_EQ(contaTick(p->coda().events(), IdTimer::Timer1), 0);
    p->attendi(std::nullopt);
    EXPECT_GE(p->adessoMs() - inizio, kIntervallo - 1);
}

}  // namespace
}  // namespace tressette
