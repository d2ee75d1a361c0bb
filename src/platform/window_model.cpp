// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_model.h"

#include <algorithm>
#include <stdexcept>

namespace tressette {

namespace {

// The window's layout is given on a client area of 14400 x 10800 twips; the table's 800 x 600 units
// therefore make 18 twips a unit in both directions, and a card (1152 x 1836 twips) is 64 x 102.
constexpr double kTwipPerUnita = 18;
// A declaration box shows one declaration a row: its lines are 34 characters.
constexpr int kColonneAccuso = 34;
// Converts design twips to table units: a left edge of 13080 twips becomes 726.67 units, a height
// of 288 becomes 16.
constexpr double u(double twip) {
    return twip / kTwipPerUnita;
}

// First slot of each control kind in the control list.
constexpr int kPrimaCarta = 0;  // carta(0..40)
constexpr int kDorsov = 41;
constexpr int kDorsoo = 42;
constexpr int kTesto = 43;
constexpr int kList1 = 44;
constexpr int kText2 = 45;
constexpr int kText4 = 46;
// Bases for arrays that count from 1: the base is one less than the first slot used, so TxtPlayer
// 1 lands on 46 + 1 = 47. Slot 46 itself belongs to Text4, which is why slot() refuses index 0 for
// these arrays.
constexpr int kPrimoTxtPlayer = 46;  // TxtPlayer(1..4) at 47..50
constexpr int kCMDNames = 51;
constexpr int kPrimoTxtAccuso = 51;  // TxtAccuso(1..4) at 52..55
constexpr int kOrologio = 56;
constexpr int kLine1 = 57;
constexpr int kLine2 = 58;

struct Progetto {
    Rif rif;
    TipoControllo tipo;
    double left, top, width, height;  // twips
};

}  // namespace

// Maps a control to its fixed place in controlli_ and esiste_; the numbers in ordine_ are these
// slots too. Array indexes are checked, because an index outside the range would silently reach a
// neighbouring control: TxtPlayer 5 would give 51, the slot of CMDNames. Single controls ignore
// their index.
int Finestra::slot(Rif r) {
    auto dentro = [&](int lo, int hi) {
        if (r.indice < lo || r.indice > hi)
            throw std::out_of_range("indice di controllo fuori intervallo");
    };
    switch (r.ctl) {
        case Ctl::carta:
            dentro(0, 40);
            return kPrimaCarta + r.indice;
        case Ctl::dorsov:
            return kDorsov;
        case Ctl::dorsoo:
            return kDorsoo;
        case Ctl::testo:
            return kTesto;
        case Ctl::List1:
            return kList1;
        case Ctl::Text2:
            return kText2;
        case Ctl::Text4:
            return kText4;
        case Ctl::TxtPlayer:
            dentro(1, 4);
            return kPrimoTxtPlayer + r.indice;
        case Ctl::CMDNames:
            return kCMDNames;
        case Ctl::TxtAccuso:
            dentro(1, 4);
            return kPrimoTxtAccuso + r.indice;
        case Ctl::txtOrologio:
            return kOrologio;
        case Ctl::Line1:
            return kLine1;
        case Ctl::Line2:
            return kLine2;
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    throw std::out_of_range("controllo sconosciuto");
}

Finestra::Finestra(const MisureTesto& misure) : superficie_(misure) {
    // Gives 59 slots, 0 to 58. The control list keeps this size afterwards, so slot numbers and
    // references into it stay valid.
    controlli_.resize(kLine2 + 1);
    esiste_.assign(controlli_.size(), true);
    // Fills one slot from measures in twips and hands it back for the settings that differ from
    // the defaults. A control stays hidden unless visibile is set here. It writes straight to the
    // slot instead of through modifica(), so building the window leaves versione_ at 0.
    auto progetto = [&](Rif r, TipoControllo tipo, double l, double t, double w,
                        double h) -> Controllo& {
        Controllo& c = controlli_[slot(r)];
        c.rif = r;
        c.tipo = tipo;
        c.left = u(l), c.top = u(t), c.width = u(w), c.height = u(h);
        return c;
    };
    using T = TipoControllo;

    Controllo& orologio = progetto({Ctl::txtOrologio}, T::Testo, 13080, 120, 1092, 288);
    orologio.sfondo = {192, 192, 192};
    orologio.bordo = false;
    orologio.centrato = true;
    orologio.punti = 9.6;
    orologio.visibile = true;
    orologio.solaLettura = true;

    // Height 0 makes the line horizontal. It runs from 13080 to 14172 twips, that is from 726.67
    // to 787.33 units, and is 60 / 18 = 3.33 units thick.
    Controllo& line1 = progetto({Ctl::Line1}, T::Linea, 13080, 480, 14172 - 13080, 0);
    line1.sfondo = {255, 255, 128};
    line1.spessore = u(60);
    line1.visibile = true;
    Controllo& line2 = progetto({Ctl::Line2}, T::Linea, 12960, 600, 14292 - 12960, 0);
    line2.sfondo = {128, 64, 0};
    line2.spessore = u(60);
    line2.visibile = true;

    // Left and top in twips for boxes 1 to 4. Row 0 is a filler that lets s index the table
    // directly.
    constexpr double kAccusoPos[5][2] = {
        {0, 0}, {1320, 1680}, {840, 1320}, {720, 1080}, {240, 840}};
    for (int s = 1; s <= 4; ++s) {
        Controllo& a =
            progetto({Ctl::TxtAccuso, s}, T::Testo, kAccusoPos[s][0], kAccusoPos[s][1], 1692, 612);
        a.sfondo = kVerdeChiaro;
        a.bordo = false;
        a.multilinea = true;
        a.solaLettura = true;
        a.colonne = kColonneAccuso;
    }

    // Picture 0 is given no image, so its figura stays Nessuna. Cards 1 to 40 get their faces
    // below and all start hidden on one spot, to be placed later with muovi().
    progetto(carta(0), T::Immagine, 6960, 5520, 1152, 1836).bordo = false;
    for (int c = 1; c <= 40; ++c) {
        Controllo& k = progetto(carta(c), T::Immagine, 8160, 5520, 1152, 1836);
        k.immagine = immagineCarta(c);
        k.bordo = false;
    }
    progetto({Ctl::dorsov}, T::Immagine, 5640, 5520, 1152, 1848).immagine = {
        Figura::DorsoVerticale};
    // The sideways back has the width and height of the upright one exchanged: 1848 x 1152 twips
    // instead of 1152 x 1848.
    progetto({Ctl::dorsoo}, T::Immagine, 7320, 7440, 1848, 1152).immagine = {
        Figura::DorsoOrizzontale};
    Controllo& testo = progetto({Ctl::testo}, T::Immagine, 0, 5760, 5208, 2232);
    testo.immagine = {Figura::Titolo};
    testo.visibile = true;

    Controllo& lista = progetto({Ctl::List1}, T::Lista, 7200, 0, 720, 816);
    lista.voci = {"None", "Volo", "Busso", "Striscio"};
    lista.visibile = true;

    Controllo& regole = progetto({Ctl::Text2}, T::Testo, 5040, 720, 6720, 4800);
    regole.multilinea = true;
    regole.barraVerticale = true;
    regole.solaLettura = true;

    Controllo& info = progetto({Ctl::Text4}, T::Testo, 2640, 0, 2895, 1572);
    info.bordo = false;
    info.multilinea = true;
    info.centrato = true;
    info.solaLettura = true;

    Controllo& nome = progetto({Ctl::TxtPlayer, 1}, T::Testo, 3240, 1920, 1152, 288);
    nome.maxCaratteri = 7;
    // Boxes 2 to 4 already have a slot and a place in the stacking order, but count as absent
    // until creaCopia() fills them from box 1.
    for (int i = 2; i <= 4; ++i) esiste_[slot({Ctl::TxtPlayer, i})] = false;

    Controllo& ok = progetto({Ctl::CMDNames}, T::Bottone, 3240, 1680, 1152, 252);
    ok.testo = "OK";
    ok.sfondo = {255, 0, 0};

    // Stacking order: the form's own order, lines and pictures behind the boxes.
    ordine_.clear();
    // The three loops together must enter each slot exactly once: 57 and 58, then 0 to 43, then 44
    // to 56. inPrimoPiano() and inFondo() look a slot up here and rely on finding it.
    for (int i : {kLine1, kLine2}) ordine_.push_back(i);
    for (int i = kPrimaCarta; i <= kTesto; ++i) ordine_.push_back(i);
    for (int i = kList1; i <= kOrologio; ++i) ordine_.push_back(i);

    // The menu bar. Several captions end in spaces that widen the bar.
    Menu& m = menu_;
    // aggiungi() returns the position of the new item, which the items below pass on as their
    // parent. These positions hold during the whole construction because items are only appended.
    // A parent must therefore be added before its children.
    int partita = m.aggiungi(Voce::menu_game, 0, "&Partita       ");
    m.aggiungi(Voce::menu_replay, 0, "Ripeti ultima mano", partita);
    m.aggiungi(Voce::menu_NewGame, 0, "Nuova partita", partita);
    m.aggiungi(Voce::continue_, 0, "Continua", partita);
    m.aggiungi(Voce::menu_rules, 0, "&Regole di gioco");
    int opzioni = m.aggiungi(Voce::menu_opzioni, 0, "&Opzioni       ");
    int velocita = m.aggiungi(Voce::game_rate, 0, "&Velocità di gioco", opzioni);
    m.aggiungi(Voce::velocità_gioco, 1, "Bassa", velocita);
    m.aggiungi(Voce::velocità_gioco, 2, "Media", velocita);
    m.aggiungi(Voce::velocità_gioco, 3, "Alta", velocita);
    m.aggiungi(Voce::personalize_players, 0, "&Nomi dei giocatori", opzioni);
    int chiamate = m.aggiungi(Voce::menu_call, 0, "&Consenti dichirazioni a tutti", opzioni);
    m.aggiungi(Voce::menu_call_yes, 1, "Si", chiamate);
    m.aggiungi(Voce::menu_call_yes, 2, "No", chiamate);
    int punteggio = m.aggiungi(Voce::menu_score, 0, "&Punteggio", opzioni);
    m.aggiungi(Voce::menu_punti, 0, "a 21", punteggio);
    m.aggiungi(Voce::menu_punti, 1, "a 31", punteggio);
    int livello = m.aggiungi(Voce::menu_livello, 0, "&Livello del computer", opzioni);
    m.aggiungi(Voce::livello, 0, "Normale", livello);
    m.aggiungi(Voce::livello, 1, "Esperto", livello);
    int suoni = m.aggiungi(Voce::menu_sounds, 0, "&Suoni         ");
    int fruscio = m.aggiungi(Voce::fruscio, 0, "Fruscio delle carte", suoni);
    m.aggiungi(Voce::menu_card_rustle, 0, "No", fruscio);
    m.aggiungi(Voce::menu_card_rustle, 1, "Si", fruscio);
    int musica = m.aggiungi(Voce::menu_music, 0, "&Musica        ");
    m.aggiungi(Voce::nomusic, 0, "Nessuna", musica);
    m.aggiungi(Voce::all, 0, "MODO SEQUENZIALE", musica);
    m.aggiungi(Voce::canzoni, 1, "", musica);
    m.aggiungi(Voce::menu_about, 0, "&Info          ");
    m.aggiungi(Voce::Help, 0, "&Help            ");
    m.aggiungi(Voce::menu_quit, 0, "&Esci           ");
}

// The one way by which the setters below reach a control. The version grows even if the new value
// equals the old one, so a caller that sets the same value again still causes the renderer to look
// for changes.
Controllo& Finestra::modifica(Rif r) {
    ++versione_;
    return controlli_[slot(r)];
}

// The setters take table units, not the twips of the constructor. This form keeps the size.
void Finestra::muovi(Rif r, double left, double top) {
    Controllo& c = modifica(r);
    c.left = left;
    c.top = top;
}

void Finestra::muovi(Rif r, double left, double top, double width, double height) {
    Controllo& c = modifica(r);
    c.left = left, c.top = top, c.width = width, c.height = height;
}

void Finestra::larghezza(Rif r, double width) {
    modifica(r).width = width;
}
void Finestra::visibile(Rif r, bool valore) {
    modifica(r).visibile = valore;
}
void Finestra::tag(Rif r, std::string valore) {
    modifica(r).tag = std::move(valore);
}
void Finestra::suggerimento(Rif r, std::string valore) {
    modifica(r).suggerimento = std::move(valore);
}
void Finestra::immagine(Rif r, Immagine valore) {
    modifica(r).immagine = valore;
}
void Finestra::testo(Rif r, std::string valore) {
    modifica(r).testo = std::move(valore);
}

void Finestra::inPrimoPiano(Rif r) {
    const int s = slot(r);
    auto it = std::find(ordine_.begin(), ordine_.end(), s);
    // A control already in front leaves the order and the version alone, so raising it again asks
    // for no repaint.
    if (it + 1 == ordine_.end()) return;
    ordine_.erase(it);
    ordine_.push_back(s);
    ++versione_;
}

void Finestra::inFondo(Rif r) {
    const int s = slot(r);
    auto it = std::find(ordine_.begin(), ordine_.end(), s);
    // The start of ordine_ is the back of the stack, so a control already there needs no change.
    if (it == ordine_.begin()) return;
    ordine_.erase(it);
    ordine_.insert(ordine_.begin(), s);
    ++versione_;
}

// Copies everything from element 1 of the same array, position and text included, then restores
// what must differ: the copy's own rif and a hidden state. Both references stay valid because no
// slot is added. The caller moves and shows the copy afterwards.
void Finestra::creaCopia(Rif r) {
    const Controllo& modello = controlli_[slot({r.ctl, 1})];
    Controllo& copia = modifica(r);
    copia = modello;
    copia.rif = r;
    copia.visibile = false;
    esiste_[slot(r)] = true;
}

// --- Superficie ---

void Superficie::cancella() {
    elenco_.clear();
    x_ = y_ = 0;
    ++versione_;
}

// Affects later calls of scrivi() only: each text in the list keeps the size it was written with.
// Nothing visible changes, so the version stays.
double Superficie::dimensioneFont(double punti) {
    punti_ = punti;
    return punti_;
}

// Each new item enters the list here, at the end, so later items lie over earlier ones, and the
// version tells the renderer about it.
void Superficie::aggiungi(Disegno d) {
    elenco_.push_back(std::move(d));
    ++versione_;
}

// Both measures use the current font size. An empty text adds no item, yet with aCapo it still
// moves the position down a line, which makes it a way to leave a blank line.
void Superficie::scrivi(std::string_view testo, bool aCapo) {
    const double w = misure_->larghezza(testo, punti_);
    const double h = misure_->altezzaRiga(punti_);
    if (!testo.empty()) {
        // The same text written again at the same place (the seat labels, at every turn) takes
        // the old one's place in the list: only the last colour can be seen anyway.
        std::erase_if(elenco_, [&](const Disegno& d) {
            // Position and size are compared exactly, which works when the caller sets the same
            // coordinates again. A different text at the same place does not match, so the old one
            // stays in the list until it is covered by a filled rectangle or cleared.
            return d.tipo == Disegno::Tipo::Testo && d.x1 == x_ && d.y1 == y_ &&
                   d.punti == punti_ && d.testo == testo;
        });
        Disegno d;
        d.tipo = Disegno::Tipo::Testo;
        // The measured extent is stored with the text so that rettangoloPieno() can tell whether a
        // fill covers it.
        d.x1 = x_, d.y1 = y_, d.x2 = x_ + w, d.y2 = y_ + h;
        d.colore = coloreTesto_;
        d.punti = punti_;
        d.testo = std::string(testo);
        aggiungi(std::move(d));
    }
    // With the position at (100, 50) and a text 40 units wide, staying on the line leads to (140,
    // 50); ending it leads to x = 0 and y = 50 plus the line height.
    if (aCapo) {
        x_ = 0;
        y_ += h;
    } else {
        x_ += w;
    }
}

// The values follow the member order of Disegno: type, two corners, colour, then font size, text
// and picture, which a line leaves empty. Reordering those members would break these initialisers.
void Superficie::linea(double x1, double y1, double x2, double y2, Colore c) {
    aggiungi({Disegno::Tipo::Linea, x1, y1, x2, y2, c, 0, {}, {}});
}

void Superficie::rettangolo(double x1, double y1, double x2, double y2, Colore c) {
    aggiungi({Disegno::Tipo::Rettangolo, x1, y1, x2, y2, c, 0, {}, {}});
}

void Superficie::rettangoloPieno(double x1, double y1, double x2, double y2, Colore c) {
    // A filled rectangle hides whatever lies wholly inside it: drop those items so that the
    // display list stays as short as what can be seen (the hand backs are repainted this way
    // after every card).
    const double l = std::min(x1, x2), r = std::max(x1, x2);
    // The corners may come in any order: a fill from (50, 40) to (10, 20) gives l = 10, r = 50, t
    // = 20, b = 40. A text from (12, 22) to (48, 38) is then dropped, while one that reaches x =
    // 51 is kept whole.
    const double t = std::min(y1, y2), b = std::max(y1, y2);
    std::erase_if(elenco_, [&](const Disegno& d) {
        // The edges count as inside, so filling the same rectangle again removes the previous fill
        // and the list does not grow.
        return std::min(d.x1, d.x2) >= l && std::max(d.x1, d.x2) <= r &&
               std::min(d.y1, d.y2) >= t && std::max(d.y1, d.y2) <= b;
    });
    aggiungi({Disegno::Tipo::RettangoloPieno, x1, y1, x2, y2, c, 0, {}, {}});
}

// Takes a size, but the list holds two corners like the other items. Pictures already in the list
// are not removed, even when this one covers them.
void Superficie::dipingi(Immagine immagine, double x, double y, double w, double h) {
    aggiungi({Disegno::Tipo::Immagine, x, y, x + w, y + h, {}, 0, {}, immagine});
}

// --- Menu ---

int Menu::aggiungi(Voce voce, int indice, std::string caption, int genitore) {
    // New items start unchecked and enabled. The position returned stays right until rimuovi()
    // takes away an item before it.
    voci_.push_back({voce, indice, std::move(caption), false, true, genitore});
    ++versione_;
    return static_cast<int>(voci_.size()) - 1;
}

void Menu::rimuovi(Voce voce, int indice) {
    const int p = posizione(voce, indice);
    // Removing an absent item does nothing and leaves the version as it was.
    if (p < 0) return;
    voci_.erase(voci_.begin() + p);
    for (VoceMenu& v : voci_) {
        // Items after the removed one move down by one, so parent positions beyond it must follow:
        // with p = 5, a genitore of 7 becomes 6, while 3 and the bar's -1 stay. A genitore equal
        // to p is not adjusted, hence the rule that the item has no children.
        if (v.genitore > p) --v.genitore;
    }
    ++versione_;
}

// Gives the first match, so if the same pair were added twice, the later item could not be reached
// by name.
int Menu::posizione(Voce voce, int indice) const {
    for (size_t i = 0; i < voci_.size(); ++i) {
        if (voci_[i].voce == voce && voci_[i].indice == indice) return static_cast<int>(i);
    }
    return -1;
}

const VoceMenu& Menu::voce(Voce voce, int indice) const {
    const int p = posizione(voce, indice);
    if (p < 0) throw std::out_of_range("voce di menu inesistente");
    return voci_[p];
}

bool Menu::raggiungibile(Voce voce, int indice) const {
    // Climbs from the item through its parents until -1. For livello 1 it tests the item, then
    // menu_livello, then menu_opzioni; one disabled link is enough for false.
    for (int p = posizione(voce, indice); p >= 0; p = voci_[p].genitore) {
        if (!voci_[p].enabled) return false;
    }
    // An absent item skips the loop altogether, so its presence is checked here before answering
    // true.
    return posizione(voce, indice) >= 0;
}

// Finds an item for the setters below and counts the change in advance; an absent item throws
// before the version moves. The reference must be used at once, since adding or removing items can
// invalidate it.
VoceMenu& Menu::cerca(Voce voce, int indice) {
    const int p = posizione(voce, indice);
    if (p < 0) throw std::out_of_range("voce di menu inesistente");
    ++versione_;
    return voci_[p];
}

void Menu::checked(Voce voce, int indice, bool valore) {
    cerca(voce, indice).checked = valore;
}
void Menu::enabled(Voce voce, int indice, bool valore) {
    cerca(voce, indice).enabled = valore;
}
void Menu::caption(Voce voce, int indice, std::string valore) {
    cerca(voce, indice).caption = std::move(valore);
}

}  // namespace tressette
