#include "kit/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtDebug>

namespace kit {

namespace {
QString basePath(const QString& window, const QString& component)
{
    return QStringLiteral(":/pictures/%1/%2").arg(window, component);
}

QString rasterPath(const QString& base)
{
    for (const char* ext : {".png", ".jpg", ".gif"})
        if (QFile::exists(base + ext))
            return base + ext;
    return {};
}

QImage standIn(const QString& name)
{
    QImage p(48, 48, QImage::Format_ARGB32_Premultiplied);
    p.fill(Qt::magenta);
    QPainter painter(&p);
    painter.drawLine(0, 0, 47, 47);
    painter.drawLine(47, 0, 0, 47);
    qWarning("picture %s is missing", qPrintable(name));
    return p;
}

QImage render(const QString& window, const QString& component, qreal devicePixelRatio)
{
    const QString base = basePath(window, component);
    if (const QString raster = rasterPath(base); !raster.isEmpty())
        return QImage(raster);
    QSvgRenderer svg(base + ".svg");
    if (!svg.isValid())
        return standIn(base);
    QImage p(svg.defaultSize() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    svg.render(&painter);
    painter.end();
    p.setDevicePixelRatio(devicePixelRatio);
    return p;
}
}  // namespace

QSize storedPictureSize(const QString& window, const QString& component)
{
    const QString base = basePath(window, component);
    if (const QString raster = rasterPath(base); !raster.isEmpty())
        return QImageReader(raster).size();
    if (!QFile::exists(base + ".svg"))
        return {};
    const QSvgRenderer svg(base + ".svg");
    return svg.isValid() ? svg.defaultSize() : QSize();
}

// Pictures never change while the program runs, so each is rendered once per pixel ratio
// (kept as images, which outlive the application object safely).
QPixmap loadPicture(const QString& window, const QString& component, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 0)
        devicePixelRatio = qApp ? qApp->devicePixelRatio() : 1.0;
    static QHash<QString, QImage> rendered;
    const QString key = QStringLiteral("%1/%2@%3").arg(window, component).arg(devicePixelRatio);
    auto it = rendered.find(key);
    if (it == rendered.end())
        it = rendered.insert(key, render(window, component, devicePixelRatio));
    return QPixmap::fromImage(*it);
}

}  // namespace kit
