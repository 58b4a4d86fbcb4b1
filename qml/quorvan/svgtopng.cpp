// A build tool: renders pictures drawn as SVG (the country flags, our own drawings) to the PNG
// pictures the interface shows.
// Usage: quorvan_svgtopng [--grey] WIDTH HEIGHT IN_DIR OUT_DIR NAME...; each NAME (a flag's code
// in upper case, a drawing's name) is read from IN_DIR/<name in lower case>.svg and written to
// OUT_DIR/<NAME>.png; a NAME ending in ".png" is that picture of IN_DIR, drawn to the size and
// written under its own name. With --grey each picture is written without colour, every pixel at its
// lightness (the mean of its largest and smallest channel, as a desaturating effect computes
// it), for where the interface draws a picture grey without a shader to do it. Each --font FILE
// (before the size) adds a face the pictures' texts may name (a language's own face, which the
// system need not have).
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void makeGrey(QImage &image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int lightness =
                (std::max({qRed(p), qGreen(p), qBlue(p)}) + std::min({qRed(p), qGreen(p), qBlue(p)}) + 1) / 2;
            line[x] = qRgba(lightness, lightness, lightness, qAlpha(p));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    const bool grey = argc > 1 && std::strcmp(argv[1], "--grey") == 0;
    int first = grey ? 2 : 1;
    std::vector<const char *> fonts;
    while (first + 1 < argc && std::strcmp(argv[first], "--font") == 0) {
        fonts.push_back(argv[first + 1]);
        first += 2;
    }
    if (argc < first + 4) {
        std::fprintf(stderr, "usage: quorvan_svgtopng [--grey] [--font FILE]... WIDTH HEIGHT IN_DIR OUT_DIR CODE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const char *font : fonts) {
        if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(font)) < 0) {
            std::fprintf(stderr, "quorvan_svgtopng: cannot load the font %s\n", font);
            return 1;
        }
    }
    const int width = QString::fromLocal8Bit(argv[first]).toInt();
    const int height = QString::fromLocal8Bit(argv[first + 1]).toInt();
    const QDir in(QString::fromLocal8Bit(argv[first + 2]));
    const QDir out(QString::fromLocal8Bit(argv[first + 3]));
    if (width <= 0 || height <= 0 || !out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "quorvan_svgtopng: bad size or output folder\n");
        return 2;
    }
    for (int i = first + 4; i < argc; ++i) {
        const QString code = QString::fromLocal8Bit(argv[i]);
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A name that ends in ".png" is a picture already (the default game icon's grey copy).
        if (code.endsWith(QStringLiteral(".png"))) {
            const QImage picture(in.filePath(code));
            if (picture.isNull()) {
                std::fprintf(stderr, "quorvan_svgtopng: cannot read %s\n", argv[i]);
                return 1;
            }
            painter.drawImage(QRect(0, 0, width, height), picture);
        } else {
            QSvgRenderer renderer(in.filePath(code.toLower() + QStringLiteral(".svg")));
            if (!renderer.isValid()) {
                std::fprintf(stderr, "quorvan_svgtopng: cannot read %s\n", argv[i]);
                return 1;
            }
            renderer.render(&painter);
        }
        painter.end();
        if (grey)
            makeGrey(image);
        const QString name = code.endsWith(QStringLiteral(".png")) ? code : code + QStringLiteral(".png");
        if (!image.save(out.filePath(name))) {
            std::fprintf(stderr, "quorvan_svgtopng: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
