// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's menu bar built from the menu model. Items on the bar with items under them open
// a menu, items without are commands on the bar itself. Captions keep their '&' access keys and
// trailing spaces. The model alone decides check marks and enabled states: choosing an item
// only queues a Menu event, and the action is set back to the model's state at once.

#include <QObject>
#include <cstdint>
#include <vector>

#include "platform/qt/event_queue.h"
#include "view/window_model.h"

class QAction;
class QMenu;
class QMenuBar;

namespace tressette {

class MenuBarSync : public QObject {
  public:
    MenuBarSync(QMenuBar* barra, const Menu& menu, EventQueue& coda);
    ~MenuBarSync() override;

    // Called by the pump: applies the model's changes, rebuilding the bar when items were added.
    void aggiorna();

    // The action of the model's item at position p (a menu's own action for a menu).
    QAction* azione(int p) const { return azioni_.at(static_cast<size_t>(p)); }
    QMenu* sottomenu(int p) const { return menus_.at(static_cast<size_t>(p)); }

  private:
    struct Forma {
        int genitore;
        bool haFigli;
        friend bool operator==(const Forma&, const Forma&) = default;
    };
    std::vector<Forma> forma() const;
    void ricostruisci();
    void applica(int p);
    void scelta(int p);

    QMenuBar* barra_;
    const Menu& menu_;
    EventQueue& coda_;
    std::vector<QAction*> azioni_;
    std::vector<QMenu*> menus_;     // nullptr for commands
    std::vector<QObject*> radici_;  // the bar's menus and commands
    std::vector<Forma> formaCostruita_;
    std::uint64_t versione_ = 0;
    bool costruito_ = false;
};

}  // namespace tressette
