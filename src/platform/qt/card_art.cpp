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

QSvgRenderer* CardArt::renderer(const QString& risorsa) {
    auto it = renderers_.find(risorsa);
    // A picture that fails to load stays failed: its renderer is kept, invalid, and not retried.
    if (it == renderers_.end())
        it = renderers_.insert(risorsa, std::make_shared<QSvgRenderer>(percorso(risorsa)));
    return (*it)->isValid() ? it->get() : nullptr;
}

QPixmap CardArt::render(const QString& risorsa, QSize pixels) {
    if (risorsa.isEmpty() || pixels.isEmpty()) return {};
    QSvgRenderer* svg = renderer(risorsa);
    if (!svg) return {};
    QPixmap pm(pixels);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return pm;
}

QPixmap CardArt::pixmap(const QString& risorsa, QSize logicalSize, qreal devicePixelRatio) {
    if (risorsa.isEmpty() || logicalSize.isEmpty()) return {};
    if (!(devicePixelRatio > 0)) devicePixelRatio = 1;
    const QSize pixels(static_cast<int>(std::lround(logicalSize.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(logicalSize.height() * devicePixelRatio)));
    // The ratio is part of the key, so that a hit is returned as stored and shares its pixels.
    const Key key{risorsa, pixels.width(), pixels.height(), devicePixelRatio};
    if (const QPixmap* hit = cache_.object(key)) return *hit;
    QPixmap pm = render(risorsa, pixels);
    if (pm.isNull()) return {};
    pm.setDevicePixelRatio(devicePixelRatio);
    const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * kBytesPerPixel;
    if (bytes <= kCacheBytes) cache_.insert(key, new QPixmap(pm), bytes);
    return pm;
}

QIcon CardArt::icona(const QString& risorsa) {
    QIcon& icona = icone_[risorsa];
    if (icona.isNull()) {
        for (int side : kIconSizes) {
            QPixmap pm = render(risorsa, QSize(side, side));
            if (!pm.isNull()) icona.addPixmap(pm);
        }
    }
    return icona;
}

}  // namespace tressette
