// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pump and its waits. Every queued event reaches its handler from here, on the
// program's own stack: the pump keeps the message boxes' answers and the pacing delay's timer
// for itself and hands every other event to the dispatcher the game gives it.
//
// Waiting is cooperative on one thread: every wait runs the queued events (whose handlers may
// wait in turn) and then tests its condition; between events the platform blocks.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/platform.h"

namespace tressette {

// Receives the events the pump does not keep for itself.
class Dispatcher {
  public:
    virtual ~Dispatcher() = default;
    virtual void gestisci(const Evento& e) = 0;
};

class Eventi {
  public:
    Eventi(Piattaforma& p, Dispatcher& d) : p_(p), d_(d) {}

    // The pacing delay's divisor (the game speed x 10) and its expiry flag, both kept by the
    // game's state record.
    void passo(const float& ritardoBase, int16_t& tempoScaduto) {
        ritardoBase_ = &ritardoBase;
        tempoScaduto_ = &tempoScaduto;
    }

    // Lets every queued event run.
    void runPendingEvents();

    // Runs queued events one at a time until the condition holds, blocking between them.
    template <typename Condizione>
    void waitUntil(Condizione&& finito) {
        for (;;) {
            Evento e;
            while (!finito() && p_.prossimoEvento(e)) gestisci(e);
            if (finito()) return;
            p_.attendi(std::nullopt);
        }
    }

    // Lets events run until the monotonic time reaches ms.
    void waitUntilTime(double ms);

    // A pause of the game: `tempo` units, each lasting 30500 / (speed x 10) milliseconds. A
    // hurry ends it at once.
    void ritardo(double tempo);

    // Hurrying: the person may end the pause, slide or call animation in progress at once. The
    // hurries are counted; a wait that may be hurried remembers the count it started from and
    // ends as soon as the count moves on. Inside a Sequenza every wait starts from the count the
    // sequence started from, so one hurry ends the whole run.
    void affretta() { ++fretta_; }
    uint32_t inizioAttesa() const { return sequenza_ ? *sequenza_ : fretta_; }
    bool affrettato(uint32_t da) const { return fretta_ != da; }

    // A run of pauses and movements that one hurry ends whole: a deal, a gathering, a call.
    class Sequenza {
      public:
        explicit Sequenza(Eventi& e) : e_(e), prima_(e.sequenza_) {
            if (!e.sequenza_) e.sequenza_ = e.fretta_;
        }
        ~Sequenza() { e_.sequenza_ = prima_; }
        Sequenza(const Sequenza&) = delete;
        Sequenza& operator=(const Sequenza&) = delete;

      private:
        Eventi& e_;
        std::optional<uint32_t> prima_;
    };
    void Timer1_Timer();

    // Opens a message box and waits for its own answer.
    int MsgBox(const std::string& testo, const std::string& titolo);
    // Asks a question with two answers and waits for it: true for the first (`si`). Invio
    // gives the answer `predefinita` names.
    bool domanda(const std::string& testo, const std::string& titolo, const std::string& si,
                 const std::string& no, Predefinita predefinita = Predefinita::Si);

    // Runs a piece of work off the window's thread and waits for its result while events keep
    // running. The work gets its own copies of what it reads: the program's thread goes on.
    template <typename Lavoro>
    auto inDisparte(Lavoro lavoro) -> decltype(lavoro()) {
        using Risultato = decltype(lavoro());
        auto risultato = std::make_shared<std::optional<Risultato>>();
        const int id = ++ultimoLavoro_;
        p_.inDisparte(id, [risultato, lavoro = std::move(lavoro)]() mutable {
            risultato->emplace(lavoro());
        });
        waitUntil([&] { return lavoriFiniti_.count(id) != 0; });
        lavoriFiniti_.erase(id);
        return std::move(**risultato);
    }

    Piattaforma& piattaforma() { return p_; }

  private:
    void gestisci(const Evento& e);

    Piattaforma& p_;
    Dispatcher& d_;
    const float* ritardoBase_ = nullptr;
    int16_t* tempoScaduto_ = nullptr;
    int ultimoMessaggio_ = 0;              // the id given to the last box opened
    std::map<int, int> risposteMessaggi_;  // answers of boxes not yet collected, by id
    int ultimoLavoro_ = 0;
    std::set<int> lavoriFiniti_;
    uint32_t fretta_ = 0;               // hurries so far
    std::optional<uint32_t> sequenza_;  // the count the sequence in progress started from
};

}  // namespace tressette
