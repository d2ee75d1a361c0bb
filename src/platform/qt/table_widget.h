// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's central widget: the green table. It paints the drawing surface's display
// list and the visible pictures and lines of the window model, places the real text boxes,
// list and button over the table, and turns mouse presses on the table into the game's events.
// The 800 x 600 table units are mapped with one uniform scale, centred, with cloth margins.

#include <QElapsedTimer>
#include <QFont>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/control_widgets.h"
#include "platform/qt/event_queue.h"
#include "platform/qt/table_geometry.h"
#include "view/window_model.h"

namespace tressette {

class CardArt;

class TableWidget : public QWidget {
  public:
    TableWidget(const Finestra& finestra, CardArt& art, EventQueue& coda,
                QWidget* parent = nullptr);
    ~TableWidget() override;

    // Called by the game's pump before Qt runs. When the model changed, shows the change at
    // once if the last frame is at least one display frame old, otherwise schedules one frame
    // at the end of the current display frame: the last state is always shown.
    void aggiorna();

    const TableGeometry& geometria() const { return geometria_; }
    // A control's place in widget pixels, unrounded.
    QRectF rettangolo(const Controllo& c) const;
    // The topmost visible picture that answers the mouse under a point in table units: its
    // position in the model, -1 when there is none.
    int immagineSotto(QPointF unita) const;

    ControlWidgets& controlli() { return *controlli_; }
    const ControlWidgets& controlli() const { return *controlli_; }
    // How long the last full paint took, and how many paints there were: figures for the
    // demo and the tests.
    double ultimoDisegnoMs() const { return ultimoDisegnoMs_; }
    std::uint64_t disegni() const { return disegni_; }
    std::uint64_t frames() const { return frames_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    struct Versioni {
        std::uint64_t finestra = 0, superficie = 0;
        friend bool operator==(const Versioni&, const Versioni&) = default;
    };
    // What the table paints of a control: a change of it repaints the control's old and new
    // places only.
    struct Dipinto {
        bool visibile = false;
        TipoControllo tipo = TipoControllo::Immagine;
        double left = 0, top = 0, width = 0, height = 0, spessore = 0;
        Immagine immagine;
        Colore colore;
        int livello = -1;  // position in the stacking order
        bool operator==(const Dipinto&) const = default;
    };
    Dipinto dipinto(size_t slot, int livello) const;
    QRect pixelDipinto(const Dipinto& d) const;
    QRegion cambiato();
    Versioni versioniModello() const;
    void frame();
    void premuto(QMouseEvent* event);
    void dipingiImmagine(QPainter& p, const Immagine& img, const QRectF& r);
    const QFont& fontTesto(double punti);

    const Finestra& finestra_;
    CardArt& art_;
    EventQueue& coda_;
    QWidget* area_;  // covers the table exactly; parent of the real widgets
    std::unique_ptr<ControlWidgets> controlli_;
    TableGeometry geometria_;

    Versioni mostrate_;
    std::vector<Dipinto> dipinti_;  // by slot, as last shown
    bool rinvio_ = false;  // a control widget waits for the person's typing to reach the game
    QTimer frameTimer_;
    QElapsedTimer orologio_;
    qint64 ultimoFrameMs_ = -1000;

    int premuta_ = -1;   // picture pressed and not yet released
    int cliccata_ = -1;  // picture that answers a whole click, pressed with the left button

    std::map<double, QFont> fonts_;  // the display list's fonts by point size, at this scale
    double ultimoDisegnoMs_ = 0;
    std::uint64_t disegni_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace tressette
