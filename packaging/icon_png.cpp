// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's SVG icon as a square PNG of the given size, for the icon theme's fixed
// sizes: icon_png ICON.svg SIDE OUT.png. Qt SVG draws it, as the program draws its own icon;
// it paints into an image in memory and needs no display.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    constexpr int kArguments = 4;
    constexpr int kLargestSide = 1024;
    if (argc != kArguments) {
        std::fprintf(stderr, "usage: %s ICON.svg SIDE OUT.png\n", argv[0]);
        return 2;
    }
    const int side = std::atoi(argv[2]);
    if (side < 1 || side > kLargestSide) {
        std::fprintf(stderr, "bad side: %s\n", argv[2]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "unreadable icon: %s\n", argv[1]);
        return 1;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
