#include "kit/pictures.h"

#include <QFile>
#include <QGuiApplication>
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

QPixmap standIn(const QString& name)
{
    QPixmap p(48, 48);
    p.fill(Qt::magenta);
    QPainter painter(&p);
    painter.drawLine(0, 0, 47, 47);
    painter.drawLine(47, 0, 0, 47);
    qWarning("picture %s is missing", qPrintable(name));
    return p;
}
}  // namespace

bool pictureExists(const QString& window, const QString& component)
{
    const QString base = basePath(window, component);
    return QFile::exists(base + ".svg") || !rasterPath(base).isEmpty();
}

QPixmap loadPicture(const QString& window, const QString& component, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 0)
        devicePixelRatio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QString base = basePath(window, component);
    if (const QString raster = rasterPath(base); !raster.isEmpty())
        return QPixmap(raster);
    QSvgRenderer svg(base + ".svg");
    if (!svg.isValid())
        return standIn(base);
    QPixmap p(svg.defaultSize() * devicePixelRatio);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    svg.render(&painter);
    painter.end();
    p.setDevicePixelRatio(devicePixelRatio);
    return p;
}

}  // namespace kit
