// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The aids a person may use beside the game itself, none of which changes the play: hurrying a
// pause, the bar the keys move over the hand, the last trick shown again, a hint from the
// strongest computer player, and the guide's lines for a first match.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/review/deal_review.h"
#include "form/context.h"
#include "rules/move.h"

namespace tressette {

// The moments the guide explains, each once a match.
// Ripetizione stands for the draw when the last deal is replayed: nothing is drawn then.
enum class Passo : uint8_t { Sorteggio, Cartaro, TuoTurno, Apertura, Foglio, Ripetizione };

class Aiuti : public ParteDelGioco {
  public:
    using ParteDelGioco::ParteDelGioco;

    // True while nothing the person is using is open (a panel, the name editor, the call list,
    // the last trick): a click on the table or the space bar may then hurry the game.
    bool puoAffrettare() const;

    // True while the game waits for the person's card.
    bool toccaAllaPersona() const;
    // The cards of the person's hand that may be played now, left to right.
    std::vector<uint8_t> giocabili() const;

    // The bar over the card the keys point at: moves to the next playable card to the left
    // (verso -1) or right (+1), starting from the left end.
    void spostaEvidenza(int verso);
    uint8_t evidenziata() const { return evidenziata_; }
    void togliEvidenza();

    // The last trick, shown over the table until the next click or key.
    bool ultimaPresaDisponibile() const;
    void ultimaPresa_Click();
    bool ultimaPresaAperta() const { return vistaAperta_; }
    void chiudiUltimaPresa() { vistaAperta_ = false; }

    // The hint: the strongest computer level plays seat 1 on a copy of the record (only what
    // seat 1 may know) off the window's thread; its card is lifted and named with its call.
    bool suggerimentoDisponibile() const { return toccaAllaPersona() && !vistaAperta_; }
    void suggerimento_Click();
    void togliSuggerimento();

    // The guide's line for a moment, when the option is on and the line has not been shown in
    // this match.
    void guida(Passo passo);
    // The line on the table goes at the next click or key.
    void togliAvviso();

    // The review of the deal just finished, from its score sheet until the next deal starts:
    // stepped with the arrows or the buttons, closed with Esc or its button.
    void smazzataFinita(bool finita) { smazzataFinita_ = finita; }
    bool revisioneDisponibile() const;
    bool revisioneAperta() const { return revisione_ != nullptr; }
    void rivedi_Click();
    void passoRevisione(int verso);
    void chiudiRevisione();

    // The aids' menu items enabled as the moment allows, the guide's and the calls' options
    // checked.
    void aggiornaMenu();

  private:
    struct Revisione {
        std::shared_ptr<AnalisiSmazzata> analisi;
        std::vector<ValoreGiocata> valori;  // of the plays valued so far, in order
        int passo = 0;                      // the cards played in the view
        bool aperta = true;
        bool cambiata = false;
    };
    void mostraRevisione();
    std::string testoPunti(int interi) const;

    void avviso(const std::string& testo);
    std::string nomeCarta(uint8_t carta) const;

    uint8_t evidenziata_ = 0;
    bool vistaAperta_ = false;
    bool smazzataFinita_ = false;
    Revisione* revisione_ = nullptr;  // the review open, kept by rivedi_Click
    uint8_t suggerita_ = 0;           // the card lifted by the hint
    double suggeritaTop_ = 0;
};

// The move (card and call) the strongest computer level would make for seat 1 on this record,
// seeing only what seat 1 may know; deterministic for a record; card 0 when there is none. Safe
// on any thread.
Mossa consiglioPerLaPersona(const Stato& s);

}  // namespace tressette
