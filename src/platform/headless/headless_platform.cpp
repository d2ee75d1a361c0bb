// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/headless_platform.h"

#include <algorithm>

namespace tressette {

namespace {
// Runs the game on a virtual clock with one event queue at its centre. Scripted input, timer
// ticks, music ends, closed boxes and finished work are queued in coda_, and prossimoEvento hands
// them out from the front. Time stands still while events are handled: attendi alone moves
// adesso_, and only when the queue is empty and neither the person nor an automatic answer has
// filled it. It then jumps to the nearest due time and queues what falls due there. The effects
// and music players only record what they are asked to play.
constexpr double kLarghezzaCarattere = 0.55;  // of an em
constexpr double kAltezzaRiga = 1.2;          // of an em
// Keeps a timer's due time moving: with an interval of 0 it would stay due at the same instant and
// virtual time could never pass it.
constexpr double kIntervalloMinimoMs = 1;
constexpr long kMsAlGiorno = 24L * 3600 * 1000;
// The two values a FineMusica event carries in indice: this one when the piece reached its end,
// the next when it was closed while playing.
constexpr int kMusicaFinita = 1;
constexpr int kMusicaInterrotta = 4;

// The characters of a UTF-8 text: every byte but the continuation bytes starts one.
size_t caratteriUtf8(std::string_view testo) {
    constexpr unsigned char kContinuazione = 0x80, kMaschera = 0xC0;
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80. For "più" the
    // bytes are 70 69 C3 B9: B9 is skipped and the count is 3.
    for (char c : testo) n += (static_cast<unsigned char>(c) & kMaschera) != kContinuazione;
    return n;
}

Evento evento(Evento::Tipo tipo) {
    Evento e;
    e.tipo = tipo;
    return e;
}

// Shared by the whole process and read when an Opzioni is built, so a change does not reach
// platforms already made.
LavoroInDisparte modoPredefinito = LavoroInDisparte::Subito;
}  // namespace

LavoroInDisparte lavoroInDisparte() {
    return modoPredefinito;
}

void lavoroInDisparte(LavoroInDisparte modo) {
    modoPredefinito = modo;
}

double MisureFisse::larghezza(std::string_view testo, double punti) const {
    // Ten characters at 12 points: 10 * 0.55 * 12 = 66 points, then scaled by kUnitaPerPunto.
    return static_cast<double>(caratteriUtf8(testo)) * kLarghezzaCarattere * punti * kUnitaPerPunto;
}

double MisureFisse::altezzaRiga(double punti) const {
    return kAltezzaRiga * punti * kUnitaPerPunto;
}

bool EffettiRegistrati::apri(const std::filesystem::path& file) {
    // Only the file's presence matters: one with empty content still opens. On failure aperto
    // keeps its earlier value, so callers that want silence close first.
    if (!archivio_.leggi(file)) return false;
    aperto = file;
    return true;
}

void EffettiRegistrati::suona(int daMs, int aMs) {
    if (!aperto.empty()) suonati.emplace_back(daMs, aMs);
}

void MusicaRegistrata::chiudi() {
    // Only a piece still playing, and started with conNotifica, announces its interruption. One
    // that reached its end has already cleared inCorso, so closing it later sends no second event.
    if (inCorso && notifica) {
        Evento e = evento(Evento::Tipo::FineMusica);
        e.indice = kMusicaInterrotta;
        p_.accoda(e);
    }
    inCorso = false;
    aperto.clear();
}

bool MusicaRegistrata::apri(const std::filesystem::path& file) {
    if (!p_.archivio().leggi(file)) return false;
    aperto = file;
    return true;
}

void MusicaRegistrata::suona(bool conNotifica) {
    if (aperto.empty()) return;
    // The file stays open after its end, so it can be played again. Starting over a piece still
    // playing just moves fineMs and queues no interruption.
    suonati.push_back(aperto);
    inCorso = true;
    notifica = conNotifica;
    fineMs = p_.adessoMs() + durataBranoMs;
}

// effetti_ keeps a reference to archivio_, which is declared earlier and so is built first;
// musica_ keeps one to the platform itself.
PiattaformaHeadless::PiattaformaHeadless(Opzioni opzioni)
    : opzioni_(std::move(opzioni)), effetti_(archivio_), musica_(*this) {}

long PiattaformaHeadless::msDallaMezzanotte() const {
    // Wraps at midnight: from 10:00 (36000000), 15 hours later gives 90000000 % 86400000 =
    // 3600000, which is 01:00.
    return (opzioni_.oraDiInizioMs + static_cast<long>(adesso_)) % kMsAlGiorno;
}

DataOra PiattaformaHeadless::dataOra() const {
    constexpr int kAnno = 2026;
    constexpr long kMsAllOra = 3600L * 1000, kMsAlMinuto = 60L * 1000;
    const long ms = msDallaMezzanotte();
    // The date stays fixed even when the time of day has wrapped. For ms = 37500000 the hour is 10
    // and the remainder 1500000 gives minute 25.
    return {kAnno, 1, 1, static_cast<int>(ms / kMsAllOra),
            static_cast<int>(ms % kMsAllOra / kMsAlMinuto)};
}

bool PiattaformaHeadless::prossimoEvento(Evento& e) {
    if (coda_.empty()) return false;
    // What the person does while a piece of work runs goes before the work's end.
    if (duranteIlLavoro_ && coda_.front().tipo == Evento::Tipo::LavoroFinito &&
        coda_.front().id != ultimoLavoroOfferto_) {
        Evento fine = std::move(coda_.front());
        coda_.pop_front();
        // Noted before the action runs, so that when this same end comes to the front again it is
        // handed out instead of being offered once more.
        ultimoLavoroOfferto_ = fine.id;
        const size_t prima = coda_.size();
        duranteIlLavoro_();
        // The action's events were added at the back; they must go to the front with the end right
        // after them. From A B, with X Y added, the rotation gives X Y A B and the insertion X Y
        // end A B. This relies on the action only adding to the queue.
        std::rotate(coda_.begin(), coda_.begin() + static_cast<std::ptrdiff_t>(prima), coda_.end());
        coda_.insert(coda_.begin() + static_cast<std::ptrdiff_t>(coda_.size() - prima),
                     std::move(fine));
    }
    // The end of a piece of work still running: the program's thread waits for it here, where
    // the end would be had the work run at once.
    if (const Evento& primo = coda_.front();
        primo.tipo == Evento::Tipo::LavoroFinito && lavoriInCorso_.erase(primo.id) != 0) {
        lavoratore_->aspetta(primo.id);
    }
    e = std::move(coda_.front());
    coda_.pop_front();
    return true;
}

void PiattaformaHeadless::togliDallaCoda(int id) {
    std::erase_if(coda_,
                  [id](const Evento& e) { return e.tipo == Evento::Tipo::Timer && e.timer == id; });
}

void PiattaformaHeadless::timer(int id, double intervalloMs, bool attivo, bool diSfondo) {
    // at throws for an id outside the table.
    Timer& t = timer_.at(static_cast<size_t>(id));
    t.diSfondo = diSfondo;
    t.intervallo = std::max(intervalloMs, kIntervalloMinimoMs);
    t.attivo = attivo;
    // Each call restarts the count from now, also for a timer already running.
    t.prossimo = adesso_ + t.intervallo;
    // A stopped timer's tick that is still queued would move a card after its animation ended.
    if (!attivo) togliDallaCoda(id);
}

void PiattaformaHeadless::scatta(int id) {
    Timer& t = timer_[id];
    // Counted from the due time and moved on even when the tick below is dropped; otherwise the
    // timer would stay due and hold the clock.
    t.prossimo += t.intervallo;
    const int idTimer = id;
    // Like a window system's timer messages, a tick is not queued while the last one waits.
    for (const Evento& e : coda_) {
        if (e.tipo == Evento::Tipo::Timer && e.timer == idTimer) return;
    }
    Evento e = evento(Evento::Tipo::Timer);
    e.timer = idTimer;
    coda_.push_back(std::move(e));
}

void PiattaformaHeadless::attendi(std::optional<double> finoAMs) {
    // The sources are tried in order: events already queued, the person, an automatic answer to an
    // open box, and only then the passing of time.
    if (!coda_.empty()) return;
    // The person's word is not enough: if nothing was really queued the wait goes on.
    if (persona_ && persona_() && !coda_.empty()) return;
    if (messaggioAperto() && rispostaAutomatica) {
        rispondi(1);
        return;
    }

    // The next thing due. The clock and the music tick for ever, so they alone cannot end a wait.
    constexpr double kMai = 1e300;
    double dovuto = kMai;
    bool essenziale = false;
    // Takes the nearest due time and notes whether anything seen is able to end the wait;
    // background timers and music pass false for conta.
    auto considera = [&](double t, bool conta) {
        dovuto = std::min(dovuto, t);
        essenziale = essenziale || conta;
    };
    for (int id = 0; id < kTimer; ++id) {
        if (timer_[id].attivo) considera(timer_[id].prossimo, !timer_[id].diSfondo);
    }
    if (musica_.inCorso) considera(musica_.fineMs, false);
    if (finoAMs) considera(*finoAMs, true);
    if (avanzaFino_) considera(*avanzaFino_, true);
    // With nothing essential left, jumping from one background tick to the next would never end,
    // so the wait fails at once.
    if (!essenziale) {
        throw AttesaSenzaFine(messaggioAperto()
                                  ? "il gioco aspetta la risposta a una finestra di messaggio"
                                  : "il gioco aspetta la persona, che non ha nulla da fare");
    }

    // A limit already past must not turn the clock back.
    adesso_ = std::max(adesso_, dovuto);
    // Dropped once reached, or it would count as essential in later waits and hide one without
    // end. With now 1000, a timer due at 1055 and a target of 1200, this step stops at 1055 and
    // the target stays.
    if (avanzaFino_ && adesso_ >= *avanzaFino_) avanzaFino_.reset();
    // Timers due at the same instant queue their ticks in id order, ahead of the music's end.
    for (int id = 0; id < kTimer; ++id) {
        if (timer_[id].attivo && timer_[id].prossimo <= adesso_) scatta(id);
    }
    if (musica_.inCorso && musica_.fineMs <= adesso_) {
        musica_.inCorso = false;
        if (musica_.notifica) {
            Evento e = evento(Evento::Tipo::FineMusica);
            e.indice = kMusicaFinita;
            coda_.push_back(e);
        }
    }
}

void PiattaformaHeadless::apriMessaggio(const std::string& testo, const std::string& titolo,
                                        int id) {
    messaggi.emplace_back(testo, titolo);
    aperti_.push_back(id);
}

// The scripted person answers with rispondi; no key stands for the default button here.
void PiattaformaHeadless::apriDomanda(const std::string& testo, const std::string& titolo, int id,
                                      const std::string&, const std::string&, Predefinita) {
    apriMessaggio(testo, titolo, id);
}

void PiattaformaHeadless::rispondi(int risposta) {
    if (aperti_.empty()) return;
    Evento e = evento(Evento::Tipo::MessaggioChiuso);
    e.indice = risposta;
    // Boxes are answered in the order they were opened, whichever is on top; with none open the
    // call does nothing.
    e.id = aperti_.front();
    aperti_.pop_front();
    coda_.push_back(e);
}

void PiattaformaHeadless::premi(int controllo, int bottone) {
    Evento e = evento(Evento::Tipo::MouseGiu);
    e.controllo = controllo;
    e.bottone = bottone;
    coda_.push_back(e);
}

void PiattaformaHeadless::rilascia(int controllo, int bottone) {
    Evento e = evento(Evento::Tipo::MouseSu);
    e.controllo = controllo;
    e.bottone = bottone;
    coda_.push_back(e);
}

void PiattaformaHeadless::click(int controllo) {
    Evento e = evento(Evento::Tipo::Click);
    e.controllo = controllo;
    coda_.push_back(e);
}

void PiattaformaHeadless::sceltaLista(int controllo, int indice) {
    Evento e = evento(Evento::Tipo::SceltaLista);
    e.controllo = controllo;
    e.indice = indice;
    coda_.push_back(e);
}

void PiattaformaHeadless::scriviTesto(int controllo, const std::string& testo) {
    Evento e = evento(Evento::Tipo::TestoCambiato);
    e.controllo = controllo;
    e.testo = testo;
    coda_.push_back(e);
}

void PiattaformaHeadless::sceltaMenu(int voce, int indice) {
    Evento e = evento(Evento::Tipo::Menu);
    e.voce = voce;
    e.indice = indice;
    coda_.push_back(e);
}

void PiattaformaHeadless::aperturaMenu(int voce) {
    Evento e = evento(Evento::Tipo::MenuAperto);
    e.voce = voce;
    coda_.push_back(e);
}

void PiattaformaHeadless::premiTavolo() {
    premi(-1, 1);
}

void PiattaformaHeadless::premiTasto(int codice) {
    Evento e = evento(Evento::Tipo::Tasto);
    e.indice = codice;
    coda_.push_back(e);
}

void PiattaformaHeadless::inDisparte(int id, std::function<void()> lavoro) {
    // On virtual time the work takes no time: its end is queued at once like any event. Run
    // now, or by the worker thread while the events before its end are handled.
    if (opzioni_.lavoro == LavoroInDisparte::SuUnAltroThread) {
        if (!lavoratore_) lavoratore_ = std::make_unique<LavoratoreHeadless>();
        lavoratore_->accoda(id, std::move(lavoro));
        lavoriInCorso_.insert(id);
    } else {
        // Run before its end is queued, so events the work itself queues come ahead of that end.
        lavoro();
    }
    Evento e = evento(Evento::Tipo::LavoroFinito);
    e.id = id;
    coda_.push_back(e);
}

void PiattaformaHeadless::chiudiFinestra() {
    coda_.push_back(evento(Evento::Tipo::Chiusura));
}

void PiattaformaHeadless::avanza(double ms) {
    // Only sets a target, replacing any earlier one; the time passes in later calls of attendi. At
    // 2000, avanza(5000) aims at 7000.
    avanzaFino_ = adesso_ + ms;
}

}  // namespace tressette
