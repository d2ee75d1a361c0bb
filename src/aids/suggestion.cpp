// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the strongest computer level (the Campione) plays seat 1 on a copy of the record, off
// the window's thread, and the game lifts the card it would play and names its call. The person
// still chooses; the game's own record and random generator are never touched.
#include "ai/campione/campione.h"
#include "ai/card_choice.h"
#include "aids/aiuti.h"
#include "events/pump.h"
#include "form/seat_geometry.h"

namespace tressette {

namespace {
constexpr double kSollevata = 14;  // how far the hinted card rises from the fan

// A seed from what seat 1 may know (its hand and the cards played): the same moment gets the
// same hint, and the hidden hands play no part in it.
uint32_t semeDelMomento(const Stato& s) {
    uint32_t h = 2166136261u;
    auto mescola = [&](uint32_t x) { h = (h ^ x) * 16777619u; };
    for (int i = 1; i <= kCartePerMano; ++i) mescola(s.Mani[kPostoDellaPersona][i]);
    for (const Giocata& g : s.Storia) mescola(g.carta | (g.segnale << 8u));
    mescola(s.Smazzata);
    return h;
}
}  // namespace

Mossa consiglioPerLaPersona(const Stato& stato) {
    // The strongest level, the Campione, records nothing; when the record does not add up for
    // it, the seat's choice by rule is made on a copy (the choice changes the computer player's
    // memory).
    const ConsiglioCampione c = consiglioCampione(stato, semeDelMomento(stato));
    if (c.carta != 0) return {1, c.carta, c.chiamata};
    Stato copia = stato;
    Casuale caso(semiInSequenza(semeDelMomento(stato)));
    Livelli livelli;
    livelli.perPosto[1] = kLivelloNormale;
    return scelgo_carta_da_giocare(copia, caso, livelli);
}

std::string Aiuti::nomeCarta(uint8_t c) const {
    const std::string& nomi = tr(Testo::NomiDelleCarte);
    size_t da = 0;
    for (int v = 1; v < ValCarta(c); ++v) da = nomi.find('|', da) + 1;
    const std::string valore = nomi.substr(da, nomi.find('|', da) - da);
    return componi(tr(Testo::CartaDiSeme), {valore, s.Nomi_Semi[Seme(c)]});
}

void Aiuti::suggerimento_Click() {
    if (!suggerimentoDisponibile()) return;
    togliSuggerimento();
    const uint8_t giocate = s.Carte_Giocate;
    const Mossa c = eventi.inDisparte([copia = Stato(s)] { return consiglioPerLaPersona(copia); });
    // The person may have played meanwhile: a hint for a moment gone is dropped, and so is one
    // the rules would not take.
    if (!toccaAllaPersona() || s.Carte_Giocate != giocate || controllo(s, c) != Rifiuto::Nessuno)
        return;
    const Rif r = carta(c.carta);
    suggerita_ = c.carta;
    suggeritaTop_ = f.c(r).top;
    f.muovi(r, f.c(r).left, suggeritaTop_ - kSollevata);
    static constexpr Testo kChiamate[] = {Testo::ChiamataNessuna, Testo::ChiamataVolo,
                                          Testo::ChiamataBusso, Testo::ChiamataStriscio};
    if (s.Primo_Di_Mano != 1) {
        avviso(componi(tr(Testo::AvvisoSuggerimento), {nomeCarta(c.carta)}));
        return;
    }
    const std::string chiamata =
        c.chiamata == 0 ? tr(Testo::SenzaChiamata)
                        : componi(tr(Testo::ConChiamata), {tr(kChiamate[c.chiamata & 3])});
    avviso(componi(tr(Testo::AvvisoSuggerimentoChiamata), {nomeCarta(c.carta), chiamata}));
}

void Aiuti::togliSuggerimento() {
    if (suggerita_ == 0) return;
    const Rif r = carta(suggerita_);
    if (f.c(r).tag == kInMano) f.muovi(r, f.c(r).left, suggeritaTop_);
    suggerita_ = 0;
}

}  // namespace tressette
