// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/text_measures.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

namespace tressette {
namespace {

// The table paints text with the font of tableFont at its scale; the game places text with the
// measures. They must agree, or the score sheet's columns and the seat labels drift.
TEST(TextMeasures, PaintedTextTakesTheMeasuredRoom) {
    const TextMeasures misure;
    constexpr double kDpi = 96;
    QImage superficie(10, 10, QImage::Format_RGB32);
    superficie.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254));
    superficie.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254));
    for (double scala : {1.0, 1.6, 2.4}) {
        for (double punti : {8.0, 10.0, 14.0}) {
            const QFont font = tableFont(punti * kUnitaPerPunto * scala, kDpi);
            const QFontMetricsF fm(font, &superficie);
            const char* testo = "SQUADRA A  Punti 21";
            const double misurato = misure.larghezza(testo, punti) * scala;
            EXPECT_NEAR(fm.horizontalAdvance(QString::fromUtf8(testo)), misurato, misurato * 0.05)
                << scala << " " << punti;
            const double riga = misure.altezzaRiga(punti) * scala;
            EXPECT_NEAR(fm.lineSpacing(), riga, riga * 0.1) << scala << " " << punti;
        }
    }
    EXPECT_DOUBLE_EQ(misure.larghezza("", 10), 0);
}

}  // namespace
}  // namespace tressette
