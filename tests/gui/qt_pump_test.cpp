// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pump on the real platform: waiting, timers and their ticks.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "qt_platform_fixture.h"

namespace tressette {
namespace {

long contaTick(const std::deque<Evento>& eventi, int id) {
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
    p->timer(0, kIntervallo, true);
    const double inizio = p->adessoMs();
    p->attendi(std::nullopt);
    const double atteso = p->adessoMs() - inizio;
    Evento e;
    ASSERT_TRUE(p->prossimoEvento(e));
    EXPECT_EQ(e.tipo, Evento::Tipo::Timer);
    EXPECT_EQ(e.timer, 0);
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
    p->timer(0, 10, true);
    p->timer(1, 35, true);
    const auto eventi = pompa(200);
    ASSERT_FALSE(eventi.empty());
    EXPECT_EQ(eventi.front().timer, 0);
    long t1 = 0, t3 = 0;
    for (const Evento& e : eventi) {
        ASSERT_EQ(e.tipo, Evento::Tipo::Timer);
        (e.timer == 0 ? t1 : t3) += 1;
    }
    EXPECT_GT(t3, 0);
    EXPECT_GT(t1, t3);
}

TEST_F(QtPlatformTest, AWaitingTickIsNotQueuedAgain) {
    p->timer(2, 1, true);
    soloQt(50);  // dozens of intervals pass while the game takes nothing
    EXPECT_EQ(contaTick(p->coda().events(), 2), 1);

    // Taking it lets the next tick in.
    Evento e;
    ASSERT_TRUE(p->coda().pop(e));
    soloQt(20);
    EXPECT_EQ(contaTick(p->coda().events(), 2), 1);
}

TEST_F(QtPlatformTest, AStoppedTimerDeliversNoFurtherTick) {
    p->timer(3, 1, true);
    soloQt(20);
    ASSERT_EQ(contaTick(p->coda().events(), 3), 1);
    // Stopping drops the tick still waiting too: no tick of the old period arrives later.
    p->timer(3, 1, false);
    for (const Evento& e : pompa(40)) EXPECT_NE(e.timer, 3);
}

TEST_F(QtPlatformTest, RestartingATimerStartsAFreshInterval) {
    p->timer(0, 5, true);
    soloQt(20);
    ASSERT_EQ(contaTick(p->coda().events(), 0), 1);
    // The tick of the old period goes; the new period's first tick comes a whole interval on.
    constexpr double kIntervallo = 80;
    p->timer(0, kIntervallo, true);
    const double inizio = p->adessoMs();
    EXPECT_EQ(contaTick(p->coda().events(), 0), 0);
    p->attendi(std::nullopt);
    EXPECT_GE(p->adessoMs() - inizio, kIntervallo - 1);
}

}  // namespace
}  // namespace tressette

namespace tressette {
namespace {

// Work run aside goes on another thread while the window's events keep coming; its end is
// reported through the pump with its own id.
TEST_F(QtPlatformTest, WorkAsideRunsOnAnotherThreadAndReportsItsEnd) {
    std::atomic<bool> altroThread{false};
    const std::thread::id principale = std::this_thread::get_id();
    std::atomic<bool> lascia{false};
    p->inDisparte(7, [&] {
        altroThread = std::this_thread::get_id() != principale;
        while (!lascia) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    // The window's timer ticks while the work goes on.
    p->timer(0, 5, true);
    bool tick = false;
    for (const Evento& e : pompa(60)) tick = tick || e.tipo == Evento::Tipo::Timer;
    p->timer(0, 5, false);
    EXPECT_TRUE(tick);
    lascia = true;
    const auto fine = attendiEvento(Evento::Tipo::LavoroFinito);
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->id, 7);
    EXPECT_TRUE(altroThread);
}

}  // namespace
}  // namespace tressette
