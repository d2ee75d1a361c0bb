// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/pump.h"

#include <cmath>

#include "events/timer_ids.h"
#include "events/timings.h"

namespace tressette {

// Every wait here runs one loop: take an event, route it through gestisci, test the condition
// again, and block when the queue is empty. gestisci files box answers and finished jobs by id and
// raises the pacing flag that ritardo polls. Other events go to the dispatcher, whose handlers may
// start a nested wait on the same stack.
void Eventi::runPendingEvents() {
    Evento e;
    while (p_.prossimoEvento(e)) gestisci(e);
}

void Eventi::waitUntilTime(double ms) {
    Evento e;
    for (;;) {
        while (p_.adessoMs() < ms && p_.prossimoEvento(e)) gestisci(e);
        // The inner loop ends on the deadline or on an empty queue, so the clock decides which it
        // was before blocking.
        if (p_.adessoMs() >= ms) return;
        p_.attendi(ms);
    }
}

void Eventi::ritardo(double tempo) {
    *tempoScaduto_ = 0;
    // With a base of 30, the 0.2 units after a dealt card give 6100 / 30, cut to 203 ms.
    const double ms = std::floor(tempo * tempi::kMsPerUnita / static_cast<double>(*ritardoBase_));
    const uint32_t da = inizioAttesa();
    // Inside a sequence already hurried the count has moved on, so the timer is not even started.
    if (!affrettato(da)) {
        p_.timer(IdTimer::Timer1, ms, true);
        waitUntil([&] { return *tempoScaduto_ != 0 || affrettato(da); });
        p_.timer(IdTimer::Timer1, ms, false);
    }
    // A hurried pause ends as an expired one does.
    *tempoScaduto_ = -1;
}

void Eventi::Timer1_Timer() {
    *tempoScaduto_ = -1;
}

int Eventi::MsgBox(const std::string& testo, const std::string& titolo) {
    // Every box has its own id and answer: a box opened by a handler while another box waits
    // returns only when its own box closes.
    const int id = ++ultimoMessaggio_;
    p_.apriMessaggio(testo, titolo, id);
    waitUntil([&] { return risposteMessaggi_.count(id) != 0; });
    const int risposta = risposteMessaggi_[id];
    risposteMessaggi_.erase(id);
    return risposta;
}

bool Eventi::domanda(const std::string& testo, const std::string& titolo, const std::string& si,
                     const std::string& no, Predefinita predefinita) {
    const int id = ++ultimoMessaggio_;
    p_.apriDomanda(testo, titolo, id, si, no, predefinita);
    waitUntil([&] { return risposteMessaggi_.count(id) != 0; });
    const int risposta = risposteMessaggi_[id];
    risposteMessaggi_.erase(id);
    return risposta == kRispostaSi;
}

void Eventi::gestisci(const Evento& e) {
    if (e.tipo == Evento::Tipo::MessaggioChiuso) {
        risposteMessaggi_[e.id] = e.indice;
    } else if (e.tipo == Evento::Tipo::LavoroFinito) {
        lavoriFiniti_.insert(e.id);
    } else if (e.tipo == Evento::Tipo::Timer && e.timer == IdTimer::Timer1) {
        // The pointer is null until passo binds it.
        if (tempoScaduto_) Timer1_Timer();
    } else {
        d_.gestisci(e);
    }
}

}  // namespace tressette
