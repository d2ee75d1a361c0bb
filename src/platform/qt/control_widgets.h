// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text boxes, the list and the button of the window as real Qt widgets placed over the
// table, kept in step with the window model. Only what changed in the model is applied, so a
// name the person is typing is not overwritten by an older copy of it. A box that is hidden or
// moved off the table while it has the keyboard gives it to the table (the area's parent).

#include <QObject>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/event_queue.h"
#include "platform/qt/table_geometry.h"
#include "view/window_model.h"

class QWidget;

namespace tressette {

class ControlWidgets : public QObject {
  public:
    // The widgets live in area, a child of the table widget covering the table exactly, so
    // that a control placed off the table is cut away like everything else there.
    ControlWidgets(const Finestra& finestra, EventQueue& coda, QWidget* area);
    ~ControlWidgets() override;

    // Applies the model's changes, and the geometry's when the table was resized. Returns true
    // when a change had to wait (the person's typing is still queued): call again later.
    bool sincronizza(const TableGeometry& geometria);

    // The widget showing a control; nullptr for pictures, lines and controls not yet created.
    QWidget* widget(int posizione) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Box;
    void crea(Box& b, const Controllo& c, int posizione);
    void applica(Box& b, const Controllo& c, const TableGeometry& g, bool tutto);
    void applicaTesto(Box& b, const Controllo& c);
    void lasciaLaTastiera(QWidget& w);

    const Finestra& finestra_;
    EventQueue& coda_;
    QWidget* area_;
    std::vector<std::unique_ptr<Box>> boxes_;  // by slot in the control list
    std::vector<int> ordineApplicato_;
    bool rinvio_ = false;
};

}  // namespace tressette
