// SPDX-License-Identifier: GPL-3.0-or-later
// The rules panel, the help box and the information panel. A click on a panel or on the bare
// table hides the panels; the game goes on while they show.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "form/texts.h"
#include "help/informazioni.h"
#include "platform/platform.h"

namespace tressette {

void Informazioni::menu_rules_Click() {
    f.inPrimoPiano({Ctl::Text2});
    f.visibile({Ctl::Text2}, !f.c(Ctl::Text2).visibile);
}

void Informazioni::menu_about_Click() {
    f.visibile({Ctl::Text2}, false);
    if (f.c(Ctl::Text4).visibile) {
        f.visibile({Ctl::Text4}, false);
    } else {
        f.visibile({Ctl::Text4}, true);
        f.inPrimoPiano({Ctl::Text4});
    }
}

void Informazioni::help_Click() {
    eventi.MsgBox(tr(Testo::TestoAiuto), tr(Testo::TitoloAiuto));
}

void Informazioni::text2_Click() {
    f.visibile({Ctl::Text2}, false);
}

void Informazioni::Text4_Click() {
    f.visibile({Ctl::Text4}, false);
}

void Informazioni::Form_MouseDown() {
    f.visibile({Ctl::Text2}, false);
    f.visibile({Ctl::Text4}, false);
}

}  // namespace tressette
