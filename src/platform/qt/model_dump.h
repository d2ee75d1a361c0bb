// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window model written as plain text to a file, for tests that drive the real window from
// outside (the format is described in model_dump.cpp).

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/qt/menu_bar.h"
#include "platform/qt/table_geometry.h"
#include "view/window_model.h"

namespace tressette {

class MessageBoxes;
class TableWidget;

// Where the table lies on the screen.
struct TableOnScreen {
    QPointF origine;  // the table widget's top-left corner in global logical pixels
    TableGeometry geometria;
    double larghezza = 0, altezza = 0;  // the widget's size in logical pixels
    double devicePixelRatio = 1;
};

// What the real window shows beside the model: its menu bar as shown, and where its keys go.
struct WindowOnScreen {
    std::vector<MenuBarSync::VoceMostrata> barra;
    bool attiva = false;   // the window has the keyboard of the screen
    std::string tastiera;  // its widget that takes the keys (see the format)
    friend bool operator==(const WindowOnScreen&, const WindowOnScreen&) = default;
};

std::string modelText(const Finestra& finestra, const TableOnScreen& schermo,
                      const MessageBoxes* messaggi, const WindowOnScreen* finestraQt = nullptr);

class ModelDump : public QObject {
  public:
    // Environment variable naming the file; without it nothing is written.
    static constexpr const char* kVariabile = "TRESSETTE_MODEL_DUMP";
    static std::unique_ptr<ModelDump> dallAmbiente(const Finestra& finestra,
                                                   const TableWidget& tavolo,
                                                   const MessageBoxes& messaggi,
                                                   const MenuBarSync* barra = nullptr);

    ModelDump(QString file, const Finestra& finestra, const TableWidget& tavolo,
              const MessageBoxes& messaggi, const MenuBarSync* barra = nullptr);

    // The pump is about to block. Writes the model if it changed, at most every 100 ms (a
    // change within that time is written when it ends); always at once when the wait has no
    // deadline.
    void primaDiAttendere(bool senzaScadenza);

  private:
    struct Chiave {
        std::uint64_t finestra = 0, superficie = 0, menu = 0, messaggi = 0;
        std::string caption;
        QPointF origine;
        double scala = 0;
        WindowOnScreen finestraQt;
        bool operator==(const Chiave&) const = default;
    };
    Chiave chiave() const;
    TableOnScreen schermo() const;
    WindowOnScreen finestraQt() const;
    void scrivi();

    QString file_;
    const Finestra& finestra_;
    const TableWidget& tavolo_;
    const MessageBoxes& messaggi_;
    const MenuBarSync* barra_;
    Chiave scritta_;
    bool maiScritto_ = true;
    QElapsedTimer orologio_;
    qint64 ultimaScritturaMs_ = 0;
    QTimer rinvio_;
};

}  // namespace tressette
