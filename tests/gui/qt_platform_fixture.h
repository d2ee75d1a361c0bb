// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window model with the real platform around it, its window shown on the offscreen screen.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <optional>
#include <vector>

#include "form/window_form.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/text_measures.h"

namespace tressette {

class QtPlatformTest : public ::testing::Test {
  protected:
    static constexpr int kLarghezza = 1000, kAltezza = 700;

    void SetUp() override {
        // No sound card in the tests: the dummy driver opens and mixes into nothing.
        qputenv("SDL_AUDIODRIVER", "dummy");
        p = std::make_unique<PiattaformaQt>(f.finestra());
        p->finestraQt().resize(kLarghezza, kAltezza);
        p->finestraQt().show();
        pompa(50);
    }
    void TearDown() override { p.reset(); }

    // Runs the game's pump for about ms milliseconds and returns the events it took.
    std::vector<Evento> pompa(double ms) {
        std::vector<Evento> presi;
        const double fino = p->adessoMs() + ms;
        for (;;) {
            Evento e;
            while (p->prossimoEvento(e)) presi.push_back(e);
            if (p->adessoMs() >= fino) return presi;
            p->attendi(fino);
        }
    }

    // Waits (up to a generous limit, so that a fault fails instead of hanging) for an event
    // of the given kind and returns it.
    std::optional<Evento> attendiEvento(Evento::Tipo tipo, double limiteMs = 10000) {
        const double fino = p->adessoMs() + limiteMs;
        for (;;) {
            Evento e;
            while (p->prossimoEvento(e)) {
                if (e.tipo == tipo) return e;
            }
            if (p->adessoMs() >= fino) return std::nullopt;
            p->attendi(fino);
        }
    }

    TextMeasures misure;
    FinestraDelGioco f{misure};
    std::unique_ptr<PiattaformaQt> p;
};

}  // namespace tressette
