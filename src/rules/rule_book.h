// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule book: what varies between ways of playing Tressette. The match carries it (Stato's
// Regole) and its file keeps it; every rule that depends on the seats at the table, the sides,
// the cards dealt, the stock, the target, the declarations or the calls reads it here, through
// the functions below, and nowhere else.
//
// The classic game is the default: four seats in two pairs (seats 1 and 3 against 2 and 4), ten
// cards each and no stock, a match to 21 or 31, declarations, and calls by every seat or only by
// the seat that leads.

#include <array>
#include <cstdint>

#include "rules/card.h"

namespace tressette {

// The most sides a table can have: each seat for itself.
constexpr int kLatiMassimi = kPosti;

// A value kept for each side, by side 1..kLatiMassimi (entry 0 unused): points, totals.
template <typename T>
using PerLato = std::array<T, kLatiMassimi + 1>;

// Card points counted in thirds of a point, so that three thirds make exactly one point.
using Terzi = int;
constexpr Terzi kTerziPerPunto = 3;

// The targets the options offer: a match to 21 or to 31 points.
constexpr std::array<uint8_t, 2> kMeteClassiche = {21, 31};

// Who may call (the settings' Chiamate_Tutti for the classic game): every seat, only the seat
// that leads the trick, or nobody.
enum : uint8_t { kChiamateDiNessuno = 0, kChiamateDiTutti = 1, kChiamateDiChiApre = 2 };

// The ways of playing the options offer. Which one a rule book is matters to the menus, the
// panels and the record; no rule reads it: every rule reads the fields below.
enum : uint8_t { kVarianteClassica = 0, kVariantePerdere = 1, kVarianteDue = 2 };
constexpr int kVarianti = 3;

// What each side plays for: to take points (the most points win) or to avoid them (the fewest
// win, "a perdere").
enum class Scopo : uint8_t { Prendere = 0, Evitare = 1 };

struct Regolamento {
    // The side each seat plays for, by seat 1..4; 0: the seat is not at the table.
    std::array<uint8_t, kPosti + 1> lato{0, 1, 2, 1, 2};
    uint8_t carteDate = kCartePerMano;  // cards dealt to each seat
    uint8_t mazzetto = kCartePerMano;   // cards a seat receives at a time when dealing
    uint8_t monte = 0;                  // cards left face down as a stock
    uint8_t meta = 21;                  // the points that end the match
    bool accusi = true;                 // declarations are found and scored
    uint8_t presaDegliAccusi = 2;       // the trick in which each seat announces its own
    uint8_t chiamate = kChiamateDiTutti;
    Scopo scopo = Scopo::Prendere;
    uint8_t variante = kVarianteClassica;

    friend bool operator==(const Regolamento&, const Regolamento&) = default;
};

// The classic game in pairs, to `meta` points, with the calls of `chiamate`.
constexpr Regolamento regoleClassiche(uint8_t meta = kMeteClassiche[0],
                                      uint8_t chiamate = kChiamateDiTutti) {
    Regolamento r;
    r.meta = meta;
    r.chiamate = chiamate;
    return r;
}

// "A perdere": four players each for himself, no calls, no declarations; each is charged the
// points he takes, and the fewest win.
constexpr Regolamento regoleAPerdere(uint8_t meta = kMeteClassiche[0]) {
    Regolamento r;
    r.lato = {0, 1, 2, 3, 4};
    r.meta = meta;
    r.accusi = false;
    r.chiamate = kChiamateDiNessuno;
    r.scopo = Scopo::Evitare;
    r.variante = kVariantePerdere;
    return r;
}

// The game for two: the person (seat 1) against the seat at the top (seat 3); ten cards each,
// five at a time, the other twenty as a stock drawn from after every trick; declarations
// announced with each player's first card, when the rules have them; no calls.
constexpr Regolamento regoleInDue(uint8_t meta = kMeteClassiche[0], bool accusi = true) {
    Regolamento r;
    r.lato = {0, 1, 0, 2, 0};
    r.mazzetto = kCartePerMano / 2;
    r.monte = kCarte - 2 * kCartePerMano;
    r.meta = meta;
    r.accusi = accusi;
    r.presaDegliAccusi = 1;
    r.chiamate = kChiamateDiNessuno;
    r.variante = kVarianteDue;
    return r;
}

// True for a rule book this program can play: today the classic game, to 21 or 31 points, with
// calls by every seat or only by the seat that leads. A match file that holds another is
// refused.
bool regoleAmmesse(const Regolamento& r);

// --- The seats and the sides ---

constexpr bool inGioco(const Regolamento& r, int posto) {
    return posto >= 1 && posto <= kPosti && r.lato[posto] != 0;
}

// How many seats play.
constexpr int postiInGioco(const Regolamento& r) {
    int n = 0;
    for (int posto = 1; posto <= kPosti; ++posto) n += inGioco(r, posto) ? 1 : 0;
    return n;
}

// How many sides score: the largest side number in use.
constexpr int lati(const Regolamento& r) {
    int n = 0;
    for (int posto = 1; posto <= kPosti; ++posto) n = r.lato[posto] > n ? r.lato[posto] : n;
    return n;
}

constexpr int latoDi(const Regolamento& r, int posto) {
    return inGioco(r, posto) ? r.lato[posto] : 0;
}

// The seat that plays after `posto`: the next number at the table, 4 wrapping to 1.
constexpr uint8_t prossimo(const Regolamento& r, int posto) {
    int p = posto;
    for (int i = 0; i < kPosti; ++i) {
        p = p % kPosti + 1;
        if (inGioco(r, p)) return static_cast<uint8_t>(p);
    }
    return static_cast<uint8_t>(posto);
}

// The other seat of the same side, 0 when the seat plays alone.
constexpr uint8_t compagnoDi(const Regolamento& r, int posto) {
    for (int p = 1; p <= kPosti; ++p) {
        if (p != posto && inGioco(r, p) && r.lato[p] == latoDi(r, posto))
            return static_cast<uint8_t>(p);
    }
    return 0;
}

// --- The deal and the tricks ---

// The seat that receives the first cards of a deal and leads its first trick: the seat after
// the dealer; with no dealer (a draw that gave up) the first seat at the table.
constexpr uint8_t primoDiMano(const Regolamento& r, int cartaro) {
    return prossimo(r, cartaro);
}

// The cards of one trick: one from each seat at the table.
constexpr int cartePerPresa(const Regolamento& r) {
    return postiInGioco(r);
}

// The tricks of a deal: every card of the deck is played, the stock's included.
constexpr int presePerSmazzata(const Regolamento& r) {
    return kCarte / cartePerPresa(r);
}

// True when the card just counted (the deal's `carteGiocate`-th) completes a trick.
constexpr bool presaCompleta(const Regolamento& r, int carteGiocate) {
    return carteGiocate > 0 && carteGiocate % cartePerPresa(r) == 0;
}

// The trick (1..) that the deal's `numeroCarta`-th card belongs to.
constexpr int presaDellaCarta(const Regolamento& r, int numeroCarta) {
    return (numeroCarta - 1) / cartePerPresa(r) + 1;
}

// True when the deal's `numeroCarta`-th card belongs to its last trick (or lies beyond it).
constexpr bool nellUltimaPresa(const Regolamento& r, int numeroCarta) {
    return presaDellaCarta(r, numeroCarta) >= presePerSmazzata(r);
}

// --- Declarations ---

// Declarations are announced in the rule book's trick (the second in the classic game): each
// seat announces its own before it plays its card. True when the deal's `numeroCarta`-th card is
// one of those.
constexpr bool annunciaAccusi(const Regolamento& r, int numeroCarta) {
    return r.accusi && presaDellaCarta(r, numeroCarta) == r.presaDegliAccusi;
}

// --- The end of a deal ---

// The last trick's point, in thirds.
constexpr Terzi kUltimaMano = kTerziPerPunto;

// Whole points of a count of thirds, the fraction dropped.
constexpr int puntiInteri(Terzi t) {
    return t / kTerziPerPunto;
}

// What a side holds of the deal being settled: its card thirds, and its points of the deal
// (the cards' thirds and its declarations).
struct SaldoDelLato {
    Terzi carte = 0;
    Terzi smazzata = 0;
};

// Settles a deal after its last trick, taken by seat `ultimaPresa`: that seat's side gets the
// last trick's point, every side's fractions are dropped, and each side's whole points of the
// deal are added to its match total (`totali`, which stops at 0 and 255).
void saldoDellaSmazzata(const Regolamento& r, int ultimaPresa, PerLato<SaldoDelLato>& perLato,
                        PerLato<uint8_t>& totali);

// Takes a settled deal's whole points (`smazzata`, by side) off the match totals, so that a
// replayed deal's points replace those of the deal it repeats.
void annulloDellaSmazzata(const Regolamento& r, const PerLato<Terzi>& smazzata,
                          PerLato<uint8_t>& totali);

// The fewest whole points a settled deal gives the sides together, declarations aside: the
// deck's and the last trick's thirds split any way between the sides, each side's fraction
// dropped.
int puntiMinimiDellaSmazzata(const Regolamento& r);

// --- The match ---

// True when the match ends with these totals (by side 1..): a side has reached the target and
// no other side has as many points as the most.
bool partitaFinita(const Regolamento& r, const PerLato<uint8_t>& totali);

// The side that wins a finished match: the one with the most points.
int latoVincente(const Regolamento& r, const PerLato<uint8_t>& totali);

}  // namespace tressette
