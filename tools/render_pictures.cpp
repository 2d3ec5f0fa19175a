// Renders every SVG picture at 1× and 2× with the program's own renderer, at build time,
// and lists the PNGs in one resource file per ratio:
//   render_pictures SVG_ROOT OUT_DIR window/name.svg...
// writes OUT_DIR/window/name@1x.png and @2x.png, OUT_DIR/rendered@1x.qrc and
// OUT_DIR/rendered@2x.qrc, whose entries are ":/rendered/window/name@1x.png" and so on, and
// OUT_DIR/sizes.txt (":/rendered/sizes.txt", in the 1× file): "window/name width height" a
// line, the stored size of each picture.
// A program reads the pictures of one ratio only: kept apart, they are also apart in memory.
#include "kit/pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {
bool write(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}
}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: render_pictures SVG_ROOT OUT_DIR window/name.svg...\n");
        return 2;
    }
    const QDir source(args[1]), out(args[2]);
    QString sizes;
    for (int ratio : kit::kRenderedRatios) {
        QString qrc = "<RCC><qresource prefix=\"/rendered\">\n";
        for (const QString& svg : args.mid(3)) {
            const QString base = svg.chopped(4);  // without ".svg"
            const QString png = QStringLiteral("%1@%2x.png").arg(base).arg(ratio);
            const QImage image = kit::renderSvg(source.filePath(svg), ratio);
            if (image.isNull() || !out.mkpath(QFileInfo(out.filePath(png)).path()) || !image.save(out.filePath(png))) {
                std::fprintf(stderr, "cannot render %s\n", qPrintable(svg));
                return 1;
            }
            qrc += QStringLiteral("  <file alias=\"%1\">%2</file>\n").arg(png, out.filePath(png));
            if (ratio == 1)
                sizes += QStringLiteral("%1 %2 %3\n").arg(base).arg(image.width()).arg(image.height());
        }
        if (ratio == 1)
            qrc += QStringLiteral("  <file alias=\"sizes.txt\">%1</file>\n").arg(out.filePath("sizes.txt"));
        qrc += "</qresource></RCC>\n";
        if (!write(out.filePath(QStringLiteral("rendered@%1x.qrc").arg(ratio)), qrc))
            return 1;
    }
    return write(out.filePath("sizes.txt"), sizes) ? 0 : 1;
}
