// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window model as plain text: the records of the model dump that describe the model itself
// (the window's caption, every control, the stacking order, the menu, the drawing surface). The
// real program adds where the table lies on the screen and the open message box; tests compare
// these records directly.

#include <string>

#include "view/window_model.h"

namespace tressette {

// Writes one record a line; the format is described in platform/qt/model_dump.cpp.
class RigheModello {
  public:
    RigheModello& parola(std::string_view s);
    RigheModello& numero(double v);
    RigheModello& intero(long long v) { return parola(std::to_string(v)); }
    RigheModello& colore(Colore c);
    RigheModello& stringa(std::string_view s);
    RigheModello& immagine(const Finestra& f, const Immagine& img);
    void fineRiga();
    std::string testo() && { return std::move(out_); }

  private:
    void separa();
    std::string out_;
    bool inizio_ = true;
};

// The records finestra, ctl, voci, ordine, menu and those of the drawing surface.
void scriviModello(const Finestra& f, RigheModello& r);

// The same records as a text.
std::string testoModello(const Finestra& f);

}  // namespace tressette
