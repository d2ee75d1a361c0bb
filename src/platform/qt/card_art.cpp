// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/card_art.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

// The card art's resource object is linked into each program using the Qt library, and registers
// itself at start-up; registering it again is harmless and makes sure it happened. The macro
// declares a function, so it has to run at global scope.
static void registerCardArt() {
    Q_INIT_RESOURCE(card_art);
}

namespace {

// Rendered pixmaps kept at most: a full table's worth at a large size several times over.
constexpr qsizetype kCacheBytes = 96 * 1024 * 1024;
constexpr qsizetype kBytesPerPixel = 4;
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

namespace tressette {

CardArt::CardArt() : cache_(kCacheBytes) {
    registerCardArt();
}

CardArt::~CardArt() = default;

int CardArt::slot(const Immagine& img) {
    switch (img.figura) {
        case Figura::Carta:
            return img.carta >= 1 && img.carta <= kCarte ? img.carta - 1 : -1;
        case Figura::DorsoVerticale:
            return kSlotDorsoVerticale;
        case Figura::DorsoOrizzontale:
            return kSlotDorsoOrizzontale;
        case Figura::Titolo:
            return kSlotTitolo;
        case Figura::Nessuna:
            break;
    }
    return -1;
}

QString CardArt::path(int slot) {
    if (slot >= 0 && slot < kCarte)
        return QStringLiteral(":/cards/c%1.svg").arg(slot + 1, 2, 10, QLatin1Char('0'));
    switch (slot) {
        case kSlotDorsoVerticale:
            return QStringLiteral(":/cards/back_upright.svg");
        case kSlotDorsoOrizzontale:
            return QStringLiteral(":/cards/back_sideways.svg");
        case kSlotTitolo:
            return QStringLiteral(":/cards/title.svg");
        case kSlotIcona:
            return QStringLiteral(":/cards/icon.svg");
    }
    return {};
}

QString CardArt::risorsa(const Immagine& img) {
    return path(slot(img));
}

QString CardArt::risorsaIcona() {
    return path(kSlotIcona);
}

QSvgRenderer* CardArt::renderer(int slot) {
    auto& r = renderers_[slot];
    // A picture that fails to load stays failed: its renderer is kept, invalid, and not retried.
    if (!r) r = std::make_unique<QSvgRenderer>(path(slot));
    return r->isValid() ? r.get() : nullptr;
}

QPixmap CardArt::render(int slot, QSize pixels) {
    QSvgRenderer* svg = renderer(slot);
    if (!svg || pixels.isEmpty()) return {};
    QPixmap pm(pixels);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return pm;
}

QPixmap CardArt::pixmap(const Immagine& img, QSize logicalSize, qreal devicePixelRatio) {
    const int s = slot(img);
    if (s < 0 || logicalSize.isEmpty()) return {};
    if (!(devicePixelRatio > 0)) devicePixelRatio = 1;
    const QSize pixels(static_cast<int>(std::lround(logicalSize.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(logicalSize.height() * devicePixelRatio)));
    // The ratio is part of the key, so that a hit is returned as stored and shares its pixels.
    const Key key{s, pixels.width(), pixels.height(), devicePixelRatio};
    if (const QPixmap* hit = cache_.object(key)) return *hit;
    QPixmap pm = render(s, pixels);
    if (pm.isNull()) return {};
    pm.setDevicePixelRatio(devicePixelRatio);
    const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * kBytesPerPixel;
    if (bytes <= kCacheBytes) cache_.insert(key, new QPixmap(pm), bytes);
    return pm;
}

QIcon CardArt::icona() {
    if (icona_.isNull()) {
        for (int side : kIconSizes) {
            QPixmap pm = render(kSlotIcona, QSize(side, side));
            if (!pm.isNull()) icona_.addPixmap(pm);
        }
    }
    return icona_;
}

}  // namespace tressette
