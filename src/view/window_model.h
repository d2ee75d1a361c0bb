// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window kept as data: its controls (pictures, text boxes, a list, a button, lines), each with
// its rectangle in table units (the client area is 800 x 600 units, x to the right, y
// downwards), visibility, stacking order and tag; the menu items with caption, check mark and
// enabled state; and the drawing surface as a display list. The program changes its window only
// through this model; the real platform renders it and tests read it, so what a test sees is
// what the person sees.
//
// The model knows no game: a program registers its controls, menu items and pictures, each with
// a name and an index that readers of the model (tests, the model dump) use, and refers to them
// by the position they were given.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tressette {

constexpr double kLarghezzaTavolo = 800;
constexpr double kAltezzaTavolo = 600;

// Off the table: far outside the 800 x 600 units, so a shown control cannot be seen.
constexpr double kFuoriTavolo = 2500;

struct Colore {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colore&, const Colore&) = default;
};
constexpr Colore kVerdeTavolo{0, 112, 0};
constexpr Colore kNero{0, 0, 0};
constexpr Colore kBianco{255, 255, 255};
constexpr Colore kVerdeChiaro{192, 255, 192};

// A picture, by its number in the window's catalogue of pictures; 0 is no picture.
struct Immagine {
    uint16_t id = 0;
    friend bool operator==(const Immagine&, const Immagine&) = default;
};

// A picture of the catalogue: the vector art it is drawn from (a resource path such as
// "cards/c01.svg") and the label readers of the model know it by.
struct Figura {
    std::string risorsa;
    std::string etichetta;
};

enum class TipoControllo : uint8_t { Immagine, Testo, Lista, Bottone, Linea };

// What a picture does under the mouse: nothing (the press goes to the table beneath), reports
// the press and the release of any button, or reports a whole click of the left button.
enum class Reazione : uint8_t { Nessuna, PremiERilascia, Click };

struct Controllo {
    std::string nome;  // the program's name for the control, and its index within its kind
    int indice = 0;
    TipoControllo tipo = TipoControllo::Immagine;
    // Top-left corner and size in table units; a line runs from (left, top) to
    // (left + width, top + height).
    double left = 0, top = 0, width = 0, height = 0;
    bool visibile = false;
    std::string tag;
    std::string suggerimento;  // shown when the pointer rests on the control
    Immagine immagine;         // picture boxes
    Reazione reazione = Reazione::Nessuna;

    // Text boxes, the list and the button.
    std::string testo;              // text of a box, caption of the button
    std::vector<std::string> voci;  // list items
    int selezione = -1;             // the list item chosen with the keys, -1 none
    Colore sfondo = kBianco;
    Colore coloreTesto = kNero;
    bool bordo = true;
    bool multilinea = false;
    bool solaLettura = false;
    bool centrato = false;
    bool barraVerticale = false;
    int maxCaratteri = 0;  // 0: no limit
    int colonne = 0;       // a multi-line box wraps its text at this column; 0: at its width
    double punti = 8;      // font size in points
    double spessore = 1;   // line width in table units
};

// One item of the display list.
struct Disegno {
    enum class Tipo : uint8_t { Testo, Linea, Rettangolo, RettangoloPieno, Immagine };
    Tipo tipo = Tipo::Testo;
    double x1 = 0, y1 = 0, x2 = 0,
           y2 = 0;  // a text's top-left corner is (x1, y1); x2, y2 its extent
    Colore colore;
    double punti = 0;  // font size of a text
    std::string testo;
    Immagine immagine;
};

// Text measures in table units, given by the platform (the font is the platform's).
class MisureTesto {
  public:
    virtual ~MisureTesto() = default;
    virtual double larghezza(std::string_view testo, double punti) const = 0;
    virtual double altezzaRiga(double punti) const = 0;
};

// One point of type in table units: a 10-point text is 11.1 units high.
constexpr double kUnitaPerPunto = 20.0 / 18.0;

// The persistent drawing surface of the window. What is drawn stays until cleared.
class Superficie {
  public:
    explicit Superficie(const MisureTesto& misure) : misure_(&misure) {}

    void cancella();  // clears everything drawn; the writing position returns to (0, 0)
    // Sets the background colour, which clears the surface too.
    void sfondo(Colore c) { sfondo_ = c, cancella(); }
    Colore sfondo() const { return sfondo_; }

    void coloreTesto(Colore c) { coloreTesto_ = c; }
    Colore coloreTesto() const { return coloreTesto_; }
    // Sets the font size and returns the size in use.
    double dimensioneFont(double punti);
    double dimensioneFont() const { return punti_; }

    void posizione(double x, double y) { x_ = x, y_ = y; }
    void posizioneX(double x) { x_ = x; }
    double x() const { return x_; }
    double y() const { return y_; }

    // Writes a text at the writing position. Staying on the line moves the position to the end
    // of the text; ending the line moves it to x = 0, one line of the current font lower.
    void scrivi(std::string_view testo, bool aCapo);

    void linea(double x1, double y1, double x2, double y2, Colore c);
    void rettangolo(double x1, double y1, double x2, double y2, Colore c);
    void rettangoloPieno(double x1, double y1, double x2, double y2, Colore c);
    void dipingi(Immagine immagine, double x, double y, double w, double h);

    const std::vector<Disegno>& elenco() const {
        if (superati_ > 0) compatta();
        return elenco_;
    }
    uint64_t versione() const { return versione_; }
    const MisureTesto& misure() const { return *misure_; }

    // What is drawn and the writing state, kept to be put back after a view that draws over it.
    struct Istantanea {
        std::vector<Disegno> elenco;
        Colore sfondo, coloreTesto;
        double punti = 8, x = 0, y = 0;
    };
    Istantanea istantanea() const;
    void ripristina(const Istantanea& i);

  private:
    void aggiungi(Disegno d);

    const MisureTesto* misure_;
    void compatta() const;

    // The display list. A text written again over itself leaves its old item behind, marked
    // superseded, until the list is next read or grows too long: rewriting the seat labels at
    // every turn then costs no moving of the whole list.
    mutable std::vector<Disegno> elenco_;
    mutable std::vector<bool> superato_;
    mutable size_t superati_ = 0;
    Colore sfondo_ = kVerdeTavolo;
    Colore coloreTesto_{0, 0, 128};
    double punti_ = 8;
    double x_ = 0, y_ = 0;
    uint64_t versione_ = 0;
};

// A menu item: the program's number for it (`voce`) and an index within its group, with the
// name readers of the model know it by.
struct VoceMenu {
    int voce = 0;
    int indice = 0;
    std::string caption;
    bool checked = false;
    bool enabled = true;
    int genitore = -1;  // position of the parent item in the menu's list, -1 on the menu bar
    std::string nome;
};

class Menu {
  public:
    // Appends an item under parent (or on the bar) and returns its position.
    int aggiungi(int voce, int indice, std::string caption, int genitore, std::string nome);
    void rimuovi(int voce, int indice);             // an item without children
    int posizione(int voce, int indice = 0) const;  // -1 when absent
    const VoceMenu& voce(int voce, int indice = 0) const;
    bool esiste(int voce, int indice = 0) const { return posizione(voce, indice) >= 0; }

    void checked(int voce, int indice, bool valore);
    void enabled(int voce, int indice, bool valore);
    void caption(int voce, int indice, std::string valore);
    bool checked(int voce, int indice = 0) const { return this->voce(voce, indice).checked; }
    // True when the item and every menu above it are enabled, so that the person can choose it.
    bool raggiungibile(int voce, int indice = 0) const;
    bool enabled(int voce, int indice = 0) const { return this->voce(voce, indice).enabled; }

    const std::vector<VoceMenu>& voci() const { return voci_; }
    uint64_t versione() const { return versione_; }

  private:
    VoceMenu& cerca(int voce, int indice);
    void indicizza(int posizione);  // the item at `posizione` entered in indice_
    std::vector<VoceMenu> voci_;
    // Where each item is, by voce and indice (-1: none): the game looks its items up at every
    // turn.
    std::vector<std::vector<int>> indice_;
    uint64_t versione_ = 0;
};

class Finestra {
  public:
    explicit Finestra(const MisureTesto& misure) : superficie_(misure) {}

    std::string caption;
    std::string icona;  // the vector art of the window's icon

    // --- Set-up ---
    // Registers a control and returns its position; it does not exist until it is created.
    int registra(Controllo c, bool esiste = true);
    // Makes a registered control exist (a copy of another made at run time).
    void crea(int posizione);
    // Registers a picture of the catalogue and returns its number (from 1).
    Immagine registraFigura(Figura figura);
    // The stacking order, from the back to the front, as positions of controls.
    void ordineIniziale(std::vector<int> ordine);

    // --- The controls, by position ---
    const Controllo& c(int posizione) const { return controlli_[posizione]; }
    Controllo& modificabile(int posizione);  // any change made through it counts as a change
    const std::vector<Controllo>& controlli() const { return controlli_; }
    bool esiste(int posizione) const { return esiste_[posizione]; }
    // Positions in controlli(), from the back of the stacking order to the front.
    const std::vector<int>& ordine() const { return ordine_; }

    void muovi(int posizione, double left, double top);
    void muovi(int posizione, double left, double top, double width, double height);
    void larghezza(int posizione, double width);
    void visibile(int posizione, bool valore);
    void tag(int posizione, std::string valore);
    void suggerimento(int posizione, std::string valore);
    void immagine(int posizione, Immagine valore);
    void testo(int posizione, std::string valore);
    void voci(int posizione, std::vector<std::string> valore);
    void selezione(int posizione, int voce);
    void inPrimoPiano(int posizione);  // bring to the front
    void inFondo(int posizione);       // send to the back

    const Figura& figura(Immagine immagine) const;
    const std::vector<Figura>& figure() const { return figure_; }

    Superficie& superficie() { return superficie_; }
    const Superficie& superficie() const { return superficie_; }
    Menu& menu() { return menu_; }
    const Menu& menu() const { return menu_; }

    // Grows with every change of a control; the renderer repaints when it moves.
    uint64_t versione() const { return versione_; }

  private:
    std::vector<Controllo> controlli_;
    std::vector<bool> esiste_;
    std::vector<int> ordine_;
    std::vector<Figura> figure_ = {Figura{}};  // number 0: no picture
    Superficie superficie_;
    Menu menu_;
    uint64_t versione_ = 0;
};

}  // namespace tressette
