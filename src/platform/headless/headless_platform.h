// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's machine for tests and the simulator: virtual time (timers fire in order of their due
// time without real waiting, so a whole match with every pause plays in milliseconds), a person
// played by a script, message boxes answered by that script, and media players that record what
// they were asked to play.
//
// Whenever the game is about to wait, the platform first asks the person whether it wants to do
// something (click a card, choose a menu item...). If it does not, time moves on to the next
// timer. A wait that nothing but the person could end, when the person has nothing to do, fails
// with AttesaSenzaFine instead of hanging.
//
// Work set aside (inDisparte) runs at once on the program's thread, taking no virtual time. In
// the other mode a worker thread of the platform's own runs it, while the program's thread goes
// on with the events queued before the work's end (and what the person does meanwhile, see
// duranteIlLavoro); the end keeps the place in the queue it has when the work runs at once, so
// both modes play the same, event for event.

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/memory_files.h"
#include "platform/headless/worker_thread.h"
#include "platform/platform.h"

namespace tressette {

class AttesaSenzaFine : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Fixed-pitch measures: every character 0.55 em wide, lines 1.2 em high.
class MisureFisse : public MisureTesto {
  public:
    double larghezza(std::string_view testo, double punti) const override;
    double altezzaRiga(double punti) const override;
};

class EffettiRegistrati : public LettoreEffetti {
  public:
    explicit EffettiRegistrati(const Archivio& archivio) : archivio_(archivio) {}
    void chiudi() override { aperto.clear(); }
    bool apri(const std::filesystem::path& file) override;
    void suona(int daMs, int aMs) override;

    std::filesystem::path aperto;
    std::vector<std::pair<int, int>> suonati;  // the stretches played, in order

  private:
    const Archivio& archivio_;
};

class PiattaformaHeadless;

// How the headless platform runs a piece of work set aside.
enum class LavoroInDisparte {
    Subito,          // at once, on the program's thread
    SuUnAltroThread  // on a worker thread beside the program's
};
// The mode of the platforms made from now on without a mode of their own: Subito unless a test
// program chooses the other for all its tests.
LavoroInDisparte lavoroInDisparte();
void lavoroInDisparte(LavoroInDisparte modo);

class MusicaRegistrata : public LettoreMusica {
  public:
    explicit MusicaRegistrata(PiattaformaHeadless& p) : p_(p) {}
    void chiudi() override;
    bool apri(const std::filesystem::path& file) override;
    void suona(bool notifica) override;

    std::filesystem::path aperto;
    std::vector<std::filesystem::path> suonati;  // the pieces started, in order
    bool inCorso = false;
    bool notifica = false;
    double fineMs = 0;             // when the piece now playing ends
    double durataBranoMs = 90000;  // every piece lasts this long

  private:
    PiattaformaHeadless& p_;
};

class PiattaformaHeadless : public Piattaforma {
  public:
    struct Opzioni {
        std::filesystem::path cartellaProgramma;
        std::filesystem::path cartellaConfigurazione;
        Dimensioni schermo{1280, 1024};
        long oraDiInizioMs = 10L * 3600 * 1000;  // the virtual day starts at 10:00:00
        // Text measures of a real font, for checks of what fits; none: the fixed-pitch ones.
        const MisureTesto* misure = nullptr;
        LavoroInDisparte lavoro = lavoroInDisparte();
    };

    explicit PiattaformaHeadless(Opzioni opzioni);

    // --- Piattaforma ---
    bool prossimoEvento(Evento& e) override;
    void attendi(std::optional<double> finoAMs) override;
    double adessoMs() const override { return adesso_; }
    long msDallaMezzanotte() const override;
    // The virtual day is the first of January 2026.
    DataOra dataOra() const override;
    void timer(int id, double intervalloMs, bool attivo, bool diSfondo = false) override;
    void apriMessaggio(const std::string& testo, const std::string& titolo, int id) override;
    void apriDomanda(const std::string& testo, const std::string& titolo, int id,
                     const std::string& si, const std::string& no,
                     Predefinita predefinita) override;
    const MisureTesto& misure() const override {
        return opzioni_.misure ? *opzioni_.misure : misure_;
    }
    Dimensioni schermo() const override { return opzioni_.schermo; }
    void mostraFinestra() override { finestraMostrata = true; }
    Archivio& archivio() override { return archivio_; }
    ArchivioInMemoria& archivioInMemoria() { return archivio_; }
    const ArchivioInMemoria& archivioInMemoria() const { return archivio_; }
    std::filesystem::path cartellaProgramma() const override { return opzioni_.cartellaProgramma; }
    std::filesystem::path cartellaConfigurazione() const override {
        return opzioni_.cartellaConfigurazione;
    }
    LettoreEffetti& effetti() override { return effetti_; }
    LettoreMusica& musica() override { return musica_; }
    void inDisparte(int id, std::function<void()> lavoro) override;

    // --- The person ---
    // Called whenever the game is about to wait; returns true when it queued something to do.
    using Persona = std::function<bool()>;
    void persona(Persona p) { persona_ = std::move(p); }
    // Called once for each piece of work set aside, when the program's thread reaches its end in
    // the queue (in both modes, so that they play the same): what it queues runs before that
    // end, in the other mode while the worker thread may still be at the work.
    void duranteIlLavoro(std::function<void()> azione) { duranteIlLavoro_ = std::move(azione); }

    void accoda(Evento e) { coda_.push_back(std::move(e)); }
    // Input by the controls' positions in the window model and the menu items' numbers.
    void premi(int controllo, int bottone);
    void rilascia(int controllo, int bottone);
    void click(int controllo);
    void sceltaLista(int controllo, int indice);
    void scriviTesto(int controllo, const std::string& testo);
    void sceltaMenu(int voce, int indice);
    void aperturaMenu(int voce);
    void premiTavolo();
    void premiTasto(int codice);  // a key on the table (platform.h's tasti)
    void chiudiFinestra();
    void rispondi(int risposta = 1);
    // Lets virtual time pass, as if the person just watched.
    void avanza(double ms);

    bool messaggioAperto() const { return !aperti_.empty(); }
    // Every message box shown: its text and title. Boxes the person leaves open are answered OK
    // when rispostaAutomatica is set.
    std::vector<std::pair<std::string, std::string>> messaggi;
    bool rispostaAutomatica = true;
    bool finestraMostrata = false;

    bool timerAttivo(int id) const { return timer_.at(static_cast<size_t>(id)).attivo; }
    double intervallo(int id) const { return timer_.at(static_cast<size_t>(id)).intervallo; }
    EffettiRegistrati& effettiRegistrati() { return effetti_; }
    MusicaRegistrata& musicaRegistrata() { return musica_; }
    // The pieces of work that ran on the worker thread so far (none in the mode Subito).
    int lavoriSuUnAltroThread() const { return lavoratore_ ? lavoratore_->fatti() : 0; }

  private:
    friend class MusicaRegistrata;
    struct Timer {
        bool attivo = false;
        bool diSfondo = false;
        double intervallo = 0;
        double prossimo = 0;
    };
    void scatta(int id);
    void togliDallaCoda(int id);

    Opzioni opzioni_;
    ArchivioInMemoria archivio_;
    MisureFisse misure_;
    EffettiRegistrati effetti_;
    MusicaRegistrata musica_;
    std::deque<Evento> coda_;
    std::array<Timer, kTimer> timer_{};
    double adesso_ = 0;
    std::optional<double> avanzaFino_;
    std::deque<int> aperti_;  // ids of the boxes open, the one shown first
    Persona persona_;
    std::set<int> lavoriInCorso_;  // queued ends of work the worker thread has not yet told
    std::function<void()> duranteIlLavoro_;
    int ultimoLavoroOfferto_ = 0;  // the work whose end was last offered to duranteIlLavoro_
    // Last: it goes first, waiting for the work in hand, which may use the members above.
    std::unique_ptr<LavoratoreHeadless> lavoratore_;
};

}  // namespace tressette
