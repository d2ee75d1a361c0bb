// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/card_art.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "form/window_form.h"
#include "platform/qt/text_measures.h"
#include "rules/card.h"

namespace tressette {
namespace {

// Renders the game's pictures through CardArt and judges the result by its pixels. The catalogue
// turns a picture's id into a resource name, CardArt renders that name at a given size and pixel
// ratio, and the tests count opaque pixels, colours or differences in the resulting image. One
// parameterised test covers the faces, both backs and the title; the rest deal with pairs of
// faces, absent pictures, reuse of pixmaps and the icon. The catalogue is shared, while each test
// makes its own CardArt and so starts with nothing rendered.
constexpr QSize kCard(96, 153);
constexpr QSize kCardLarge(192, 306);
constexpr QSize kBackUpright(96, 154);
constexpr QSize kBackSideways(154, 96);
constexpr QSize kTitle(434, 186);
constexpr QSize kTitleSmall(217, 93);
// Two pictures look different when at least this share of the compared pixels differ by more
// than kChannelStep in some colour channel: a changed numeral or suit sign, not a stray pixel.
constexpr int kChannelStep = 48;
// A whole face has 96 * 153 = 14688 pixels, so at least 221 must differ; a left half has 7344, so
// at least 111.
constexpr double kMinDifferentShare = 0.015;

// The game's catalogue of pictures.
const Finestra& catalogo() {
    // The measures must be declared before the window built with them: statics are destroyed in
    // reverse order, so they also outlive it.
    static TextMeasures misure;
    static FinestraDelGioco finestra(misure);
    return finestra.finestra();
}

QString arte(const Immagine& img) {
    return QString::fromStdString(catalogo().figura(img).risorsa);
}

// The pixel ratio is 1, so the image has exactly `size` pixels. If nothing is rendered the image
// is null, and its size tells.
QImage image(CardArt& art, const Immagine& img, QSize size) {
    return art.pixmap(arte(img), size, 1).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Share of the pixels in [0, width) x [0, height) that differ markedly, seen over white.
double differentShare(const QImage& a, const QImage& b, int width) {
    auto overWhite = [](QRgb c, int channel) {
        const int alpha = qAlpha(c);
        const int value = channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
        // Blends the channel with white by its alpha: black at alpha 128 gives 255 * 127 / 255 =
        // 127, and a fully transparent pixel gives 255 whatever its colour. Colours hidden under
        // transparency therefore make no difference.
        return (value * alpha + 255 * (255 - alpha)) / 255;
    };
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
            for (int ch = 0; ch < 3; ++ch) {
                if (std::abs(overWhite(pa, ch) - overWhite(pb, ch)) > kChannelStep) {
                    ++different;
                    // One channel is enough; going on could count the same pixel up to three
                    // times.
                    break;
                }
            }
        }
    }
    return double(different) / (double(width) * a.height());
}

struct Picture {
    Immagine img;
    QSize small, large;
    double minOpaque;  // share of opaque pixels: cards lose only their rounded corners
};

std::string name(const Picture& p) {
    if (p.img == kDorsoVerticale) return "DorsoVerticale";
    if (p.img == kDorsoOrizzontale) return "DorsoOrizzontale";
    if (p.img == kImmagineTitolo) return "Titolo";
    return "Carta" + std::to_string(p.img.id);
}

std::string pictureName(const testing::TestParamInfo<Picture>& info) {
    return name(info.param);
}

void PrintTo(const Picture& p, std::ostream* os) {
    *os << name(p);
}

std::vector<Picture> allPictures() {
    std::vector<Picture> v;
    // Card codes start at 1; code 0 has no picture.
    for (int c = 1; c <= kCarte; ++c) v.push_back({immagineCarta(c), kCard, kCardLarge, 0.97});
    v.push_back({kDorsoVerticale, kBackUpright, kBackUpright * 2, 0.97});
    v.push_back({kDorsoOrizzontale, kBackSideways, kBackSideways * 2, 0.97});
    // The title has no rounded corners to lose: of 217 * 93 = 20181 pixels at most 20 may be less
    // than opaque, against 440 of 14688 for a small card.
    v.push_back({kImmagineTitolo, kTitleSmall, kTitle, 0.999});
    return v;
}

class EveryPicture : public testing::TestWithParam<Picture> {};

// Each picture renders at both sizes as a filled, many-coloured image of the size asked for.
TEST_P(EveryPicture, RendersFilledAtTwoSizes) {
    CardArt art;
    const Picture& pic = GetParam();
    ASSERT_FALSE(arte(pic.img).isEmpty());
    for (QSize size : {pic.small, pic.large}) {
        SCOPED_TRACE(size.height());
        const QImage im = image(art, pic.img, size);
        // This must stop the test on failure, since the share below divides by the size asked for
        // while the loops run over the image's own.
        ASSERT_EQ(im.size(), size);
        int opaque = 0;
        std::vector<QRgb> colours;
        for (int y = 0; y < im.height(); ++y) {
            for (int x = 0; x < im.width(); ++x) {
                const QRgb c = im.pixel(x, y);
                if (qAlpha(c) == 255) ++opaque;
                // Collecting stops at 64 colours, which is all the check below needs, and this
                // keeps the linear search short.
                if (colours.size() < 64 &&
                    std::find(colours.begin(), colours.end(), c) == colours.end())
                    colours.push_back(c);
            }
        }
        EXPECT_GE(double(opaque) / (size.width() * size.height()), pic.minOpaque);
        EXPECT_GE(colours.size(), 64u) << "a flat picture";
    }
}

INSTANTIATE_TEST_SUITE_P(CardArt, EveryPicture, testing::ValuesIn(allPictures()), pictureName);

// The 40 faces differ pairwise, and so do their left halves: in the person's fan each card
// shows only its left half.
TEST(CardArt, FacesAndTheirLeftHalvesArePairwiseDifferent) {
    CardArt art;
    // Slot 0 stays empty so that a card's code is its index.
    std::vector<QImage> faces(kCarte + 1);
    for (int c = 1; c <= kCarte; ++c) faces[c] = image(art, immagineCarta(c), kCard);
    for (int a = 1; a <= kCarte; ++a) {
        // Starting at a + 1 takes each pair once and never compares a face with itself: 40 * 39 /
        // 2 = 780 pairs.
        for (int b = a + 1; b <= kCarte; ++b) {
            EXPECT_GE(differentShare(faces[a], faces[b], kCard.width()), kMinDifferentShare)
                << "cards " << a << " and " << b;
            EXPECT_GE(differentShare(faces[a], faces[b], kCard.width() / 2), kMinDifferentShare)
                << "left halves of cards " << a << " and " << b;
        }
    }
}

TEST(CardArt, NoPictureForNoneOrAnUnknownOne) {
    CardArt art;
    // The catalogue answers these with an empty resource name, which must then give a null pixmap.
    for (Immagine img : {Immagine{}, immagineCarta(0), Immagine{999}}) {
        EXPECT_TRUE(arte(img).isEmpty());
        EXPECT_TRUE(art.pixmap(arte(img), kCard, 1).isNull());
    }
    // A name that is not empty but matches no picture must also give a null pixmap, as must an
    // empty size for a real card.
    EXPECT_TRUE(art.pixmap(QStringLiteral("cards/nessuna.svg"), kCard, 1).isNull());
    EXPECT_TRUE(art.pixmap(arte(immagineCarta(1)), QSize(0, 0), 1).isNull());
}

TEST(CardArt, HonoursTheDevicePixelRatioAndReusesRenderedPixmaps) {
    CardArt art;
    // At ratio 2 the 96 x 153 card is rendered with 192 x 306 pixels but still measures 96 x 153
    // in layout units.
    const QPixmap a = art.pixmap(arte(immagineCarta(7)), kCard, 2);
    EXPECT_EQ(a.size(), kCardLarge);
    EXPECT_EQ(a.deviceIndependentSize(), QSizeF(kCard));
    // Equal cache keys mean that both pixmaps share the same contents, so the second call rendered
    // nothing new. The ratio has to be part of what identifies a stored pixmap, or the next call
    // would get one of the wrong resolution.
    EXPECT_EQ(art.pixmap(arte(immagineCarta(7)), kCard, 2).cacheKey(), a.cacheKey());
    EXPECT_NE(art.pixmap(arte(immagineCarta(7)), kCard, 1).cacheKey(), a.cacheKey());
}

TEST(CardArt, IconHasPixmapsFromSmallToLarge) {
    CardArt art;
    const QIcon icon = art.icona(QString::fromStdString(catalogo().icona));
    ASSERT_FALSE(icon.isNull());
    for (int side : {16, 32, 256}) {
        const QImage im = icon.pixmap(side, side).toImage();
        // QIcon does not enlarge a pixmap that is too small, so getting the full side shows that
        // the icon really holds that size.
        ASSERT_EQ(im.size(), QSize(side, side));
        EXPECT_GT(qAlpha(im.pixel(side / 2, side / 2)), 0);
    }
}

}  // namespace
}  // namespace tressette
