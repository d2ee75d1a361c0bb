// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the Qt platform wired to the game. Start-up prepares the window, its first
// showing hands over to the match loop, and the program ends when the game unwinds its stack.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <exception>

#include "game/gioco.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/text_measures.h"
#include "platform/window_model.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // No display name: the toolkit would append it to every window title that does not end
    // with it ("HELP TRESSETTE — Tressette"), and each title must read exactly as the game sets it.
    QApplication::setApplicationName("tressette");

    tressette::TextMeasures misure;
    tressette::Finestra finestra(misure);
    tressette::PiattaformaQt piattaforma(finestra);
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
