// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real program's machine: a Qt window rendering the window model, Qt timers and message
// boxes, SDL2_mixer for the effects and the music. Qt's callbacks only queue events; the game's
// pump takes them through prossimoEvento and blocks in attendi without spinning.
//
// Use: create the QApplication, a TextMeasures for the Finestra, the Finestra, then this
// platform.
//
// The classes of this folder declare no signals or slots of their own and go without Q_OBJECT:
// connections to functors and member functions need no meta-object.

#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/disk_files.h"
#include "platform/platform.h"
#include "platform/qt/card_art.h"
#include "platform/qt/event_queue.h"
#include "platform/qt/sdl_audio.h"
#include "platform/qt/text_measures.h"
#include "platform/qt/worker.h"
#include "view/window_model.h"

namespace tressette {

class MainWindow;
class MenuBarSync;
class MessageBoxes;
class ModelDump;
class TableWidget;

class PiattaformaQt final : public Piattaforma {
  public:
    explicit PiattaformaQt(Finestra& finestra);
    ~PiattaformaQt() override;
    PiattaformaQt(const PiattaformaQt&) = delete;
    PiattaformaQt& operator=(const PiattaformaQt&) = delete;

    bool prossimoEvento(Evento& e) override;
    void attendi(std::optional<double> finoAMs) override;
    double adessoMs() const override;
    long msDallaMezzanotte() const override;
    DataOra dataOra() const override;
    void timer(int id, double intervalloMs, bool attivo, bool diSfondo = false) override;
    void apriMessaggio(const std::string& testo, const std::string& titolo, int id) override;
    void apriDomanda(const std::string& testo, const std::string& titolo, int id,
                     const std::string& si, const std::string& no,
                     Predefinita predefinita) override;
    const MisureTesto& misure() const override { return misure_; }
    Dimensioni schermo() const override;
    void mostraFinestra() override;
    std::filesystem::path cartellaProgramma() const override;
    std::filesystem::path cartellaConfigurazione() const override;
    Archivio& archivio() override { return archivio_; }
    LettoreEffetti& effetti() override { return effetti_; }
    LettoreMusica& musica() override { return musica_; }
    void inDisparte(int id, std::function<void()> lavoro) override;

    // Brings the window up to date with the model (the pump does it before Qt runs).
    void aggiornaVista();

    // The parts, for the tests and the demo.
    MainWindow& finestraQt() { return *window_; }
    TableWidget& tavolo() { return *tavolo_; }
    MenuBarSync& barraMenu() { return *barra_; }
    MessageBoxes& messaggi() { return *messaggi_; }
    EventQueue& coda() { return coda_; }
    EffettiSdl& effettiSdl() { return effetti_; }
    MusicaSdl& musicaSdl() { return musica_; }

  private:
    void chiusuraRichiesta();

    Finestra& finestra_;
    TextMeasures misure_;
    EventQueue coda_;
    CardArt art_;
    QElapsedTimer orologio_;
    // How many times faster than real time the game's time runs: 1, unless the tests set
    // TRESSETTE_ACCELERA to play long stretches of the real program quickly.
    double accelerazione_ = 1;
    std::array<std::unique_ptr<QTimer>, kTimer> timers_;
    QTimer scadenza_;  // wakes a wait at its deadline
    std::unique_ptr<MainWindow> window_;
    TableWidget* tavolo_ = nullptr;  // owned by the window
    MenuBarSync* barra_ = nullptr;   // owned by the window's menu bar
    std::unique_ptr<MessageBoxes> messaggi_;
    std::unique_ptr<ModelDump> dump_;
    std::string captionMostrata_;
    ArchivioSuDisco archivio_;
    SdlAudio audio_;
    EffettiSdl effetti_;
    MusicaSdl musica_;
    std::unique_ptr<Lavoratore> lavoratore_;  // last: it goes first, ending its work
};

}  // namespace tressette
