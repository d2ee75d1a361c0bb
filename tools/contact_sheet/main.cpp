// SPDX-License-Identifier: GPL-3.0-or-later
// contact_sheet OUT.png [CARD_HEIGHT]
// Draws the 40 faces (one suit a row), the two backs, the title, the icon and the 40 faces again
// as fans in which each card covers the right half of the one before, on the table's green, at
// the given card height in pixels (153 unless given). Run with QT_QPA_PLATFORM=offscreen.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "form/window_form.h"
#include "platform/qt/card_art.h"
#include "platform/qt/text_measures.h"
#include "rules/card.h"

namespace {

// Derives a whole picture sheet from one card height: gaps and picture sizes are worked out first,
// then the image is allocated, then three bands are painted from top to bottom. Picture names are
// looked up in the game's own window form and handed to CardArt for drawing, so a picture renamed
// in the form is followed here. The icons alone keep fixed pixel sizes. The exit status is 2 for
// bad arguments and 1 when the image cannot be written.
constexpr int kDefaultHeight = 153;
constexpr double kCardWidth = 96;
constexpr double kCardHeight = 153;
constexpr double kBackHeight = 154;
constexpr double kTitleWidth = 434;
constexpr double kTitleHeight = 186;
constexpr int kPerRow = tressette::kCartePerMano;
constexpr int kFanCards = 20;  // cards in one fan row
constexpr int kIconSizes[] = {16, 32, 64};

// Converts a length measured against a card 153 units high, rounding to the nearest pixel: at
// height 306 the width of 96 gives 192.5, cut to 192.
int scaled(double units, int height) {
    return static_cast<int>(units * height / kCardHeight + 0.5);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png [CARD_HEIGHT]\n");
        return 2;
    }
    // Text that is not a number becomes 0 here, so the range check below refuses it as well.
    const int h = argc > 2 ? std::atoi(argv[2]) : kDefaultHeight;
    if (h < 8 || h > 2000) {
        std::fprintf(stderr, "card height must be 8..2000 pixels\n");
        return 2;
    }
    const int w = scaled(kCardWidth, h);
    const int gap = std::max(4, h / 12);
    const int rowStep = h + gap;
    // Nineteen cards show only their left half and the last one is whole: 48 * 19 + 96 = 1008 at
    // the default height. The drawing loop must step by the same w / 2.
    const int fanWidth = w / 2 * (kFanCards - 1) + w;
    const int sheetW = std::max(gap + kPerRow * (w + gap), gap + fanWidth + gap);
    const int sheetH = gap + 4 * rowStep + scaled(kTitleHeight, h) + gap + 2 * rowStep;

    QImage sheet(sheetW, sheetH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(
        QColor(tressette::kVerdeTavolo.r, tressette::kVerdeTavolo.g, tressette::kVerdeTavolo.b));
    QPainter p(&sheet);
    tressette::CardArt art;
    tressette::TextMeasures misure;
    const tressette::FinestraDelGioco finestra(misure);
    const auto arte = [&](tressette::Immagine img) {
        return QString::fromStdString(finestra.finestra().figura(img).risorsa);
    };
    const QSize card(w, h);

    for (int c = 1; c <= tressette::kCarte; ++c) {
        const int row = (c - 1) / kPerRow, col = (c - 1) % kPerRow;
        p.drawPixmap(gap + col * (w + gap), gap + row * rowStep,
                     art.pixmap(arte(tressette::immagineCarta(c)), card, 1));
    }

    int x = gap;
    const int y = gap + 4 * rowStep;
    const QSize upright(w, scaled(kBackHeight, h));
    p.drawPixmap(x, y, art.pixmap(arte(tressette::kDorsoVerticale), upright, 1));
    x += upright.width() + gap;
    // The back lying on its side is the upright size with width and height exchanged.
    const QSize sideways(upright.height(), upright.width());
    p.drawPixmap(x, y, art.pixmap(arte(tressette::kDorsoOrizzontale), sideways, 1));
    x += sideways.width() + gap;
    const QSize title(scaled(kTitleWidth, h), scaled(kTitleHeight, h));
    p.drawPixmap(x, y, art.pixmap(arte(tressette::kImmagineTitolo), title, 1));
    x += title.width() + gap;
    const QIcon icon = art.icona(QString::fromStdString(finestra.finestra().icona));
    for (int side : kIconSizes) {
        p.drawPixmap(x, y, icon.pixmap(side, side));
        x += side + gap;
    }

    const int fanTop = y + title.height() + gap;
    for (int c = 1; c <= tressette::kCarte; ++c) {
        const int row = (c - 1) / kFanCards, col = (c - 1) % kFanCards;
        p.drawPixmap(gap + col * (w / 2), fanTop + row * rowStep,
                     art.pixmap(arte(tressette::immagineCarta(c)), card, 1));
    }
    // Painting has to end before the image is saved, since the painter would otherwise stay active
    // on it until main returns.
    p.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
