// A build tool: renders pictures drawn as SVG (the country flags, our own drawings) to the PNG
// pictures the interface shows.
// Usage: quorvan_svgtopng WIDTH HEIGHT IN_DIR OUT_DIR NAME...; each NAME (a flag's code in upper
// case, a drawing's name) is read from IN_DIR/<name in lower case>.svg and written to
// OUT_DIR/<NAME>.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: quorvan_svgtopng WIDTH HEIGHT IN_DIR OUT_DIR CODE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int width = QString::fromLocal8Bit(argv[1]).toInt();
    const int height = QString::fromLocal8Bit(argv[2]).toInt();
    const QDir in(QString::fromLocal8Bit(argv[3]));
    const QDir out(QString::fromLocal8Bit(argv[4]));
    if (width <= 0 || height <= 0 || !out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "quorvan_svgtopng: bad size or output folder\n");
        return 2;
    }
    for (int i = 5; i < argc; ++i) {
        const QString code = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(in.filePath(code.toLower() + QStringLiteral(".svg")));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "quorvan_svgtopng: cannot read %s\n", argv[i]);
            return 1;
        }
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        if (!image.save(out.filePath(code + QStringLiteral(".png")))) {
            std::fprintf(stderr, "quorvan_svgtopng: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
