// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's font and its measures in table units. Text is measured once at a large reference
// size and scaled, so the measures do not depend on the window's size.

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <string_view>

#include "view/window_model.h"

namespace tressette {

// The family of every text on the table: a sans face shipped with the system's Qt.
QString tableFontFamily();

// The table font at a fractional pixel size, for a paint device of the given logical dpi.
QFont tableFont(double pixels, double logicalDpi);

class TextMeasures final : public MisureTesto {
  public:
    TextMeasures();
    double larghezza(std::string_view testo, double punti) const override;
    double altezzaRiga(double punti) const override;

  private:
    QFont font_;
    QFontMetricsF metrics_;
};

}  // namespace tressette
