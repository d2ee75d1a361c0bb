// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The person's record: read at start-up, counted and saved atomically at every match's end, shown
// in its panel (menu "Statistiche"), whose button empties it after a confirmation. A damaged
// file is kept aside, the person is told once, and a new record begins.

#include <filesystem>
#include <string>

#include "form/context.h"
#include "record/record_format.h"

namespace tressette {

class Statistiche : public ParteDelGioco {
  public:
    using ParteDelGioco::ParteDelGioco;

    void leggo();
    // A match ended, or was given up for a new one. False when the record could not be saved
    // (the person is told once).
    bool registroPartita(const PartitaGiocata& g);
    // The impronta of the record as it stands: the count of a match is made on it.
    std::string impronta() const;

    void menu_statistiche_Click();  // shows or hides the panel
    void TxtStatistiche_Click();    // hides it
    void CMDAzzera_Click();         // empties the record, once the person confirms
    void nascondo();

    // The panel's text for the record, in the language in use.
    std::string testoPannello() const;

    std::filesystem::path file;  // beside the settings file
    Registro r;

  private:
    bool scrivo();
    bool scritturaFallita_ = false;  // the last save failed and was reported
};

}  // namespace tressette
