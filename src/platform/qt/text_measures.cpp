// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/text_measures.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace tressette {

namespace {
constexpr double kReferencePixels = 200;  // text is measured at this size and scaled
constexpr double kPointsPerInch = 72;
const char* const kPreferredFamily = "DejaVu Sans";

// A measure at the reference size in table units for a font of punti points.
double unitsPerReferencePixel(double punti) {
    return punti * kUnitaPerPunto / kReferencePixels;
}
}  // namespace

QString tableFontFamily() {
    static const QString family = [] {
        if (QFontDatabase::families().contains(QString::fromLatin1(kPreferredFamily)))
            return QString::fromLatin1(kPreferredFamily);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont tableFont(double pixels, double logicalDpi) {
    QFont f(tableFontFamily());
    // A point size carries a fractional pixel size; setPixelSize would round it.
    f.setPointSizeF(std::max(0.1, pixels * kPointsPerInch / logicalDpi));
    return f;
}

TextMeasures::TextMeasures() : font_(tableFontFamily()), metrics_(font_) {
    font_.setPixelSize(static_cast<int>(kReferencePixels));
    font_.setHintingPreference(QFont::PreferNoHinting);
    metrics_ = QFontMetricsF(font_);
}

double TextMeasures::larghezza(std::string_view testo, double punti) const {
    const QString s = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    return metrics_.horizontalAdvance(s) * unitsPerReferencePixel(punti);
}

double TextMeasures::altezzaRiga(double punti) const {
    return metrics_.lineSpacing() * unitsPerReferencePixel(punti);
}

}  // namespace tressette
