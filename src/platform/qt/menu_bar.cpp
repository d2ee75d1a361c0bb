// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tressette {

MenuBarSync::MenuBarSync(QMenuBar* barra, const Menu& menu, EventQueue& coda)
    : QObject(barra), barra_(barra), menu_(menu), coda_(coda) {
    aggiorna();
}

MenuBarSync::~MenuBarSync() = default;

std::vector<MenuBarSync::Forma> MenuBarSync::forma() const {
    const auto& voci = menu_.voci();
    std::vector<Forma> f(voci.size(), Forma{-1, false});
    for (size_t i = 0; i < voci.size(); ++i) {
        f[i].genitore = voci[i].genitore;
        if (voci[i].genitore >= 0 && static_cast<size_t>(voci[i].genitore) < voci.size())
            f[static_cast<size_t>(voci[i].genitore)].haFigli = true;
    }
    return f;
}

void MenuBarSync::aggiorna() {
    if (costruito_ && menu_.versione() == versione_) return;
    versione_ = menu_.versione();
    if (!costruito_ || forma() != formaCostruita_) {
        ricostruisci();
        return;
    }
    for (size_t p = 0; p < azioni_.size(); ++p) applica(static_cast<int>(p));
}

void MenuBarSync::ricostruisci() {
    barra_->clear();
    // The bar's menus and commands own everything below them.
    for (QObject* o : radici_) delete o;
    radici_.clear();
    azioni_.clear();
    menus_.clear();

    formaCostruita_ = forma();
    const auto& voci = menu_.voci();
    azioni_.assign(voci.size(), nullptr);
    menus_.assign(voci.size(), nullptr);
    // Parents come before their children in the model's list.
    for (size_t i = 0; i < voci.size(); ++i) {
        const VoceMenu& v = voci[i];
        const int g = v.genitore;
        QWidget* contenitore = barra_;
        if (g >= 0) {
            if (static_cast<size_t>(g) >= i || !menus_[static_cast<size_t>(g)]) continue;
            contenitore = menus_[static_cast<size_t>(g)];
        }
        if (formaCostruita_[i].haFigli) {
            auto* m = new QMenu(contenitore);
            menus_[i] = m;
            azioni_[i] = m->menuAction();
            if (g < 0) {
                radici_.push_back(m);
                barra_->addMenu(m);
                // Opening a menu of the bar is an event of its own (the music menu hides the
                // information panel).
                const int voce = v.voce;
                connect(m, &QMenu::aboutToShow, this, [this, voce] {
                    Evento e;
                    e.tipo = Evento::Tipo::MenuAperto;
                    e.voce = voce;
                    coda_.push(std::move(e));
                });
            } else {
                static_cast<QMenu*>(contenitore)->addMenu(m);
            }
        } else {
            auto* a = new QAction(contenitore);
            azioni_[i] = a;
            if (g < 0) {
                radici_.push_back(a);
                barra_->addAction(a);
            } else {
                static_cast<QMenu*>(contenitore)->addAction(a);
            }
            const int p = static_cast<int>(i);
            connect(a, &QAction::triggered, this, [this, p] { scelta(p); });
        }
        applica(static_cast<int>(i));
    }
    costruito_ = true;
}

void MenuBarSync::applica(int p) {
    QAction* a = azioni_[static_cast<size_t>(p)];
    if (!a) return;
    const VoceMenu& v = menu_.voci()[static_cast<size_t>(p)];
    const QString caption = QString::fromStdString(v.caption);
    if (a->text() != caption) a->setText(caption);
    if (a->isEnabled() != v.enabled) a->setEnabled(v.enabled);
    if (!menus_[static_cast<size_t>(p)]) {
        // Only a checked item shows a mark; an unchecked one shows nothing, not an empty box.
        if (a->isCheckable() != v.checked) a->setCheckable(v.checked);
        if (a->isChecked() != v.checked) a->setChecked(v.checked);
    }
}

void MenuBarSync::scelta(int p) {
    const VoceMenu& v = menu_.voci()[static_cast<size_t>(p)];
    Evento e;
    e.tipo = Evento::Tipo::Menu;
    e.voce = v.voce;
    e.indice = v.indice;
    coda_.push(std::move(e));
    // Qt toggled the mark of a checkable action; the game decides, so show the model's mark.
    applica(p);
}

}  // namespace tressette
