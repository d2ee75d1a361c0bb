// SPDX-License-Identifier: GPL-3.0-or-later
#include "real_window.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// Runs the real program as a child process in its own temporary folder and drives it from outside,
// as a person would. The constructor fills the folder, avvia starts the program with the path of a
// dump file in its environment, and leggi turns that text file into a Modello. aspetta and forse
// poll leggi until a condition holds, while clicks and keys go through xdotool. inVita collects
// the exit status into uscita_ and clears pid, which codiceUscita and the destructor rely on.
extern char** environ;

namespace tressette::xvfb {

namespace {

// The polling step of aspetta and forse: a condition may be noticed this much late, so these waits
// are not fit for measuring short times.
constexpr auto kPasso = std::chrono::milliseconds(50);

// Splits a record into fields: words, and quoted strings with \\ \" \n \r \t escapes.
std::vector<std::string> campi(const std::string& riga) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < riga.size()) {
        if (riga[i] == ' ') {
            ++i;
            continue;
        }
        std::string campo;
        // A quoted field is kept even when it is empty, so an empty tag still holds its place and
        // the fields after it keep their indexes.
        if (riga[i] == '"') {
            for (++i; i < riga.size() && riga[i] != '"'; ++i) {
                if (riga[i] == '\\' && i + 1 < riga.size()) {
                    const char e = riga[++i];
                    campo += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
                } else {
                    campo += riga[i];
                }
            }
            ++i;
        } else {
            while (i < riga.size() && riga[i] != ' ') campo += riga[i++];
        }
        out.push_back(campo);
    }
    return out;
}

// Runs a command through the shell and blocks until it ends. Each argument is wrapped in single
// quotes, so it must not contain one. The result is the raw status of system or pclose, not a
// plain exit code; the output is appended to uscita when one is given.
int esegui(const std::vector<std::string>& argomenti, std::string* uscita = nullptr) {
    std::string comando;
    for (const auto& a : argomenti) comando += "'" + a + "' ";
    if (!uscita) return std::system((comando + ">/dev/null 2>&1").c_str());
    FILE* f = ::popen(comando.c_str(), "r");
    if (!f) return -1;
    char buf[256];
    while (std::fgets(buf, sizeof buf, f)) *uscita += buf;
    return ::pclose(f);
}

// Writes the deck as the given cards in their order, then the unused ones in ascending order: {4,
// 5, 10, 6} gives 4, 5, 10, 6, 1, 2, 3, 7 and so on. The codes must be distinct and from 1 to 40,
// or the deck would not come to 40 cards.
std::string impostazioni(int musica, const std::vector<int>& primi) {
    std::string t = " 3 \r\nTu\r\nBruno\r\nCarla\r\nDario\r\n 1 \r\n " + std::to_string(musica) +
                    " \r\n 1 \r\n 0 \r\n";
    // 41 places, so that codes 1 to 40 index it directly.
    std::vector<bool> usata(41, false);
    for (int c : primi)
        t += " " + std::to_string(c) + " \r\n", usata[static_cast<size_t>(c)] = true;
    for (int c = 1; c <= 40; ++c)
        if (!usata[static_cast<size_t>(c)]) t += " " + std::to_string(c) + " \r\n";
    return t + " 1 \r\n";
}
}  // namespace

std::string configurazioneDiProva(int musica) {
    // The third card drawn goes to seat 4 and is the Re 10, so the draw ends without a tie and the
    // person leads the first trick.
    return impostazioni(musica, {4, 5, 10, 6});
}

std::string configurazioneConMazzo(const std::vector<int>& primi, int lingua) {
    // Then the computer's level (Normale) and the language.
    return impostazioni(0, primi) + " 0 \r\n " + std::to_string(lingua) + " \r\n";
}

bool Modello::haTesto(const std::string& t) const {
    for (const auto& x : testi)
        if (x.testo == t) return true;
    return false;
}

// The caption must match exactly, ampersand and trailing spaces included. The pointer leads into
// this Modello, so it must not be used after the snapshot is replaced or destroyed.
const VoceDellaBarra* Modello::voceDellaBarra(const std::string& caption) const {
    for (const auto& v : barra)
        if (v.caption == caption) return &v;
    return nullptr;
}

const VoceVista* Modello::voce(const std::string& nome, int indice) const {
    for (const auto& v : menu)
        if (v.voce == nome && v.indice == indice) return &v;
    return nullptr;
}

// Works with settings that name the person "Tu". The search runs from the end, so the last such
// text decides: white means that it is the person's turn.
bool turnoDellaPersona(const Modello& m) {
    for (auto it = m.testi.rbegin(); it != m.testi.rend(); ++it)
        if (it->testo == "Tu") return it->colore == "#ffffff";
    return false;
}

std::vector<int> Modello::mano() const {
    std::vector<std::pair<double, int>> carte;
    // The tag "jolly" marks the cards still in the person's hand; a lifted or played card no
    // longer has it. Pairing left with the code makes the sort follow the screen from left to
    // right.
    for (const auto& [chiave, c] : controlli)
        if (c.nome == "carta" && c.tag == "jolly") carte.push_back({c.left, c.indice});
    std::sort(carte.begin(), carte.end());
    std::vector<int> out;
    for (auto [x, codice] : carte) out.push_back(codice);
    return out;
}

Programma::Programma(const std::filesystem::path& build, const std::string& configurazione) {
    // The process id and the object's address keep apart the folders of programs that exist at the
    // same time. Both can come round again, so leftovers are removed first.
    cartella = std::filesystem::temp_directory_path() /
               ("tressette-xvfb-" + std::to_string(::getpid()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    std::filesystem::copy_file(build / "tressette", cartella / "tressette");
    for (const char* d : {"sounds", "music"})
        std::filesystem::copy(build / d, cartella / d, std::filesystem::copy_options::recursive);
    // Binary mode keeps the \r\n as written, and the temporary stream is closed at the end of the
    // statement, before avvia can start the program.
    std::ofstream(cartella / "config.qdt", std::ios::binary) << configurazione;
}

Programma::~Programma() {
    // The child must be gone before its folder is removed, or it could still write there; waitpid
    // also reaps it. The error_code below keeps remove_all from throwing out of a destructor.
    if (pid > 0 && inVita()) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    std::error_code e;
    std::filesystem::remove_all(cartella, e);
}

void Programma::avvia() {
    const std::string dump = "TRESSETTE_MODEL_DUMP=" + (cartella / "modello.txt").string();
    // The test's own settings come first: the first of two equal names wins.
    std::vector<std::string> tutto = ambiente;
    tutto.push_back(dump);
    tutto.push_back("SDL_AUDIODRIVER=dummy");
    for (char** e = environ; *e; ++e) tutto.emplace_back(*e);
    std::vector<char*> envp;
    // The pointers are taken after the last string is added, because a growing vector would move
    // the strings and leave them dangling.
    for (auto& s : tutto) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string programma = (cartella / "tressette").string();
    char* argv[] = {programma.data(), nullptr};
    if (::posix_spawn(&pid, programma.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        throw std::runtime_error("il programma non parte");
}

// Gives nothing when the dump is missing or has no "fine" record, so a half-written file is not
// taken for a state of the game. Records that are unknown or too short are skipped.
std::optional<Modello> Programma::leggi() const {
    std::ifstream in(cartella / "modello.txt");
    if (!in) return std::nullopt;
    Modello m;
    bool completo = false;
    for (std::string riga; std::getline(in, riga);) {
        const auto f = campi(riga);
        if (f.empty()) continue;
        if (f[0] == "tavolo" && f.size() >= 6) {
            m.X = std::stod(f[1]), m.Y = std::stod(f[2]), m.scala = std::stod(f[3]);
            m.mx = std::stod(f[4]), m.my = std::stod(f[5]);
            if (f.size() >= 8) m.larghezza = std::stod(f[6]), m.altezza = std::stod(f[7]);
        } else if (f[0] == "ctl" && f.size() >= 11) {
            ControlloVisto c{f[1],
                             std::stoi(f[2]),
                             std::stod(f[4]),
                             std::stod(f[5]),
                             std::stod(f[6]),
                             std::stod(f[7]),
                             f[8] == "1",
                             f[9],
                             f[10]};
            // Keyed by name and index, so a later record for the same control replaces an earlier
            // one.
            m.controlli[{c.nome, c.indice}] = c;
        } else if (f[0] == "testo" && f.size() >= 6) {
            m.testi.push_back({std::stod(f[1]), std::stod(f[2]), std::stod(f[3]), f[4], f[5]});
        } else if (f[0] == "menu" && f.size() >= 7) {
            m.menu.push_back(
                {f[1], std::stoi(f[2]), f[3] == "1", f[4] == "1", f[6], std::stoi(f[5])});
        } else if (f[0] == "messaggio" && f.size() >= 3) {
            // With no such record messaggio stays empty, which is how the tests tell that no box
            // is open.
            m.messaggio = f[2];
        } else if (f[0] == "barra" && f.size() >= 7) {
            m.barra.push_back({f[1] == "1", std::stod(f[2]), std::stod(f[3]), std::stod(f[4]),
                               std::stod(f[5]), f[6]});
        } else if (f[0] == "tastiera" && f.size() >= 3) {
            m.attiva = f[1] == "1";
            m.tastiera = f[2];
        } else if (f[0] == "fine") {
            completo = true;
        }
    }
    if (!completo) return std::nullopt;
    return m;
}

Modello Programma::aspetta(const std::function<bool(const Modello&)>& condizione, double limite,
                           const char* cosa) {
    const auto fine = std::chrono::steady_clock::now() + std::chrono::duration<double>(limite);
    while (std::chrono::steady_clock::now() < fine) {
        // The dump is tried before the life check, so a state written just before the program
        // ended still counts. The condition runs at each poll and may act itself, as when a test
        // presses a key until the cards are dealt.
        if (auto m = leggi(); m && condizione(*m)) return *m;
        if (!inVita())
            throw std::runtime_error(std::string("il programma è finito aspettando: ") + cosa);
        std::this_thread::sleep_for(kPasso);
    }
    throw std::runtime_error(std::string("non è successo in tempo: ") + cosa);
}

// Like aspetta, but running out of time or the end of the program gives an empty result instead of
// an exception, for steps that the caller can retry.
std::optional<Modello> Programma::forse(const std::function<bool(const Modello&)>& condizione,
                                        double limite) {
    const auto fine = std::chrono::steady_clock::now() + std::chrono::duration<double>(limite);
    while (std::chrono::steady_clock::now() < fine && inVita()) {
        if (auto m = leggi(); m && condizione(*m)) return m;
        std::this_thread::sleep_for(kPasso);
    }
    return std::nullopt;
}

bool Programma::inVita() {
    if (pid <= 0) return false;
    int stato = 0;
    const pid_t r = ::waitpid(pid, &stato, WNOHANG);
    if (r == pid) {
        // The status can be collected once, so it is stored here. Death by a signal becomes 128
        // plus its number, for example 137 for SIGKILL, and cannot pass for exit code 0.
        uscita_ = WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
        // Stops later calls from waiting for, or killing, a process id that the system may have
        // given to another process.
        pid = -1;
        return false;
    }
    return true;
}

int Programma::codiceUscita(double limite) {
    const auto fine = std::chrono::steady_clock::now() + std::chrono::duration<double>(limite);
    while (inVita()) {
        // -1 cannot be mistaken for an exit code, since those run from 0 to 255.
        if (std::chrono::steady_clock::now() > fine) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return uscita_;
}

namespace {
// The X window of the program's main window.
std::string finestraDelProgramma() {
    std::string finestre;
    // The search covers the whole display and the first id found is used; with no match the id is
    // empty.
    esegui({"xdotool", "search", "--name", "Kelmosa - Tressette"}, &finestre);
    std::istringstream in(finestre);
    std::string id;
    in >> id;
    return id;
}
}  // namespace

int Programma::chiudiFinestra(double limite, double* msFine) {
    const std::string id = finestraDelProgramma();
    esegui({std::string(TRESSETTE_SOURCE_DIR) + "/tools/qt_demo/close_window.py", id});
    // The clock starts after the helper script has returned, so its own running time is not
    // counted. On a timeout msFine is still set, to roughly the limit.
    const auto consegnata = std::chrono::steady_clock::now();
    const int codice = codiceUscita(limite);
    if (msFine)
        *msFine =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - consegnata)
                .count();
    return codice;
}

void Programma::click(const Modello& m, double u, double v, int bottone) {
    // Turns table units into screen pixels: with X 100, mx 20 and scala 1.5, u 400 falls at 720.
    // The Modello must be recent, as a window moved or resized since then would put the click
    // elsewhere.
    const long x = std::lround(m.X + m.mx + u * m.scala), y = std::lround(m.Y + m.my + v * m.scala);
    esegui({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click",
            std::to_string(bottone)});
}

void Programma::clickSulloSchermo(double x, double y) {
    esegui({"xdotool", "mousemove", std::to_string(std::lround(x)), std::to_string(std::lround(y)),
            "click", "1"});
}

void Programma::tasto(const std::string& tasti) {
    // No window is named, so the keys go to whatever has the focus, which is what the focus tests
    // depend on.
    esegui({"xdotool", "key", tasti});
}

void Programma::scrivi(const std::string& testo) {
    esegui({"xdotool", "type", "--delay", "50", testo});
}

void Programma::dimensiona(int larghezza, int altezza) {
    // Returns without waiting for the program to lay itself out again; callers wait for larghezza
    // to change in the dump.
    esegui({"xdotool", "windowsize", finestraDelProgramma(), std::to_string(larghezza),
            std::to_string(altezza)});
}

}  // namespace tressette::xvfb
