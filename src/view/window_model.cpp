// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/window_model.h"

#include <algorithm>
#include <stdexcept>

namespace tressette {

// Holds the window as plain data: controls, figures, stacking order, the drawing surface's display
// list and the menu. Controls and figures are known by their index in a vector, which registration
// returns. The setters of a control go through modificabile, which checks the position and raises
// versione_. The surface appends drawings in painting order and drops those that can no longer be
// seen, while the menu finds its items through an index by voce and indice.
int Finestra::registra(Controllo c, bool esiste) {
    controlli_.push_back(std::move(c));
    esiste_.push_back(esiste);
    ++versione_;
    return static_cast<int>(controlli_.size()) - 1;
}

void Finestra::crea(int posizione) {
    // The control must have been registered already: at() throws for an unknown position.
    esiste_.at(static_cast<size_t>(posizione)) = true;
    ++versione_;
}

Immagine Finestra::registraFigura(Figura figura) {
    figure_.push_back(std::move(figura));
    return Immagine{static_cast<uint16_t>(figure_.size() - 1)};
}

void Finestra::ordineIniziale(std::vector<int> ordine) {
    ordine_ = std::move(ordine);
    ++versione_;
}

const Figura& Finestra::figura(Immagine immagine) const {
    // An unknown id falls back to figure 0, so at least one figure must be registered before this
    // is called.
    return immagine.id < figure_.size() ? figure_[immagine.id] : figure_[0];
}

Controllo& Finestra::modificabile(int posizione) {
    // Raised before the caller writes, so setting a value equal to the old one counts as a change
    // too. The reference returned holds only until registra next grows the vector.
    ++versione_;
    return controlli_.at(static_cast<size_t>(posizione));
}

void Finestra::muovi(int posizione, double left, double top) {
    Controllo& c = modificabile(posizione);
    c.left = left;
    c.top = top;
}

void Finestra::muovi(int posizione, double left, double top, double width, double height) {
    Controllo& c = modificabile(posizione);
    c.left = left, c.top = top, c.width = width, c.height = height;
}

void Finestra::larghezza(int posizione, double width) {
    modificabile(posizione).width = width;
}
void Finestra::visibile(int posizione, bool valore) {
    modificabile(posizione).visibile = valore;
}
void Finestra::tag(int posizione, std::string valore) {
    modificabile(posizione).tag = std::move(valore);
}
void Finestra::suggerimento(int posizione, std::string valore) {
    modificabile(posizione).suggerimento = std::move(valore);
}
void Finestra::immagine(int posizione, Immagine valore) {
    modificabile(posizione).immagine = valore;
}
void Finestra::testo(int posizione, std::string valore) {
    modificabile(posizione).testo = std::move(valore);
}
void Finestra::voci(int posizione, std::vector<std::string> valore) {
    modificabile(posizione).voci = std::move(valore);
}

void Finestra::selezione(int posizione, int voce) {
    // Choosing the entry already selected leaves the version alone, unlike the plain setters
    // above.
    if (c(posizione).selezione != voce) modificabile(posizione).selezione = voce;
}

void Finestra::inPrimoPiano(int posizione) {
    auto it = std::find(ordine_.begin(), ordine_.end(), posizione);
    // The end of the list is the front. A control missing from the order, or already in front,
    // changes nothing, not even the version.
    if (it == ordine_.end() || it + 1 == ordine_.end()) return;
    ordine_.erase(it);
    ordine_.push_back(posizione);
    ++versione_;
}

void Finestra::inFondo(int posizione) {
    auto it = std::find(ordine_.begin(), ordine_.end(), posizione);
    // The beginning of the list is the back, so a control already there is left as it is.
    if (it == ordine_.end() || it == ordine_.begin()) return;
    ordine_.erase(it);
    ordine_.insert(ordine_.begin(), posizione);
    ++versione_;
}

// --- Superficie ---

Superficie::Istantanea Superficie::istantanea() const {
    return {elenco(), sfondo_, coloreTesto_, punti_, x_, y_};
}

void Superficie::ripristina(const Istantanea& i) {
    // Goes first because it zeroes the superseded count and the writing position; the position is
    // then put back from the snapshot below.
    cancella();
    elenco_ = i.elenco;
    superato_.assign(elenco_.size(), false);
    sfondo_ = i.sfondo, coloreTesto_ = i.coloreTesto;
    punti_ = i.punti, x_ = i.x, y_ = i.y;
}

// Background, text colour and font size survive; only the drawings and the writing position are
// reset.
void Superficie::cancella() {
    elenco_.clear();
    superato_.clear();
    superati_ = 0;
    x_ = y_ = 0;
    ++versione_;
}

double Superficie::dimensioneFont(double punti) {
    punti_ = punti;
    // This is the size just set, not the earlier one: a caller that wants to restore the size must
    // read it beforehand.
    return punti_;
}

void Superficie::aggiungi(Disegno d) {
    elenco_.push_back(std::move(d));
    // superato_ runs parallel to elenco_, one flag per item at the same index, so the two must
    // grow and shrink together.
    superato_.push_back(false);
    ++versione_;
}

void Superficie::scrivi(std::string_view testo, bool aCapo) {
    const double w = misure_->larghezza(testo, punti_);
    const double h = misure_->altezzaRiga(punti_);
    // An empty text adds no drawing, but the position below still moves, so it can serve as a
    // blank line.
    if (!testo.empty()) {
        // The same text written again at the same place (the seat labels, at every turn) takes
        // the old one's place in the list: only the last colour can be seen anyway. There is at
        // most one such text, most often near the end.
        for (size_t i = elenco_.size(); i-- > 0;) {
            const Disegno& d = elenco_[i];
            // The colour is left out of the comparison on purpose of the match: a label going from
            // green to white still replaces its older self.
            if (d.tipo == Disegno::Tipo::Testo && d.y1 == y_ && d.x1 == x_ && !superato_[i] &&
                d.punti == punti_ && d.testo == testo) {
                // The old item is only marked, which avoids shifting all the later ones; the new
                // text is appended and so lies above whatever was drawn in between.
                superato_[i] = true;
                ++superati_;
                break;
            }
        }
        Disegno d;
        d.tipo = Disegno::Tipo::Testo;
        d.x1 = x_, d.y1 = y_, d.x2 = x_ + w, d.y2 = y_ + h;
        d.colore = coloreTesto_;
        d.punti = punti_;
        d.testo = std::string(testo);
        aggiungi(std::move(d));
        // With 10 items the sixth marked one triggers the compaction, so its cost is spread over
        // many writes.
        if (superati_ > elenco_.size() / 2) compatta();
    }
    if (aCapo) {
        // A new line starts at the left edge, not at the x where this text began.
        x_ = 0;
        y_ += h;
    } else {
        x_ += w;
    }
}

// Const because the visible drawing stays the same: only superseded items go, and the rest keep
// their order. With A, B, C and B marked, C moves to slot 1 and the list shrinks to two.
void Superficie::compatta() const {
    if (superati_ == 0) return;
    size_t k = 0;
    for (size_t i = 0; i < elenco_.size(); ++i) {
        if (superato_[i]) continue;
        if (k != i) elenco_[k] = std::move(elenco_[i]);
        ++k;
    }
    elenco_.resize(k);
    superato_.assign(k, false);
    superati_ = 0;
}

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
    // The corners may come in either order, so both the rectangle and the items are put in order
    // before comparing.
    const double t = std::min(y1, y2), b = std::max(y1, y2);
    // One pass drops those and the texts written again since (as compatta does).
    size_t k = 0;
    for (size_t i = 0; i < elenco_.size(); ++i) {
        const Disegno& d = elenco_[i];
        // Edges count as inside, so painting the same rectangle again replaces the earlier one. An
        // item that sticks out on one side stays.
        const bool coperto = std::min(d.x1, d.x2) >= l && std::max(d.x1, d.x2) <= r &&
                             std::min(d.y1, d.y2) >= t && std::max(d.y1, d.y2) <= b;
        if (superato_[i] || coperto) continue;
        if (k != i) elenco_[k] = std::move(elenco_[i]);
        ++k;
    }
    elenco_.resize(k);
    superato_.assign(k, false);
    superati_ = 0;
    // Added after the pass, since the rectangle lies within its own bounds and would otherwise
    // drop itself.
    aggiungi({Disegno::Tipo::RettangoloPieno, x1, y1, x2, y2, c, 0, {}, {}});
}

void Superficie::dipingi(Immagine immagine, double x, double y, double w, double h) {
    // Stored as two corners rather than a size, so the covering test treats pictures like other
    // drawings.
    aggiungi({Disegno::Tipo::Immagine, x, y, x + w, y + h, {}, 0, {}, immagine});
}

// --- Menu ---

int Menu::aggiungi(int voce, int indice, std::string caption, int genitore, std::string nome) {
    // A new item starts unchecked and enabled. genitore is a position in voci_, negative for an
    // item without a parent.
    voci_.push_back({voce, indice, std::move(caption), false, true, genitore, std::move(nome)});
    indicizza(static_cast<int>(voci_.size()) - 1);
    ++versione_;
    return static_cast<int>(voci_.size()) - 1;
}

void Menu::rimuovi(int voce, int indice) {
    const int p = posizione(voce, indice);
    if (p < 0) return;
    voci_.erase(voci_.begin() + p);
    for (VoceMenu& v : voci_) {
        // Parents are positions, so they follow the shift: with item 3 removed, a parent at 5 is
        // now at 4.
        if (v.genitore > p) --v.genitore;
    }
    // The stored positions after p are off by one now, so the index is rebuilt from the start, in
    // list order.
    indice_.clear();
    for (size_t i = 0; i < voci_.size(); ++i) indicizza(static_cast<int>(i));
    ++versione_;
}

void Menu::indicizza(int p) {
    const VoceMenu& v = voci_[p];
    if (v.voce < 0 || v.indice < 0) return;  // found by the scan below
    const auto voce = static_cast<size_t>(v.voce), indice = static_cast<size_t>(v.indice);
    if (indice_.size() <= voce) indice_.resize(voce + 1);
    std::vector<int>& perIndice = indice_[voce];
    // Gaps are filled with -1, which posizione returns as "not there".
    if (perIndice.size() <= indice) perIndice.resize(indice + 1, -1);
    if (perIndice[indice] < 0) perIndice[indice] = p;  // the first item of the pair counts
}

int Menu::posizione(int voce, int indice) const {
    // A pair without negative numbers is answered by the index alone; the scan serves only the
    // pairs that indicizza skips.
    if (voce >= 0 && indice >= 0) {
        const auto v = static_cast<size_t>(voce), i = static_cast<size_t>(indice);
        return v < indice_.size() && i < indice_[v].size() ? indice_[v][i] : -1;
    }
    for (size_t i = 0; i < voci_.size(); ++i) {
        if (voci_[i].voce == voce && voci_[i].indice == indice) return static_cast<int>(i);
    }
    return -1;
}

const VoceMenu& Menu::voce(int voce, int indice) const {
    const int p = posizione(voce, indice);
    if (p < 0) throw std::out_of_range("voce di menu inesistente");
    return voci_[p];
}

bool Menu::raggiungibile(int voce, int indice) const {
    // Climbs from the item through its parents until a negative position; one disabled ancestor is
    // enough to make it unreachable.
    for (int p = posizione(voce, indice); p >= 0; p = voci_[p].genitore) {
        if (!voci_[p].enabled) return false;
    }
    // The loop also ends at once for an item that does not exist, so its presence is checked here.
    return posizione(voce, indice) >= 0;
}

VoceMenu& Menu::cerca(int voce, int indice) {
    const int p = posizione(voce, indice);
    if (p < 0) throw std::out_of_range("voce di menu inesistente");
    // Raised only once the item is found: a failed search throws and leaves the version as it was.
    ++versione_;
    return voci_[p];
}

void Menu::checked(int voce, int indice, bool valore) {
    cerca(voce, indice).checked = valore;
}
void Menu::enabled(int voce, int indice, bool valore) {
    cerca(voce, indice).enabled = valore;
}
void Menu::caption(int voce, int indice, std::string valore) {
    cerca(voce, indice).caption = std::move(valore);
}

}  // namespace tressette
