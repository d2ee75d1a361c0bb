// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/window_form.h"

#include "form/texts.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tressette {

namespace {

// A declaration box shows one declaration a row: its lines are 34 characters.
constexpr int kColonneAccuso = 34;
// The bar over a card pointed at, in table units.
constexpr double kSpessoreEvidenza = 4;
// Where each seat's declaration box starts, in twips (seats 1..4).
constexpr double kAccusoPos[kPosti + 1][2] = {
    {0, 0}, {1320, 1680}, {840, 1320}, {720, 1080}, {240, 840}};
// The face-down card 0 starts beside the deck, left of the faces, in twips.
constexpr double kCarta0Left = 6960;

// The pictures, registered in the order of their numbers (immagineCarta, kDorsoVerticale...).
void registroFigure(Finestra& f) {
    // The order of these calls is what makes a picture's number equal its card's code. A picture
    // put in before or among the cards would shift the later ones, and immagineCarta would then
    // point at the wrong face.
    for (int c = 1; c <= kCarte; ++c) {
        char risorsa[32];
        // Two digits with a leading zero in the file name but none in the picture's name: card 7
        // gives cards/c07.svg and carta:7.
        std::snprintf(risorsa, sizeof risorsa, "cards/c%02d.svg", c);
        f.registraFigura({risorsa, "carta:" + std::to_string(c)});
    }
    // These three must follow the cards in this order, to match kDorsoVerticale, kDorsoOrizzontale
    // and kImmagineTitolo, which are kCarte + 1, + 2 and + 3.
    f.registraFigura({"cards/back_upright.svg", "dorsov"});
    f.registraFigura({"cards/back_sideways.svg", "dorsoo"});
    f.registraFigura({"cards/title.svg", "titolo"});
    // The icon is set by path and not registered, so it takes no picture number.
    f.icona = "cards/icon.svg";
}

// The items of the call list, by call number.
std::vector<std::string> vociChiamate(Lingua lingua) {
    // An item's place in the list is its call number, from 0 for no call to 3 for the last. The
    // constructor and lingua() both fill the list from here, so a change of language keeps the
    // numbers' meaning.
    return {tressette::testo(lingua, Testo::ChiamataNessuna),
            tressette::testo(lingua, Testo::ChiamataVolo),
            tressette::testo(lingua, Testo::ChiamataBusso),
            tressette::testo(lingua, Testo::ChiamataStriscio)};
}

// A copy made at run time (the name editor's boxes after the first): registered by its name
// alone, it takes everything else from the first when it is made.
bool copiaDaCreare(Rif r) {
    const SchedaControllo& s = scheda(r.ctl);
    return s.copie && r.indice > s.primo;
}

}  // namespace

int MenuDelGioco::aggiungi(Voce voce, int indice, std::string caption, int genitore) {
    return m_.aggiungi(id(voce), indice, std::move(caption), genitore, nomeVoce(voce));
}

FinestraDelGioco::FinestraDelGioco(const MisureTesto& misure, Lingua lingua)
    : f_(misure), menu_(f_.menu()) {
    const auto t = [&](Testo k) { return tressette::testo(lingua, k); };
    f_.caption = t(Testo::TitoloFinestra);
    registroFigure(f_);

    // Every control as its kind starts: name, index, kind, place and caption.
    std::vector<Controllo> controlli(kSlotControlli);
    for (const SchedaControllo& s : kControlli) {
        for (int i = s.primo; i <= s.ultimo; ++i) {
            Controllo& c = controlli[slotDi({s.ctl, i})];
            c.nome = s.nome;
            c.indice = i;
            if (copiaDaCreare({s.ctl, i})) continue;
            c.tipo = s.tipo;
            c.left = s.inizio.left, c.top = s.inizio.top;
            c.width = s.inizio.width, c.height = s.inizio.height;
            if (s.testo) c.testo = t(*s.testo);
        }
    }
    const auto progetto = [&](Rif r) -> Controllo& { return controlli[slotDi(r)]; };

    Controllo& orologio = progetto({Ctl::txtOrologio});
    orologio.sfondo = {192, 192, 192};
    orologio.bordo = false;
    orologio.centrato = true;
    orologio.punti = 9.6;
    orologio.visibile = true;
    orologio.solaLettura = true;

    Controllo& line1 = progetto({Ctl::Line1});
    line1.sfondo = {255, 255, 128};
    line1.spessore = 60 / kTwipPerUnita;
    line1.visibile = true;
    Controllo& line2 = progetto({Ctl::Line2});
    line2.sfondo = {128, 64, 0};
    line2.spessore = 60 / kTwipPerUnita;
    line2.visibile = true;

    Controllo& evidenza = progetto({Ctl::Evidenza});
    evidenza.sfondo = {255, 224, 0};
    evidenza.spessore = kSpessoreEvidenza;

    Controllo& avviso = progetto({Ctl::Avviso});
    avviso.sfondo = {255, 255, 200};
    avviso.multilinea = true;
    avviso.solaLettura = true;
    avviso.centrato = true;

    for (Ctl bottone : {Ctl::Indietro, Ctl::Avanti, Ctl::Chiudi})
        progetto({bottone}).sfondo = {224, 224, 224};

    for (int s = 1; s <= kPosti; ++s) {
        Controllo& a = progetto({Ctl::TxtAccuso, s});
        a.left = kAccusoPos[s][0] / kTwipPerUnita, a.top = kAccusoPos[s][1] / kTwipPerUnita;
        a.sfondo = kVerdeChiaro;
        a.bordo = false;
        a.multilinea = true;
        a.solaLettura = true;
        a.colonne = kColonneAccuso;
    }

    Controllo& carta0 = progetto(carta(0));
    carta0.left = kCarta0Left / kTwipPerUnita;
    carta0.bordo = false;
    for (int c = 1; c <= kCarte; ++c) {
        Controllo& k = progetto(carta(c));
        k.immagine = immagineCarta(c);
        k.bordo = false;
        k.reazione = Reazione::PremiERilascia;
    }
    Controllo& mazzo = progetto({Ctl::dorsov});
    mazzo.immagine = kDorsoVerticale;
    mazzo.reazione = Reazione::Click;
    progetto({Ctl::dorsoo}).immagine = kDorsoOrizzontale;
    Controllo& titolo = progetto({Ctl::testo});
    titolo.immagine = kImmagineTitolo;
    titolo.visibile = true;

    Controllo& lista = progetto({Ctl::List1});
    lista.voci = vociChiamate(lingua);
    lista.visibile = true;

    Controllo& regole = progetto({Ctl::Text2});
    regole.multilinea = true;
    regole.barraVerticale = true;
    regole.solaLettura = true;

    Controllo& info = progetto({Ctl::Text4});
    info.bordo = false;
    info.multilinea = true;
    info.centrato = true;
    info.solaLettura = true;

    progetto({Ctl::TxtPlayer, 1}).maxCaratteri = 7;

    progetto({Ctl::CMDNames}).sfondo = {255, 0, 0};

    // The record's panel, where the rules panel shows, with its button at the bottom.
    Controllo& statistiche = progetto({Ctl::TxtStatistiche});
    statistiche.multilinea = true;
    statistiche.barraVerticale = true;
    statistiche.solaLettura = true;

    for (int i = 0; i < kSlotControlli; ++i)
        f_.registra(std::move(controlli[i]), !copiaDaCreare(rifDi(i)));

    // Stacking order: the form's own, the clock's lines behind everything, then every control
    // in the order of its slot.
    std::vector<int> ordine;
    for (bool dietro : {true, false}) {
        for (const SchedaControllo& s : kControlli) {
            if (s.dietro != dietro) continue;
            for (int i = s.primo; i <= s.ultimo; ++i) ordine.push_back(slotDi({s.ctl, i}));
        }
    }
    f_.ordineIniziale(std::move(ordine));

    // The menus, each item under its parent, in the language given.
    for (const VoceIniziale& v : vociIniziali()) {
        const int genitore = v.genitore ? menu_.posizione(*v.genitore) : -1;
        menu_.aggiungi(v.voce, v.indice, v.testo ? t(*v.testo) : std::string(), genitore);
    }
}

void FinestraDelGioco::lingua(Lingua lingua) {
    const auto t = [&](Testo k) { return tressette::testo(lingua, k); };
    f_.caption = t(Testo::TitoloFinestra);
    voci({Ctl::List1}, vociChiamate(lingua));
    for (const SchedaControllo& s : kControlli) {
        if (!s.testo) continue;
        for (int i = s.primo; i <= s.ultimo; ++i) testo({s.ctl, i}, t(*s.testo));
    }
    for (const VoceIniziale& v : vociIniziali()) {
        if (v.testo && menu_.esiste(v.voce, v.indice)) menu_.caption(v.voce, v.indice, t(*v.testo));
    }
}

void FinestraDelGioco::creaCopia(Rif r) {
    const Controllo& modello = f_.c(slot({r.ctl, scheda(r.ctl).primo}));
    Controllo& copia = f_.modificabile(slot(r));
    copia = modello;
    copia.indice = r.indice;
    copia.visibile = false;
    f_.crea(slot(r));
}

}  // namespace tressette
