// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deck's pictures (40 faces, the two backs, the title and the window icon), drawn from the
// vector art compiled into the program at the pixel size they take on screen. Each picture's
// SVG is parsed once; rendered pixmaps are kept in a cache bounded by their total size.

#include <QCache>
#include <QHashFunctions>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <memory>

#include "platform/window_model.h"
#include "rules/card.h"

class QSvgRenderer;

namespace tressette {

class CardArt {
  public:
    CardArt();
    ~CardArt();
    CardArt(const CardArt&) = delete;
    CardArt& operator=(const CardArt&) = delete;

    // The picture filling logicalSize device-independent pixels on a screen with the given
    // device pixel ratio. A null pixmap for Figura::Nessuna, an invalid card code or an empty
    // size. Repeated requests return the cached pixmap, sharing its pixels.
    QPixmap pixmap(const Immagine& img, QSize logicalSize, qreal devicePixelRatio);

    // The window icon, at the usual icon sizes.
    QIcon icona();

    // The resource path of a picture's SVG; empty for Figura::Nessuna or an invalid card code.
    static QString risorsa(const Immagine& img);
    static QString risorsaIcona();

  private:
    // One slot per picture: the 40 faces, the two backs, the title and the icon.
    static constexpr int kSlotDorsoVerticale = kCarte;
    static constexpr int kSlotDorsoOrizzontale = kCarte + 1;
    static constexpr int kSlotTitolo = kCarte + 2;
    static constexpr int kSlotIcona = kCarte + 3;
    static constexpr int kSlots = kCarte + 4;
    static int slot(const Immagine& img);  // -1 when there is no picture
    static QString path(int slot);

    QSvgRenderer* renderer(int slot);
    QPixmap render(int slot, QSize pixels);

    struct Key {
        int slot = 0;
        int width = 0, height = 0;
        qreal ratio = 1;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0) noexcept {
            return qHashMulti(seed, k.slot, k.width, k.height, k.ratio);
        }
    };

    std::array<std::unique_ptr<QSvgRenderer>, kSlots> renderers_;
    QCache<Key, QPixmap> cache_;  // cost: bytes of pixels
    QIcon icona_;
};

}  // namespace tressette
