// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the Qt platform wired to the game. Start-up prepares the window, its first
// showing hands over to the match loop, and the program ends when the game unwinds its stack.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

#include "form/window_form.h"
#include "game/gioco.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/text_measures.h"
#include "version.h"

namespace {

// The exit status of a command line the program does not understand, as command-line programs
// give it.
constexpr int kUsageErrorStatus = 2;

constexpr const char* kHelpText =
    "Uso: tressette [OPZIONE]\n"
    "Il Tressette, il gioco di carte a coppie con il mazzo napoletano: tu e il tuo compagno\n"
    "contro due avversari, tutti e tre giocati dal computer. Senza opzioni apre la finestra\n"
    "del gioco.\n"
    "\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "      --version  mostra la versione ed esce\n"
    "\n"
    "Le opzioni della riga di comando di Qt non sono accettate: si usano le sue variabili\n"
    "d'ambiente (DISPLAY, QT_QPA_PLATFORM, QT_SCALE_FACTOR).\n"
    "\n"
    "Le impostazioni del programma installato stanno in $XDG_CONFIG_HOME/tressette/config.qdt,\n"
    "o in ~/.config/tressette/config.qdt se XDG_CONFIG_HOME non è impostata; al primo avvio\n"
    "sono copiate da quelle installate.\n"
    "\n"
    "Stato di uscita: 0 se tutto va bene, 1 se il gioco non può partire, 2 per un argomento\n"
    "non riconosciuto.\n";

// Answers --help and --version and refuses any other argument before the window system is
// touched, so that these work without a display. Returns the exit status when the program ends
// here.
std::optional<int> answerCommandLine(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view argument = argv[1];
    if (argc == 2 && (argument == "--help" || argument == "-h")) {
        std::fputs(kHelpText, stdout);
        return 0;
    }
    if (argc == 2 && argument == "--version") {
        std::printf("tressette %s\n", tressette::kVersioneProgramma);
        return 0;
    }
    const std::string_view wrong =
        (argument == "--help" || argument == "-h" || argument == "--version") ? argv[2] : argument;
    std::fprintf(stderr,
                 "tressette: argomento non riconosciuto: '%.*s'\n"
                 "Prova 'tressette --help' per maggiori informazioni.\n",
                 static_cast<int>(wrong.size()), wrong.data());
    return kUsageErrorStatus;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = answerCommandLine(argc, argv)) return *status;

    QApplication app(argc, argv);
    // No display name: the toolkit would append it to every window title that does not end
    // with it ("HELP TRESSETTE — Tressette"), and each title must read exactly as the game sets it.
    QApplication::setApplicationName("tressette");
    QApplication::setApplicationVersion(tressette::kVersioneProgramma);

    tressette::TextMeasures misure;
    tressette::FinestraDelGioco finestra(misure);
    tressette::PiattaformaQt piattaforma(finestra.finestra());
    tressette::Gioco gioco(finestra, piattaforma);
    try {
        gioco.Form_Load();
        piattaforma.mostraFinestra();
        gioco.Form_Activate();
    } catch (const tressette::FineProgramma& fine) {
        return fine.codice;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Tressette", QString::fromStdString(e.what()));
        return 1;
    }
    return 0;
}
