// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game needs of the machine it runs on: events, time, timers, message boxes, text
// measures, the screen, the program's folders and the two media players. The game talks to
// the machine through this interface only; platform/qt is the real program, platform/headless
// runs virtual time and a scripted person for tests and the simulator.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/date_time.h"
#include "platform/files.h"
#include "view/window_model.h"

namespace tressette {

// The answers of a message box: OK, or yes and no for a question.
constexpr int kRispostaOk = 1;
constexpr int kRispostaSi = 1;
constexpr int kRispostaNo = 2;

// The answer of a question that Invio gives: the button that is the box's default.
enum class Predefinita : uint8_t { Si, No };

// The program's timers are numbered 0 .. kTimer - 1.
constexpr int kTimer = 8;

// An event queued for the program's pump. Toolkit callbacks only queue these; the program runs
// them. Controls are named by their position in the window model, menu items by their number.
struct Evento {
    enum class Tipo : uint8_t {
        Timer,            // timer: the timer's number
        MouseGiu,         // controllo: the picture pressed, -1 the bare table; bottone: 1 left,
                          // 2 right
        MouseSu,          // controllo, bottone: the release of a picture's press
        Click,            // controllo: a whole left click on a picture, a panel or a button
        SceltaLista,      // controllo: the list, indice: the item chosen
        TestoCambiato,    // controllo: the text box, testo: the new text
        Menu,             // voce, indice: the item chosen
        MenuAperto,       // voce: a menu of the bar was opened
        MessaggioChiuso,  // id: the box, indice: the answer (OK is 1)
        FineMusica,       // indice: notify code, 1 when a piece played to its end
        LavoroFinito,     // id: a piece of work run aside is done
        Chiusura,         // the window is being closed
        Tasto,            // indice: the key pressed on the table (see tasti below)
    };
    Tipo tipo = Tipo::Timer;
    int controllo = -1;
    int indice = 0;
    int bottone = 0;
    int timer = 0;
    int voce = 0;
    std::string testo;
    int id = 0;  // MessaggioChiuso: the box that closed, as given to apriMessaggio
};

// The keys the game answers on the table, as an event's indice: a letter by its upper-case
// character, the others by these codes. Keys held with Ctrl, Alt or Meta stay the menus'.
namespace tasti {
constexpr int kSpazio = ' ';
constexpr int kSinistra = 0x101;
constexpr int kDestra = 0x102;
constexpr int kSu = 0x103;
constexpr int kGiu = 0x104;
constexpr int kInvio = 0x105;
constexpr int kEsc = 0x106;
}  // namespace tasti

// Plays stretches of one wave file; each request returns at once.
class LettoreEffetti {
  public:
    virtual ~LettoreEffetti() = default;
    virtual void chiudi() = 0;
    virtual bool apri(const std::filesystem::path& file) = 0;
    virtual void suona(int daMs, int aMs) = 0;
};

// Plays one music file to its end. With notifica, the end of the piece arrives as a FineMusica
// event with code 1; closing a piece that was playing with notifica reports code 4 (aborted).
class LettoreMusica {
  public:
    virtual ~LettoreMusica() = default;
    virtual void chiudi() = 0;
    // Reads a piece's file through to tell whether it can be played; safe on any thread, so that
    // a long check can run aside. `apri` then trusts the last file checked.
    virtual bool controlla(const std::filesystem::path& /*file*/) { return true; }
    virtual bool apri(const std::filesystem::path& file) = 0;
    virtual void suona(bool notifica) = 0;
};

struct Dimensioni {
    double larghezza = 0, altezza = 0;
};

class Piattaforma {
  public:
    virtual ~Piattaforma() = default;

    // Lets the toolkit do its pending work without waiting, then takes one queued event.
    virtual bool prossimoEvento(Evento& e) = 0;
    // Blocks until an event is queued, or until the monotonic time reaches finoAMs.
    virtual void attendi(std::optional<double> finoAMs) = 0;

    // Monotonic milliseconds, and the time of day in milliseconds since midnight.
    virtual double adessoMs() const = 0;
    virtual long msDallaMezzanotte() const = 0;
    // The local date and time.
    virtual DataOra dataOra() const = 0;

    // A periodic timer (0 .. kTimer - 1): while active, a Timer event is queued every interval.
    // A background timer (a clock) ticks for ever: on virtual time its ticks alone never end a
    // wait that only the person could end.
    virtual void timer(int id, double intervalloMs, bool attivo, bool diSfondo = false) = 0;

    // Opens a modal message box with an OK button; closing it queues MessaggioChiuso carrying
    // the box's id, so that every box has an answer of its own.
    virtual void apriMessaggio(const std::string& testo, const std::string& titolo, int id) = 0;
    // Opens a modal question with two buttons captioned `si` and `no`, the one named by
    // `predefinita` the default; its MessaggioChiuso carries kRispostaSi or kRispostaNo (closing
    // the box otherwise answers no).
    virtual void apriDomanda(const std::string& testo, const std::string& titolo, int id,
                             const std::string& si, const std::string& no,
                             Predefinita predefinita) = 0;

    virtual const MisureTesto& misure() const = 0;
    // The screen area available to the window, in logical pixels.
    virtual Dimensioni schermo() const = 0;
    // Shows the window (maximized) once start-up has prepared it.
    virtual void mostraFinestra() = 0;

    // The program's files: its own folder, the settings and the files beside them.
    virtual Archivio& archivio() = 0;

    // The program's own folder (sounds/, music/, the installed config.qdt) and the folder of the
    // settings file and the files kept beside it: the program's own one, or the user's.
    virtual std::filesystem::path cartellaProgramma() const = 0;
    virtual std::filesystem::path cartellaConfigurazione() const = 0;

    virtual LettoreEffetti& effetti() = 0;
    virtual LettoreMusica& musica() = 0;

    // Runs a piece of work off the window's thread (a search, a long check of a file); when it
    // is done, a LavoroFinito event with its id is queued. The work must not touch what the
    // program's thread uses meanwhile. On virtual time it runs at once.
    virtual void inDisparte(int id, std::function<void()> lavoro) = 0;
};

}  // namespace tressette
