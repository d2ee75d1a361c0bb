// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/card_art.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "game/card.h"

// The card art's resource object is linked into each program using the Qt library, and registers
// itself at start-up; registering it again is harmless and makes sure it happened. The macro
// declares a function, so it has to run at global scope.
static void registerCardArt() {
    Q_INIT_RESOURCE(card_art);
}

namespace {

// Rendered pixmaps kept at most: about a full table's worth at a large size several times over.
constexpr int kCacheBytes = 96 * 1024 * 1024;
constexpr int kBytesPerPixel = 4;
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

namespace tressette {

CardArt::CardArt() : cache_(kCacheBytes) {
    registerCardArt();
}

CardArt::~CardArt() = default;

QString CardArt::risorsa(const Immagine& img) {
    switch (img.figura) {
        case Figura::Carta:
            if (img.carta < 1 || img.carta > kCarte) return {};
            return QStringLiteral(":/cards/c%1.svg").arg(img.carta, 2, 10, QLatin1Char('0'));
        case Figura::DorsoVerticale:
            return QStringLiteral(":/cards/back_upright.svg");
        case Figura::DorsoOrizzontale:
            return QStringLiteral(":/cards/back_sideways.svg");
        case Figura::Titolo:
            return QStringLiteral(":/cards/title.svg");
        case Figura::Nessuna:
            break;
    }
    return {};
}

QString CardArt::risorsaIcona() {
    return QStringLiteral(":/cards/icon.svg");
}

QSvgRenderer* CardArt::renderer(const QString& path) {
    auto it = renderers_.find(path);
    if (it == renderers_.end()) {
        auto r = std::make_unique<QSvgRenderer>(path);
        it = renderers_.emplace(path, std::move(r)).first;
    }
    return it->second->isValid() ? it->second.get() : nullptr;
}

QPixmap CardArt::render(const QString& path, QSize pixels) {
    QSvgRenderer* svg = renderer(path);
    if (!svg || pixels.isEmpty()) return {};
    QPixmap pm(pixels);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return pm;
}

QPixmap CardArt::pixmap(const Immagine& img, QSize logicalSize, qreal devicePixelRatio) {
    const QString path = risorsa(img);
    if (path.isEmpty() || logicalSize.isEmpty()) return {};
    if (!(devicePixelRatio > 0)) devicePixelRatio = 1;
    const QSize pixels(static_cast<int>(std::lround(logicalSize.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(logicalSize.height() * devicePixelRatio)));
    // The ratio is part of the key so that a hit is returned as stored, sharing its pixels.
    const QString key = QStringLiteral("%1@%2x%3@%4")
                            .arg(path)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(devicePixelRatio);
    if (const QPixmap* hit = cache_.object(key)) return *hit;
    QPixmap pm = render(path, pixels);
    if (pm.isNull()) return {};
    pm.setDevicePixelRatio(devicePixelRatio);
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * kBytesPerPixel;
    if (bytes <= kCacheBytes) cache_.insert(key, new QPixmap(pm), static_cast<qsizetype>(bytes));
    return pm;
}

QIcon CardArt::icona() {
    if (icona_.isNull()) {
        for (int side : kIconSizes) {
            QPixmap pm = render(risorsaIcona(), QSize(side, side));
            if (!pm.isNull()) icona_.addPixmap(pm);
        }
    }
    return icona_;
}

}  // namespace tressette
