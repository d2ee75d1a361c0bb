// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules panel, the help box and the information panel. A click on a panel or on the bare
// table hides the panels; the game goes on while they show.

#include "form/context.h"

namespace tressette {

class Informazioni : public ParteDelGioco {
  public:
    using ParteDelGioco::ParteDelGioco;

    void menu_rules_Click();
    void menu_about_Click();
    void help_Click();
    void text2_Click();
    void Text4_Click();
    void Form_MouseDown();
};

}  // namespace tressette
