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
    q.pushTick(IdTimer::Timer1);
    q.push(evento(Evento::Tipo::MouseGiuCarta, 27));
    q.pushTick(IdTimer::Timer1);  // the first tick still waits: dropped
    q.pushTick(IdTimer::Timer3);
    q.push(evento(Evento::Tipo::MouseSuCarta, 27));
    const auto v = svuota(q);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].tipo, Evento::Tipo::Timer);
    EXPECT_EQ(v[0].timer, IdTimer::Timer1);
    EXPECT_EQ(v[1].tipo, Evento::Tipo::MouseGiuCarta);
    EXPECT_EQ(v[2].timer, IdTimer::Timer3);
    EXPECT_EQ(v[3].tipo, Evento::Tipo::MouseSuCarta);

    // Once taken, the timer's next tick is queued again, behind what came before it.
    q.push(evento(Evento::Tipo::ClickMazzo));
    q.pushTick(IdTimer::Timer1);
    const auto w = svuota(q);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].tipo, Evento::Tipo::Timer);
}

TEST(EventQueue, DroppingATimersTicksLeavesTheRest) {
    EventQueue q;
    q.pushTick(IdTimer::EOcarta);
    q.pushTick(IdTimer::NScarta);
    q.push(evento(Evento::Tipo::ClickLista, 2));
    q.dropTicks(IdTimer::EOcarta);
    const auto v = svuota(q);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].timer, IdTimer::NScarta);
    EXPECT_EQ(v[1].tipo, Evento::Tipo::ClickLista);
    // The dropped timer may tick again.
    q.pushTick(IdTimer::EOcarta);
    EXPECT_EQ(q.size(), 1u);
}

}  // namespace
}  // namespace tressette
