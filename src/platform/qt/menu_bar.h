// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's menu bar built from the menu model. Items on the bar with items under them open
// a menu, items without are commands on the bar itself. Captions keep their '&' access keys and
// trailing spaces, except that a bar too narrow for its captions shows them with fewer of their
// padding spaces (the same most on each) until every item fits: nothing goes behind the bar's
// "»" for want of room the padding took. The model's captions stay as they are. The model alone
// decides check marks and enabled states: choosing an item only queues a Menu event, and the
// action is set back to the model's state at once.

#include <QObject>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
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

    // Called once a menu of the bar has closed and the toolkit is done with it (the bar may
    // have taken the keyboard meanwhile).
    void dopoOgniMenu(std::function<void()> f) { dopoOgniMenu_ = std::move(f); }

    // Called by the pump: applies the model's changes, rebuilding the bar when items were added.
    void aggiorna();

    // The action of the model's item at position p (a menu's own action for a menu).
    QAction* azione(int p) const { return azioni_.at(static_cast<size_t>(p)); }
    QMenu* sottomenu(int p) const { return menus_.at(static_cast<size_t>(p)); }

    // The items on the bar as it shows them, left to right: the caption shown, whether the item
    // lies on the bar itself (false: behind the "»" button) and its place on the screen.
    struct VoceMostrata {
        QString caption;
        bool sullaBarra = true;
        QRect posto;  // in global logical pixels
        friend bool operator==(const VoceMostrata&, const VoceMostrata&) = default;
    };
    std::vector<VoceMostrata> mostrate() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    QString captionMostrata(int p) const;
    // Chooses the most padding that lets every item of the bar fit its width.
    void adatta();
    bool tuttoSullaBarra() const;

    QMenuBar* barra_;
    const Menu& menu_;
    EventQueue& coda_;
    std::vector<QAction*> azioni_;
    std::vector<QMenu*> menus_;     // nullptr for commands
    std::vector<QObject*> radici_;  // the bar's menus and commands
    std::vector<Forma> formaCostruita_;
    std::uint64_t versione_ = 0;
    bool costruito_ = false;
    int spaziTenuti_ = -1;  // the most trailing spaces a caption on the bar keeps; -1 all
    std::vector<std::string> captionAdattate_;  // the bar's captions the padding was fitted to
    bool adattando_ = false;
    bool adattamentoChiesto_ = false;
    std::function<void()> dopoOgniMenu_;
};

}  // namespace tressette
