// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_platform.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "install_layout.h"
#include "platform/qt/keyboard_focus.h"
#include "platform/qt/main_window.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/model_dump.h"
#include "platform/qt/table_widget.h"

namespace tressette {

namespace {

constexpr const char* kNomeCartellaUtente = "tressette";
constexpr double kAccelerazioneMassima = 1000;

std::filesystem::path percorso(const QString& s) {
    return std::filesystem::path(QFile::encodeName(s).toStdString());
}

bool scrivibile(const std::filesystem::path& p) {
    return ::access(p.c_str(), W_OK) == 0;
}

std::filesystem::path cartellaDelProgramma() {
    return percorso(QCoreApplication::applicationDirPath());
}

// Where the install rules put the program's files (share/games/tressette/ beside games/).
std::filesystem::path cartellaDatiInstallati() {
    return (cartellaDelProgramma() / kCartellaDatiInstallati).lexically_normal();
}

// A program whose files are not beside it but where the install rules put them.
bool installato() {
    std::error_code errore;
    return !std::filesystem::exists(cartellaDelProgramma() / kNomeFileConfigurazione, errore) &&
           std::filesystem::exists(cartellaDatiInstallati() / kNomeFileConfigurazione, errore);
}

}  // namespace

PiattaformaQt::PiattaformaQt(Finestra& finestra)
    : finestra_(finestra),
      effetti_(audio_),
      musica_(audio_, coda_),
      lavoratore_(std::make_unique<Lavoratore>(coda_)) {
    orologio_.start();
    // A test facility, like the model dump: the game's timers and pauses run this many times
    // faster. Without the variable the game keeps its own pace.
    if (const char* a = std::getenv("TRESSETTE_ACCELERA")) {
        const double v = std::atof(a);
        if (v >= 1 && v <= kAccelerazioneMassima) accelerazione_ = v;
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        auto t = std::make_unique<QTimer>();
        t->setTimerType(Qt::PreciseTimer);
        const auto id = static_cast<int>(i);
        QObject::connect(t.get(), &QTimer::timeout, [this, id] { coda_.pushTick(id); });
        timers_[i] = std::move(t);
    }
    scadenza_.setSingleShot(true);
    scadenza_.setTimerType(Qt::PreciseTimer);

    window_ = std::make_unique<MainWindow>([this] { chiusuraRichiesta(); },
                                           [this](int codice) {
                                               Evento e;
                                               e.tipo = Evento::Tipo::Tasto;
                                               e.indice = codice;
                                               coda_.push(std::move(e));
                                           });
    tavolo_ = new TableWidget(finestra_, art_, coda_, window_.get());
    window_->setCentralWidget(tavolo_);
    barra_ = new MenuBarSync(window_->menuBar(), finestra_.menu(), coda_);
    barra_->dopoOgniMenu([this] { riportaTastieraAlTavolo(*tavolo_, /*menuAppenaChiuso=*/true); });
    window_->setWindowIcon(art_.icona(QString::fromStdString(finestra_.icona)));
    messaggi_ = std::make_unique<MessageBoxes>(window_.get(), coda_);
    dump_ = ModelDump::dallAmbiente(finestra_, *tavolo_, *messaggi_, barra_);
    aggiornaVista();
}

PiattaformaQt::~PiattaformaQt() {
    lavoratore_.reset();  // the work in hand ends first
    // The players first: the music may still report its end to the window's queue.
    musica_.chiudi();
    effetti_.chiudi();
    dump_.reset();
    messaggi_.reset();
    window_.reset();
}

void PiattaformaQt::chiusuraRichiesta() {
    // The toolkit would drop a close request while a modal box is open; the boxes are not
    // modal for the toolkit, so the request always arrives: the box closes and the game ends.
    messaggi_->chiudiTutti();
    Evento e;
    e.tipo = Evento::Tipo::Chiusura;
    coda_.push(std::move(e));
}

void PiattaformaQt::aggiornaVista() {
    if (finestra_.caption != captionMostrata_) {
        captionMostrata_ = finestra_.caption;
        window_->setWindowTitle(QString::fromStdString(captionMostrata_));
    }
    barra_->aggiorna();
    tavolo_->aggiorna();
}

bool PiattaformaQt::prossimoEvento(Evento& e) {
    aggiornaVista();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    riportaTastieraAlTavolo(*tavolo_);
    return coda_.pop(e);
}

void PiattaformaQt::attendi(std::optional<double> finoAMs) {
    aggiornaVista();
    if (dump_) dump_->primaDiAttendere(!finoAMs.has_value());
    while (coda_.empty()) {
        if (finoAMs) {
            const double resta = (*finoAMs - adessoMs()) / accelerazione_;
            if (resta <= 0) break;
            scadenza_.start(static_cast<int>(std::ceil(resta)));
        }
        // Blocks in the window system until something happens: a timer, input, a repaint, a
        // post from the audio thread, or the deadline.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // A menu closed, or a box, may have left the keys nowhere or on the menu bar.
        riportaTastieraAlTavolo(*tavolo_);
    }
    scadenza_.stop();
}

double PiattaformaQt::adessoMs() const {
    return static_cast<double>(orologio_.nsecsElapsed()) / 1e6 * accelerazione_;
}

long PiattaformaQt::msDallaMezzanotte() const {
    return QTime::currentTime().msecsSinceStartOfDay();
}

DataOra PiattaformaQt::dataOra() const {
    const QDateTime adesso = QDateTime::currentDateTime();
    const QDate d = adesso.date();
    const QTime t = adesso.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute()};
}

void PiattaformaQt::timer(int id, double intervalloMs, bool attivo, bool /*diSfondo*/) {
    QTimer& t = *timers_.at(static_cast<size_t>(id));
    coda_.dropTicks(id);
    if (!attivo) {
        t.stop();
        return;
    }
    // A zero interval would tick at every turn of the event loop: keep it at one millisecond.
    t.start(std::max(1, static_cast<int>(std::lround(intervalloMs / accelerazione_))));
}

void PiattaformaQt::apriMessaggio(const std::string& testo, const std::string& titolo, int id) {
    messaggi_->apri(testo, titolo, id);
}

void PiattaformaQt::apriDomanda(const std::string& testo, const std::string& titolo, int id,
                                const std::string& si, const std::string& no,
                                Predefinita predefinita) {
    messaggi_->apri(testo, titolo, id, {si, no}, predefinita);
}

void PiattaformaQt::inDisparte(int id, std::function<void()> lavoro) {
    lavoratore_->accoda(id, std::move(lavoro));
}

Dimensioni PiattaformaQt::schermo() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    const QRect r = s->availableGeometry();
    return {static_cast<double>(r.width()), static_cast<double>(r.height())};
}

void PiattaformaQt::mostraFinestra() {
    // Without a window manager a maximized window keeps its size: give it the screen first.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        window_->setGeometry(s->availableGeometry());
    window_->showMaximized();
    window_->raise();
    window_->activateWindow();
    tavolo_->setFocus(Qt::ActiveWindowFocusReason);
}

std::filesystem::path PiattaformaQt::cartellaProgramma() const {
    return installato() ? cartellaDatiInstallati() : cartellaDelProgramma();
}

std::filesystem::path PiattaformaQt::cartellaConfigurazione() const {
    // The settings file, and the files kept beside it, stay in the folder of a program that runs
    // among its own files (a build) while that folder and the file can be written. Otherwise, and
    // always for an installed program (whoever runs it, root too), they live in the user's
    // configuration folder after the XDG base directories: $XDG_CONFIG_HOME/tressette, else
    // ~/.config/tressette, whatever the application's or organisation's name.
    if (!installato()) {
        const std::filesystem::path cartella = cartellaDelProgramma();
        const std::filesystem::path file = cartella / kNomeFileConfigurazione;
        std::error_code errore;
        if (scrivibile(cartella) && (!std::filesystem::exists(file, errore) || scrivibile(file)))
            return cartella;
    }
    return percorso(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)) /
           kNomeCartellaUtente;
}

}  // namespace tressette
