// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the real program in a real X server: starts it from a program folder of its own, reads
// the window model it writes (TRESSETTE_MODEL_DUMP), and clicks with real mouse events.

#include <sys/types.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tressette::xvfb {

struct ControlloVisto {
    std::string nome;
    int indice = 0;
    double left = 0, top = 0, width = 0, height = 0;
    bool visibile = false;
    std::string tag, testo;
};

struct TestoVisto {
    double x = 0, y = 0, punti = 0;
    std::string colore, testo;
};

struct VoceVista {
    std::string voce;
    int indice = 0;
    bool checked = false, enabled = false;
    std::string caption;
    int genitore = -1;  // the position of its menu among the items, -1 on the bar
};

// An item of the real menu bar as it shows: its caption, whether it is on the bar (not behind
// the "»" button) and its place on the screen in pixels.
struct VoceDellaBarra {
    bool sullaBarra = false;
    double x = 0, y = 0, w = 0, h = 0;
    std::string caption;
};

// One complete reading of the window model.
struct Modello {
    double X = 0, Y = 0, scala = 1, mx = 0, my = 0;
    double larghezza = 0, altezza = 0;  // the table widget's size in pixels
    std::map<std::pair<std::string, int>, ControlloVisto> controlli;
    std::vector<TestoVisto> testi;
    std::vector<VoceVista> menu;
    std::optional<std::string> messaggio;
    std::vector<VoceDellaBarra> barra;
    // Whether the window has the screen's keyboard, and which of its widgets takes the keys:
    // tavolo, barra, menu, NOME:INDICE of a control, altro or nessuno.
    bool attiva = false;
    std::string tastiera;

    const ControlloVisto& c(const std::string& nome, int indice = 0) const {
        return controlli.at({nome, indice});
    }
    bool haTesto(const std::string& t) const;
    const VoceVista* voce(const std::string& nome, int indice = 0) const;
    const VoceDellaBarra* voceDellaBarra(const std::string& caption) const;
    // The keys go to the table: the window has the keyboard and the table takes it.
    bool tastieraAlTavolo() const { return attiva && tastiera == "tavolo"; }
    // The codes of the cards in the person's hand, left to right.
    std::vector<int> mano() const;
};

// True while seat 1's label ("Tu") is white: the person's turn.
bool turnoDellaPersona(const Modello& m);

// A settings file: speed "Alta", the standard names, effects on, the given music line, calls by
// every seat, match to 21, and a stored deck whose first four cards give seat 4 the Re in the
// dealer draw, so that the person leads the first trick.
std::string configurazioneDiProva(int musica = 0);
// The same settings with a stored deck that begins with these cards, in this language (0
// Italian, 1 English).
std::string configurazioneConMazzo(const std::vector<int>& primi, int lingua = 0);

class Programma {
  public:
    // Prepares a program folder with the built program, its sounds and music, and this settings
    // file.
    Programma(const std::filesystem::path& cartellaBuild, const std::string& configurazione);
    ~Programma();

    // Extra environment for the program ("NAME=value").
    std::vector<std::string> ambiente;
    void avvia();
    // Waits (real time, up to limiteSecondi) until the model satisfies the condition.
    Modello aspetta(const std::function<bool(const Modello&)>& condizione, double limiteSecondi,
                    const char* cosa);
    // The same, giving up quietly at the limit.
    std::optional<Modello> forse(const std::function<bool(const Modello&)>& condizione,
                                 double limiteSecondi);
    std::optional<Modello> leggi() const;
    bool inVita();
    // Ends the program as the window manager's close button would; returns its exit code, or -1
    // when it did not end within the limit. msFine, if given, receives the time from the moment
    // the request was delivered to the program's end.
    int chiudiFinestra(double limiteSecondi, double* msFine = nullptr);
    int codiceUscita(double limiteSecondi);

    void click(const Modello& m, double u, double v, int bottone = 1);
    // A click at a point of the screen, in pixels.
    void clickSulloSchermo(double x, double y);
    void tasto(const std::string& tasti);
    // Types a text as keys.
    void scrivi(const std::string& testo);
    // Gives the program's window this size in pixels, as a window manager would.
    void dimensiona(int larghezza, int altezza);

    std::filesystem::path cartella;
    pid_t pid = -1;

  private:
    int uscita_ = -1;
};

}  // namespace tressette::xvfb
