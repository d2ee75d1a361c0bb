// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/menu_bar.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>

namespace tressette {

namespace {

// The button at the bar's right end that holds the items with no room on the bar.
const QToolButton* bottoneAltre(const QMenuBar& barra) {
    return barra.findChild<const QToolButton*>(QStringLiteral("qt_menubar_ext_button"),
                                               Qt::FindDirectChildrenOnly);
}

int spaziInFondo(const std::string& s) {
    const size_t ultimo = s.find_last_not_of(' ');
    return static_cast<int>(ultimo == std::string::npos ? s.size() : s.size() - ultimo - 1);
}

}  // namespace

MenuBarSync::MenuBarSync(QMenuBar* barra, const Menu& menu, EventQueue& coda)
    : QObject(barra), barra_(barra), menu_(menu), coda_(coda) {
    barra_->installEventFilter(this);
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
    const bool nuovaForma = !costruito_ || forma() != formaCostruita_;
    if (nuovaForma) {
        ricostruisci();
    } else {
        for (size_t p = 0; p < azioni_.size(); ++p) applica(static_cast<int>(p));
    }
    // Marks and enabled states leave the bar's widths alone; new captions on the bar do not.
    std::vector<std::string> sullaBarra;
    for (const VoceMenu& v : menu_.voci())
        if (v.genitore < 0) sullaBarra.push_back(v.caption);
    if (nuovaForma || sullaBarra != captionAdattate_) {
        captionAdattate_ = std::move(sullaBarra);
        adatta();
    }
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
                // Esc on a menu hands the keyboard to the bar only after the menu has hidden.
                connect(m, &QMenu::aboutToHide, this, [this] {
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            if (dopoOgniMenu_) dopoOgniMenu_();
                        },
                        Qt::QueuedConnection);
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

QString MenuBarSync::captionMostrata(int p) const {
    const VoceMenu& v = menu_.voci()[static_cast<size_t>(p)];
    std::string caption = v.caption;
    if (v.genitore < 0 && spaziTenuti_ >= 0) {
        const int via = spaziInFondo(caption) - spaziTenuti_;
        if (via > 0) caption.resize(caption.size() - static_cast<size_t>(via));
    }
    return QString::fromStdString(caption);
}

void MenuBarSync::applica(int p) {
    QAction* a = azioni_[static_cast<size_t>(p)];
    if (!a) return;
    const VoceMenu& v = menu_.voci()[static_cast<size_t>(p)];
    const QString caption = captionMostrata(p);
    if (a->text() != caption) a->setText(caption);
    if (a->isEnabled() != v.enabled) a->setEnabled(v.enabled);
    if (!menus_[static_cast<size_t>(p)]) {
        // Only a checked item shows a mark; an unchecked one shows nothing, not an empty box.
        if (a->isCheckable() != v.checked) a->setCheckable(v.checked);
        if (a->isChecked() != v.checked) a->setChecked(v.checked);
    }
}

bool MenuBarSync::tuttoSullaBarra() const {
    // Asking for an item's place lays the bar out at its present width and captions.
    const QList<QAction*> voci = barra_->actions();
    if (!voci.isEmpty()) barra_->actionGeometry(voci.back());
    const QToolButton* altre = bottoneAltre(*barra_);
    return !altre || altre->isHidden();
}

void MenuBarSync::adatta() {
    adattamentoChiesto_ = false;
    if (adattando_ || !costruito_) return;
    adattando_ = true;
    int massimo = 0;
    for (const VoceMenu& v : menu_.voci())
        if (v.genitore < 0) massimo = std::max(massimo, spaziInFondo(v.caption));
    // The model's captions first, then the padding cut down a space at a time.
    for (int tenuti = massimo; tenuti >= 0; --tenuti) {
        spaziTenuti_ = tenuti == massimo ? -1 : tenuti;
        for (size_t p = 0; p < azioni_.size(); ++p)
            if (menu_.voci()[p].genitore < 0) applica(static_cast<int>(p));
        if (tuttoSullaBarra()) break;
    }
    adattando_ = false;
}

bool MenuBarSync::eventFilter(QObject* watched, QEvent* event) {
    if (watched == barra_ && !adattamentoChiesto_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
         event->type() == QEvent::StyleChange)) {
        // The bar lays itself out after this event: fit the captions once it has.
        adattamentoChiesto_ = true;
        QMetaObject::invokeMethod(
            this, [this] { adatta(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

std::vector<MenuBarSync::VoceMostrata> MenuBarSync::mostrate() const {
    const bool intera = tuttoSullaBarra();
    const QToolButton* altre = bottoneAltre(*barra_);
    const QList<QAction*> dietro =
        !intera && altre && altre->menu() ? altre->menu()->actions() : QList<QAction*>();
    std::vector<VoceMostrata> out;
    for (QAction* a : barra_->actions()) {
        QRect posto = barra_->actionGeometry(a);
        posto.moveTopLeft(barra_->mapToGlobal(posto.topLeft()));
        out.push_back({a->text(), !dietro.contains(a), posto});
    }
    return out;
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
