// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings: the file read at start-up and saved at every change, the option menus, and the
// editor of the players' names.

#include <filesystem>
#include <string>

#include "form/context.h"
#include "rules/settings_format.h"

namespace tressette {

class Configurazione : public ParteDelGioco {
  public:
    using ParteDelGioco::ParteDelGioco;

    void Set_Read();
    void Set_Write();
    void velocita_gioco_Click(int Index);  // velocità_gioco_Click in the game
    void menu_call_yes_Click(int Index);
    void menu_punti_Click(int Index);
    void menu_card_rustle_Click(int Index);
    void livello_Click(int Index);
    void lingua_Click(int Index);
    void chiamate_tavolo_Click(int Index);  // the aid "Chiamate sul tavolo": 0 No, 1 Si
    // Marks the options a match keeps (calls, score, level) in their menus, one mark each, as
    // the state holds them: a resumed match shows its own.
    void segnoOpzioniDellaPartita();
    // Gives every text of the window, the panels and the fixed tables in the language chosen.
    void applicoLingua();
    void personalize_players_Click();
    void TxtPlayer_Change(int Index, const std::string& testo);
    void CMDNames_Click();

    // Where the settings file is read and written.
    std::filesystem::path fileConfigurazione;

  private:
    // The person's report of a settings file that cannot be read.
    std::string erroreDiLettura(const ErroreConfigurazione& e) const;

    bool scritturaFallita_ = false;  // the last save failed and was reported
};

}  // namespace tressette
