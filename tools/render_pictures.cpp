// Renders every SVG picture at 1× and 2× with the program's own renderer, at build time,
// and lists the PNGs in a resource file:
//   render_pictures SVG_ROOT OUT_DIR window/name.svg...
// writes OUT_DIR/window/name@1x.png and @2x.png and OUT_DIR/rendered.qrc, whose entries
// are ":/rendered/window/name@1x.png" and so on.
#include "kit/pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: render_pictures SVG_ROOT OUT_DIR window/name.svg...\n");
        return 2;
    }
    const QDir source(args[1]), out(args[2]);
    QString qrc = "<RCC><qresource prefix=\"/rendered\">\n";
    for (const QString& svg : args.mid(3)) {
        const QString base = svg.chopped(4);  // without ".svg"
        for (int ratio : kit::kRenderedRatios) {
            const QString png = QStringLiteral("%1@%2x.png").arg(base).arg(ratio);
            const QImage image = kit::renderSvg(source.filePath(svg), ratio);
            if (image.isNull() || !out.mkpath(QFileInfo(out.filePath(png)).path()) || !image.save(out.filePath(png))) {
                std::fprintf(stderr, "cannot render %s\n", qPrintable(svg));
                return 1;
            }
            qrc += QStringLiteral("  <file alias=\"%1\">%2</file>\n").arg(png, out.filePath(png));
        }
    }
    qrc += "</qresource></RCC>\n";
    QFile file(out.filePath("rendered.qrc"));
    if (!file.open(QIODevice::WriteOnly) || file.write(qrc.toUtf8()) < 0)
        return 1;
    return 0;
}
