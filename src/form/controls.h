// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// This game's controls, listed once: each kind with its name, what it is, the range of its
// indexes, where it starts and the text it starts with. The controls' positions in the generic
// model (their slots), their names for readers of the model, the window's first look and its
// translation all come from this table.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "form/texts.h"
#include "rules/card.h"
#include "view/window_model.h"

namespace tressette {

// The controls, by the game's names for them, in the order of their slots. Arrays: carta 0..40,
// TxtPlayer 1..4, TxtAccuso 1..4; single controls use index 0.
enum class Ctl : uint8_t {
    carta,
    dorsov,
    dorsoo,
    testo,
    List1,
    Text2,
    Text4,
    TxtPlayer,
    CMDNames,
    TxtAccuso,
    txtOrologio,
    Line1,
    Line2,
    Evidenza,  // a bar over the card the keys or a hint point at
    Avviso,    // one line on the table: a hint, the guide, the last trick
    Indietro,  // the deal review's buttons: a card back, a card on, close
    Avanti,
    Chiudi,
    TxtStatistiche,  // the record's panel
    CMDAzzera,       // its button that empties the record
};

struct Rif {
    Ctl ctl;
    int indice = 0;
    friend bool operator==(const Rif&, const Rif&) = default;
};
constexpr Rif carta(int c) {
    return {Ctl::carta, c};
}

// A rectangle in table units: top-left corner and size.
struct Riquadro {
    double left = 0, top = 0, width = 0, height = 0;
};

// The window's layout is given on a client area of 14400 x 10800 twips; the table's 800 x 600
// units therefore make 18 twips a unit in both directions, and a card (1152 x 1836 twips) is
// 64 x 102.
constexpr double kTwipPerUnita = 18;
constexpr Riquadro inTwip(double left, double top, double width, double height) {
    return {left / kTwipPerUnita, top / kTwipPerUnita, width / kTwipPerUnita,
            height / kTwipPerUnita};
}

// The line of hints between the table and the hand, in table units.
constexpr Riquadro kRiquadroAvviso{110, 432, 410, 28};
// The deal review's buttons, side by side at the top of the table: the n-th from the left.
constexpr double kBottoniLeft = 290;
constexpr double kBottoniTop = 134;
constexpr double kBottoneWidth = 68;
constexpr double kBottoneHeight = 16;
constexpr double kBottoniSpazio = 8;
constexpr Riquadro bottoneDellaRevisione(int n) {
    return {kBottoniLeft + n * (kBottoneWidth + kBottoniSpazio), kBottoniTop, kBottoneWidth,
            kBottoneHeight};
}

struct SchedaControllo {
    Ctl ctl;
    const char* nome;  // the name readers of the model know the control by
    TipoControllo tipo;
    int primo = 0, ultimo = 0;  // the range of its indexes
    // Where each index starts. An array whose members start apart (the declaration boxes, the
    // face-down card 0) gives the place of most of them; the window sets the others.
    Riquadro inizio = {};
    std::optional<Testo> testo = std::nullopt;  // the caption of a button, in the window's language
    // Indexes after the first are copies of the first, made at run time (the name editor).
    bool copie = false;
    // Starts at the back of the stacking order, behind every other control (the clock's lines).
    bool dietro = false;
};

inline constexpr SchedaControllo kControlli[] = {
    {Ctl::carta, "carta", TipoControllo::Immagine, 0, kCarte, inTwip(8160, 5520, 1152, 1836)},
    {Ctl::dorsov, "dorsov", TipoControllo::Immagine, 0, 0, inTwip(5640, 5520, 1152, 1848)},
    {Ctl::dorsoo, "dorsoo", TipoControllo::Immagine, 0, 0, inTwip(7320, 7440, 1848, 1152)},
    {Ctl::testo, "testo", TipoControllo::Immagine, 0, 0, inTwip(0, 5760, 5208, 2232)},
    {Ctl::List1, "List1", TipoControllo::Lista, 0, 0, inTwip(7200, 0, 720, 816)},
    {Ctl::Text2, "Text2", TipoControllo::Testo, 0, 0, inTwip(5040, 720, 6720, 4800)},
    {Ctl::Text4, "Text4", TipoControllo::Testo, 0, 0, inTwip(2640, 0, 2895, 1572)},
    {Ctl::TxtPlayer, "TxtPlayer", TipoControllo::Testo, 1, kPosti, inTwip(3240, 1920, 1152, 288),
     std::nullopt, /*copie=*/true},
    {Ctl::CMDNames, "CMDNames", TipoControllo::Bottone, 0, 0, inTwip(3240, 1680, 1152, 252),
     Testo::BottoneOK},
    {Ctl::TxtAccuso, "TxtAccuso", TipoControllo::Testo, 1, kPosti, inTwip(0, 0, 1692, 612)},
    {Ctl::txtOrologio, "txtOrologio", TipoControllo::Testo, 0, 0, inTwip(13080, 120, 1092, 288)},
    {Ctl::Line1, "Line1", TipoControllo::Linea, 0, 0, inTwip(13080, 480, 14172 - 13080, 0),
     std::nullopt, false, /*dietro=*/true},
    {Ctl::Line2, "Line2", TipoControllo::Linea, 0, 0, inTwip(12960, 600, 14292 - 12960, 0),
     std::nullopt, false, /*dietro=*/true},
    {Ctl::Evidenza, "Evidenza", TipoControllo::Linea, 0, 0, {}},
    {Ctl::Avviso, "Avviso", TipoControllo::Testo, 0, 0, kRiquadroAvviso},
    {Ctl::Indietro, "Indietro", TipoControllo::Bottone, 0, 0, bottoneDellaRevisione(0),
     Testo::BottoneIndietro},
    {Ctl::Avanti, "Avanti", TipoControllo::Bottone, 0, 0, bottoneDellaRevisione(1),
     Testo::BottoneAvanti},
    {Ctl::Chiudi, "Chiudi", TipoControllo::Bottone, 0, 0, bottoneDellaRevisione(2),
     Testo::BottoneChiudi},
    {Ctl::TxtStatistiche, "TxtStatistiche", TipoControllo::Testo, 0, 0,
     inTwip(4320, 720, 7920, 5400)},
    {Ctl::CMDAzzera, "CMDAzzera", TipoControllo::Bottone, 0, 0, inTwip(10800, 6180, 1320, 300),
     Testo::AzzeraStatistiche},
};
constexpr int kTipiDiControllo = static_cast<int>(std::size(kControlli));

constexpr const SchedaControllo& scheda(Ctl ctl) {
    return kControlli[static_cast<int>(ctl)];
}

namespace detail {

constexpr bool schedeInOrdine() {
    for (int k = 0; k < kTipiDiControllo; ++k) {
        if (static_cast<int>(kControlli[k].ctl) != k) return false;
        if (kControlli[k].ultimo < kControlli[k].primo) return false;
    }
    return static_cast<int>(Ctl::CMDAzzera) == kTipiDiControllo - 1;
}
static_assert(schedeInOrdine(), "one row of kControlli for each Ctl, in the order of Ctl");

// Each kind's first slot: the kinds follow one another, each taking one slot per index.
constexpr std::array<int, kTipiDiControllo + 1> primiSlot() {
    std::array<int, kTipiDiControllo + 1> primi{};
    for (int k = 0; k < kTipiDiControllo; ++k)
        primi[k + 1] = primi[k] + kControlli[k].ultimo - kControlli[k].primo + 1;
    return primi;
}
inline constexpr std::array<int, kTipiDiControllo + 1> kPrimiSlot = primiSlot();

}  // namespace detail

// The number of slots: one for each index of each kind.
constexpr int kSlotControlli = detail::kPrimiSlot[kTipiDiControllo];

// The slot of a control in the generic model; an index outside its kind's range is refused.
constexpr int slotDi(Rif r) {
    const SchedaControllo& s = scheda(r.ctl);
    if (r.indice < s.primo || r.indice > s.ultimo)
        throw std::out_of_range("indice di controllo fuori intervallo");
    return detail::kPrimiSlot[static_cast<int>(r.ctl)] + r.indice - s.primo;
}

namespace detail {

constexpr std::array<Rif, kSlotControlli> rifDeiSlot() {
    std::array<Rif, kSlotControlli> out{};
    for (const SchedaControllo& s : kControlli)
        for (int i = s.primo; i <= s.ultimo; ++i) out[slotDi({s.ctl, i})] = {s.ctl, i};
    return out;
}
inline constexpr std::array<Rif, kSlotControlli> kRifDeiSlot = rifDeiSlot();

}  // namespace detail

// The control at a slot of the generic model.
constexpr Rif rifDi(int slot) {
    if (slot < 0 || slot >= kSlotControlli)
        throw std::out_of_range("posizione di controllo sconosciuta");
    return detail::kRifDeiSlot[slot];
}

}  // namespace tressette
