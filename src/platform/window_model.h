// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window kept as data: every control with its rectangle in table units (the client area is
// 800 x 600 units, x to the right, y downwards), visibility, stacking order and tag; the menu
// items with caption, check mark and enabled state; and the drawing surface as a display list.
// The game changes the window only through this model. The Qt program renders it and tests read
// it, so what a test sees is what the person sees.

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

// A picture: one of the 40 card faces, an upright or sideways back, or the title.
enum class Figura : uint8_t { Nessuna, Carta, DorsoVerticale, DorsoOrizzontale, Titolo };
struct Immagine {
    Figura figura = Figura::Nessuna;
    uint8_t carta = 0;  // card code 1..40 when figura is Carta
    friend bool operator==(const Immagine&, const Immagine&) = default;
};
constexpr Immagine immagineCarta(int codice) {
    return {Figura::Carta, static_cast<uint8_t>(codice)};
}

// The controls of the window, by the game's names for them. Arrays: carta 0..40, TxtPlayer 1..4,
// TxtAccuso 1..4; single controls use index 0.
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
};

struct Rif {
    Ctl ctl;
    int indice = 0;
    friend bool operator==(const Rif&, const Rif&) = default;
};
constexpr Rif carta(int c) {
    return {Ctl::carta, c};
}

enum class TipoControllo : uint8_t { Immagine, Testo, Lista, Bottone, Linea };

struct Controllo {
    Rif rif;
    TipoControllo tipo = TipoControllo::Immagine;
    // Top-left corner and size in table units; a line runs from (left, top) to
    // (left + width, top + height).
    double left = 0, top = 0, width = 0, height = 0;
    bool visibile = false;
    std::string tag;
    std::string suggerimento;  // shown when the pointer rests on the control
    Immagine immagine;         // picture boxes

    // Text boxes, the list and the button.
    std::string testo;              // text of a box, caption of the button
    std::vector<std::string> voci;  // list items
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

    const std::vector<Disegno>& elenco() const { return elenco_; }
    uint64_t versione() const { return versione_; }
    const MisureTesto& misure() const { return *misure_; }

  private:
    void aggiungi(Disegno d);

    const MisureTesto* misure_;
    std::vector<Disegno> elenco_;
    Colore sfondo_ = kVerdeTavolo;
    Colore coloreTesto_{0, 0, 128};
    double punti_ = 8;
    double x_ = 0, y_ = 0;
    uint64_t versione_ = 0;
};

// Menu items by the game's names for them; arrays keep the game's indexes.
enum class Voce : uint8_t {
    menu_game,
    menu_replay,
    menu_NewGame,
    continue_,  // "Continua"
    menu_rules,
    menu_opzioni,
    game_rate,
    velocità_gioco,  // 1..3
    personalize_players,
    menu_call,
    menu_call_yes,  // 1..2
    menu_score,
    menu_punti,  // 0..1
    menu_livello,
    livello,  // 0..1
    menu_sounds,
    fruscio,
    menu_card_rustle,  // 0..1
    menu_music,
    nomusic,  // 0
    all,      // 0
    canzoni,  // 1..n
    menu_about,
    Help,
    menu_quit,
};

struct VoceMenu {
    Voce voce;
    int indice = 0;
    std::string caption;
    bool checked = false;
    bool enabled = true;
    int genitore = -1;  // position of the parent item in the menu's list, -1 on the menu bar
};

class Menu {
  public:
    // Appends an item under parent (or on the bar) and returns its position.
    int aggiungi(Voce voce, int indice, std::string caption, int genitore = -1);
    void rimuovi(Voce voce, int indice);             // an item without children
    int posizione(Voce voce, int indice = 0) const;  // -1 when absent
    const VoceMenu& voce(Voce voce, int indice = 0) const;
    bool esiste(Voce voce, int indice = 0) const { return posizione(voce, indice) >= 0; }

    void checked(Voce voce, int indice, bool valore);
    void enabled(Voce voce, int indice, bool valore);
    void caption(Voce voce, int indice, std::string valore);
    bool checked(Voce voce, int indice = 0) const { return this->voce(voce, indice).checked; }
    // True when the item and every menu above it are enabled, so that the person can choose it.
    bool raggiungibile(Voce voce, int indice = 0) const;
    bool enabled(Voce voce, int indice = 0) const { return this->voce(voce, indice).enabled; }

    const std::vector<VoceMenu>& voci() const { return voci_; }
    uint64_t versione() const { return versione_; }

  private:
    VoceMenu& cerca(Voce voce, int indice);
    std::vector<VoceMenu> voci_;
    uint64_t versione_ = 0;
};

class Finestra {
  public:
    explicit Finestra(const MisureTesto& misure);

    std::string caption = "Kelmosa - Tressette";

    const Controllo& c(Rif r) const { return controlli_[slot(r)]; }
    const Controllo& c(Ctl ctl, int indice = 0) const { return c(Rif{ctl, indice}); }
    const std::vector<Controllo>& controlli() const { return controlli_; }
    // Positions in controlli(), from the back of the stacking order to the front.
    const std::vector<int>& ordine() const { return ordine_; }

    void muovi(Rif r, double left, double top);
    void muovi(Rif r, double left, double top, double width, double height);
    void larghezza(Rif r, double width);
    void visibile(Rif r, bool valore);
    void tag(Rif r, std::string valore);
    void suggerimento(Rif r, std::string valore);
    void immagine(Rif r, Immagine valore);
    void testo(Rif r, std::string valore);
    void inPrimoPiano(Rif r);  // bring to the front
    void inFondo(Rif r);       // send to the back

    // The text boxes of the name editor, created at start-up as copies of TxtPlayer(1).
    void creaCopia(Rif r);
    bool esiste(Rif r) const { return esiste_[slot(r)]; }

    Superficie& superficie() { return superficie_; }
    const Superficie& superficie() const { return superficie_; }
    Menu& menu() { return menu_; }
    const Menu& menu() const { return menu_; }

    // Grows with every change of a control; the renderer repaints when it moves.
    uint64_t versione() const { return versione_; }

    static int slot(Rif r);

  private:
    Controllo& modifica(Rif r);

    std::vector<Controllo> controlli_;
    std::vector<bool> esiste_;
    std::vector<int> ordine_;
    Superficie superficie_;
    Menu menu_;
    uint64_t versione_ = 0;
};

}  // namespace tressette
