// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deck's pictures (40 faces, the two backs, the title and the window icon), drawn from the
// vector art compiled into the program at the pixel size they take on screen. Each picture's
// SVG is parsed once; rendered pixmaps are kept in a cache bounded by their total size.

#include <QCache>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>
#include <unordered_map>

#include "platform/window_model.h"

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
    // size.
    QPixmap pixmap(const Immagine& img, QSize logicalSize, qreal devicePixelRatio);

    // The window icon, at the usual icon sizes.
    QIcon icona();

    // The resource path of a picture's SVG; empty for Figura::Nessuna or an invalid card code.
    static QString risorsa(const Immagine& img);
    static QString risorsaIcona();

  private:
    QSvgRenderer* renderer(const QString& path);
    QPixmap render(const QString& path, QSize pixels);

    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> renderers_;
    QCache<QString, QPixmap> cache_;  // key: path and pixel size; cost: bytes
    QIcon icona_;
};

}  // namespace tressette
