// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's pictures, drawn from the vector art compiled into the program at the pixel size
// they take on screen. Each picture's SVG is parsed once; rendered pixmaps are kept in a cache
// bounded by their total size.

#include <QCache>
#include <QHash>
#include <QHashFunctions>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace tressette {

class CardArt {
  public:
    CardArt();
    ~CardArt();
    CardArt(const CardArt&) = delete;
    CardArt& operator=(const CardArt&) = delete;

    // The picture of a piece of vector art (a resource path such as "cards/c01.svg") filling
    // logicalSize device-independent pixels on a screen with the given device pixel ratio. A
    // null pixmap for an empty or unknown path or an empty size. Repeated requests return the
    // cached pixmap, sharing its pixels.
    QPixmap pixmap(const QString& risorsa, QSize logicalSize, qreal devicePixelRatio);

    // An icon drawn from the art, at the usual icon sizes.
    QIcon icona(const QString& risorsa);

    // The resource path of a piece of art.
    static QString percorso(const QString& risorsa) { return QStringLiteral(":/") + risorsa; }

  private:
    QSvgRenderer* renderer(const QString& risorsa);
    QPixmap render(const QString& risorsa, QSize pixels);

    struct Key {
        QString risorsa;
        int width = 0, height = 0;
        qreal ratio = 1;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0) noexcept {
            return qHashMulti(seed, k.risorsa, k.width, k.height, k.ratio);
        }
    };

    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers_;
    QCache<Key, QPixmap> cache_;  // cost: bytes of pixels
    QHash<QString, QIcon> icone_;
};

}  // namespace tressette
