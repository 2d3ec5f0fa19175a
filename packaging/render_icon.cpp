// Renders the program's SVG icon as square PNGs for the icon theme's fixed sizes.
//   render_icon ICON.svg OUTDIR SIZE...   writes OUTDIR/SIZExSIZE.png for each size
// A size with a drawing of its own beside the icon (ICON16.svg for 16 px) is rendered from
// that drawing; the others from ICON.svg.
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icon ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    const QString icon = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString own = QString(icon).replace(QStringLiteral(".svg"), QStringLiteral("%1.svg").arg(size));
        const QString file = QFile::exists(own) ? own : icon;
        QSvgRenderer svg(file);
        if (!svg.isValid()) {
            std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(file));
            return 1;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        const QString png = out.filePath(QStringLiteral("%1x%1.png").arg(size));
        if (!image.save(png)) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}
