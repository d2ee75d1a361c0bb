// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/keyboard_focus.h"

#include <QApplication>
#include <QMenuBar>
#include <QRect>
#include <QWidget>

namespace tressette {

namespace {

// A widget the person can see: shown, enabled, and not cut away whole by a parent (a control
// moved off the table lies outside the area that holds it).
bool inVista(const QWidget& w) {
    if (!w.isVisible() || !w.isEnabled()) return false;
    QRect r = w.rect();
    for (const QWidget* p = &w; !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
        r.translate(p->pos());
        r &= p->parentWidget()->rect();
        if (r.isEmpty()) return false;
    }
    return true;
}

bool puoTenereLaTastiera(const QWidget& w, bool menuAppenaChiuso) {
    // The menu bar holds the keys only while the person moves along it (an item lit), and not
    // once a menu of it has closed.
    if (const auto* barra = qobject_cast<const QMenuBar*>(&w))
        return !menuAppenaChiuso && barra->activeAction();
    return inVista(w);
}

}  // namespace

void riportaTastieraAlTavolo(QWidget& tavolo, bool menuAppenaChiuso) {
    QWidget* finestra = tavolo.window();
    if (!finestra || !finestra->isVisible() || !tavolo.isVisible()) return;
    // An open menu has the keys until it closes.
    if (QApplication::activePopupWidget()) return;
    const QWidget* w = finestra->focusWidget();
    if (w == &tavolo || (w && puoTenereLaTastiera(*w, menuAppenaChiuso))) return;
    tavolo.setFocus(Qt::OtherFocusReason);
}

}  // namespace tressette
