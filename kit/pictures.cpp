#include "kit/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QtDebug>

#include <algorithm>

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

// The rendering made at build time for this ratio, if there is one.
QImage rendered(const QString& window, const QString& component, qreal devicePixelRatio)
{
    const auto ratio = std::find(kRenderedRatios.begin(), kRenderedRatios.end(), devicePixelRatio);
    if (ratio == kRenderedRatios.end())
        return {};
    QImage image(QStringLiteral(":/rendered/%1/%2@%3x.png").arg(window, component).arg(*ratio));
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QImage load(const QString& window, const QString& component, qreal devicePixelRatio)
{
    const QString base = basePath(window, component);
    if (const QString raster = rasterPath(base); !raster.isEmpty())
        return QImage(raster);
    if (QImage image = rendered(window, component, devicePixelRatio); !image.isNull())
        return image;
    if (QImage image = renderSvg(base + ".svg", devicePixelRatio); !image.isNull())
        return image;
    return standIn(base);
}

// Pixmaps must not outlive the application object: the cache empties with it.
QHash<QString, QPixmap>& cache()
{
    static QHash<QString, QPixmap> pictures;
    static const bool emptiedAtExit = [] {
        qAddPostRoutine([] { cache().clear(); });
        return true;
    }();
    Q_UNUSED(emptiedAtExit);
    return pictures;
}
}  // namespace

QImage renderSvg(const QString& file, qreal devicePixelRatio)
{
    QSvgRenderer svg(file);
    if (!svg.isValid())
        return {};
    QImage p(svg.defaultSize() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    svg.render(&painter);
    painter.end();
    p.setDevicePixelRatio(devicePixelRatio);
    return p;
}

// Pictures never change while the program runs, so each is made once per pixel ratio and
// shared by every widget that shows it.
QPixmap loadPicture(const QString& window, const QString& component, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 0)
        devicePixelRatio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QString key = QStringLiteral("%1/%2@%3").arg(window, component).arg(devicePixelRatio);
    auto it = cache().find(key);
    if (it == cache().end())
        it = cache().insert(key, QPixmap::fromImage(load(window, component, devicePixelRatio)));
    return *it;
}

}  // namespace kit
