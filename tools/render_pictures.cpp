// Renders every SVG picture at 1× and 2× with the program's own renderer, at build time,
// stores each in its bands (kit::bandTops, kit::storedBand) and lists them in one resource
// file per ratio:
//   render_pictures SVG_ROOT OUT_DIR window/name.svg...
// writes OUT_DIR/window/name@1x-0.png, -1.png... and @2x-0.png..., OUT_DIR/rendered@1x.qrc
// and OUT_DIR/rendered@2x.qrc, whose entries are ":/rendered/window/name@1x-0.png" and so
// on, and OUT_DIR/sizes.txt (":/rendered/sizes.txt", in the 1× file): "window/name width
// height" a line, the stored size of each picture.
// A program reads the pictures of one ratio only: kept apart, they are also apart in memory.
#include "kit/picture_bands.h"
#include "kit/pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes the picture's bands beside each other and lists them in `qrc`.
bool writeBands(const QImage& picture, const QDir& out, const QString& base, int ratio, QString& qrc)
{
    const QList<int> tops = kit::bandTops(picture.deviceIndependentSize().toSize(), ratio);
    for (int band = 0; band < tops.size(); ++band) {
        const int bottom = band + 1 < tops.size() ? tops[band + 1] : picture.height();
        const QString png = QStringLiteral("%1@%2x-%3.png").arg(base).arg(ratio).arg(band);
        if (!out.mkpath(QFileInfo(out.filePath(png)).path()) ||
            !write(out.filePath(png), kit::storedBand(picture, tops[band], bottom - tops[band])))
            return false;
        qrc += QStringLiteral("  <file alias=\"%1\">%2</file>\n").arg(png, out.filePath(png));
    }
    return true;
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
            const QImage image = kit::renderSvg(source.filePath(svg), ratio);
            if (image.isNull() || !writeBands(image, out, base, ratio, qrc)) {
                std::fprintf(stderr, "cannot render %s\n", qPrintable(svg));
                return 1;
            }
            if (ratio == 1)
                sizes += QStringLiteral("%1 %2 %3\n").arg(base).arg(image.width()).arg(image.height());
        }
        if (ratio == 1)
            qrc += QStringLiteral("  <file alias=\"sizes.txt\">%1</file>\n").arg(out.filePath("sizes.txt"));
        qrc += "</qresource></RCC>\n";
        if (!write(out.filePath(QStringLiteral("rendered@%1x.qrc").arg(ratio)), qrc.toUtf8()))
            return 1;
    }
    return write(out.filePath("sizes.txt"), sizes.toUtf8()) ? 0 : 1;
}
