// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/event_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace tressette {
namespace {

Evento evento(Evento::Tipo t, int indice = 0) {
    Evento e;
    e.tipo = t;
    e.indice = indice;
    return e;
}

std::vector<Evento> svuota(EventQueue& q) {
    std::vector<Evento> out;
    Evento e;
    while (q.pop(e)) out.push_back(e);
    return out;
}

TEST(EventQueue, KeepsOrderAndHoldsOneTickPerTimer) {
    EventQueue q;
    q.pushTick(0);
    q.push(evento(Evento::Tipo::MouseGiu, 27));
    q.pushTick(0);  // the first tick still waits: dropped
    q.pushTick(1);
    q.push(evento(Evento::Tipo::MouseSu, 27));
    const auto v = svuota(q);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].tipo, Evento::Tipo::Timer);
    EXPECT_EQ(v[0].timer, 0);
    EXPECT_EQ(v[1].tipo, Evento::Tipo::MouseGiu);
    EXPECT_EQ(v[2].timer, 1);
    EXPECT_EQ(v[3].tipo, Evento::Tipo::MouseSu);

    // Once taken, the timer's next tick is queued again, behind what came before it.
    q.push(evento(Evento::Tipo::Click));
    q.pushTick(0);
    const auto w = svuota(q);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].tipo, Evento::Tipo::Timer);
}

TEST(EventQueue, DroppingATimersTicksLeavesTheRest) {
    EventQueue q;
    q.pushTick(2);
    q.pushTick(3);
    q.push(evento(Evento::Tipo::SceltaLista, 2));
    q.dropTicks(2);
    const auto v = svuota(q);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].timer, 3);
    EXPECT_EQ(v[1].tipo, Evento::Tipo::SceltaLista);
    // The dropped timer may tick again.
    q.pushTick(2);
    EXPECT_EQ(q.size(), 1u);
}

}  // namespace
}  // namespace tressette
