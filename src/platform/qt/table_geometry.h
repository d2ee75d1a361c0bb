// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the 800 x 600 table units lie on the table widget: one uniform scale (cards keep their
// shape on any screen), the table centred, with margins of cloth on the longer side.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>

#include "view/window_model.h"

namespace tressette {

struct TableGeometry {
    double scala = 1;     // pixels per table unit
    double margineX = 0;  // pixels left of the table
    double margineY = 0;  // pixels above the table

    static TableGeometry per(QSizeF area) {
        TableGeometry g;
        g.scala = std::max(
            0.0, std::min(area.width() / kLarghezzaTavolo, area.height() / kAltezzaTavolo));
        g.margineX = (area.width() - kLarghezzaTavolo * g.scala) / 2;
        g.margineY = (area.height() - kAltezzaTavolo * g.scala) / 2;
        return g;
    }

    QPointF punto(double x, double y) const { return {margineX + x * scala, margineY + y * scala}; }
    QRectF rettangolo(double left, double top, double width, double height) const {
        return {punto(left, top), QSizeF(width * scala, height * scala)};
    }
    // The table itself in widget pixels.
    QRectF tavolo() const { return rettangolo(0, 0, kLarghezzaTavolo, kAltezzaTavolo); }
    // A widget pixel in table units.
    QPointF inUnita(QPointF pixel) const {
        if (scala <= 0) return {};
        return {(pixel.x() - margineX) / scala, (pixel.y() - margineY) / scala};
    }
    // A font size in points as a pixel size on the table.
    double pixelFont(double punti) const { return punti * kUnitaPerPunto * scala; }

    friend bool operator==(const TableGeometry&, const TableGeometry&) = default;
};

}  // namespace tressette
