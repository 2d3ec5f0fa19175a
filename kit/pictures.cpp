#include "kit/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtDebug>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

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

QString renderedPath(const QString& window, const QString& component, int ratio)
{
    return QStringLiteral(":/rendered/%1/%2@%3x.png").arg(window, component).arg(ratio);
}

// The renderings are PNGs the build made: read as such, so that Qt does not load all its
// image-format plugins to find out what they are (loading libraries takes a lock of the
// whole process, which the sound library's loading holds at start-up).
void readAsPng(QImageReader& reader)
{
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

// The rendering made at build time for this ratio, if there is one.
QImage rendered(const QString& window, const QString& component, qreal devicePixelRatio)
{
    const auto ratio = std::find(kRenderedRatios.begin(), kRenderedRatios.end(), devicePixelRatio);
    if (ratio == kRenderedRatios.end())
        return {};
    QImageReader reader(renderedPath(window, component, *ratio));
    readAsPng(reader);
    QImage image = reader.read();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QImage decode(const QString& window, const QString& component, qreal devicePixelRatio)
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

// In the format a pixmap keeps, so that the thread that made it also converted it and the
// pixmap takes its pixels as they are.
QImage load(const QString& window, const QString& component, qreal devicePixelRatio)
{
    QImage image = decode(window, component, devicePixelRatio);
    if (image.hasAlphaChannel() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// The cache's key; a ratio of 0 becomes the screen's.
QString key(const QString& window, const QString& component, qreal& devicePixelRatio)
{
    if (devicePixelRatio <= 0)
        devicePixelRatio = qApp ? qApp->devicePixelRatio() : 1.0;
    return QStringLiteral("%1/%2@%3").arg(window, component).arg(devicePixelRatio);
}

// Threads that make pictures, started with the cache: showing a panel starts no thread, and
// as batch work a picture being made does not push aside the thread that handles the click
// when it wakes.
class Makers {
public:
    explicit Makers(int count)
    {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this] { run(); });
    }
    ~Makers()
    {
        {
            const std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }
    Makers(const Makers&) = delete;
    Makers& operator=(const Makers&) = delete;

    std::future<QImage> make(std::function<QImage()> make)
    {
        std::packaged_task<QImage()> task(std::move(make));
        std::future<QImage> made = task.get_future();
        {
            const std::lock_guard<std::mutex> lock(m_);
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
        return made;
    }

private:
    void run()
    {
#ifdef Q_OS_LINUX
        const sched_param normal{};
        sched_setscheduler(0, SCHED_BATCH, &normal);
#endif
        for (;;) {
            std::packaged_task<QImage()> task;
            {
                std::unique_lock<std::mutex> lock(m_);
                wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
                if (queue_.empty())
                    return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            task();
        }
    }

    std::mutex m_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<QImage()>> queue_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

// The one cache of pictures. Pixmaps must not outlive the application object: it empties
// with it. Past its budget it lets go of the pictures drawn least lately that no widget
// holds (those of screens left behind); they are made again if ever needed.
class Cache {
public:
    static Cache& instance()
    {
        static Cache cache;
        static const bool emptiedAtExit = [] {
            qAddPostRoutine([] {
                instance().pending_.clear();
                instance().entries_.clear();
            });
            return true;
        }();
        Q_UNUSED(emptiedAtExit);
        return cache;
    }

    QPixmap get(const QString& key, const std::function<QImage()>& make)
    {
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            auto made = pending_.find(key);
            QImage image = made != pending_.end() ? made->second.get() : make();
            if (made != pending_.end())
                pending_.erase(made);
            entries_.insert(key, {QPixmap::fromImage(std::move(image)), 0});
            keepToBudget(key);
            it = entries_.find(key);  // letting go of others moves the entries around
        }
        it->used = ++clock_;
        return it->pixmap;
    }

    // Starts making a picture on a thread of its own, unless it is made or being made.
    void prepare(const QString& key, std::function<QImage()> make)
    {
        if (!entries_.contains(key) && !pending_.count(key))
            pending_[key] = makers_.make(std::move(make));
    }

private:
    struct Entry {
        QPixmap pixmap;
        quint64 used;
    };
    static constexpr qint64 kBudgetBytes = 12 << 20;

    static qint64 bytes(const QPixmap& p) { return qint64(p.width()) * p.height() * p.depth() / 8; }

    void keepToBudget(const QString& keep)
    {
        qint64 total = 0;
        for (const Entry& e : std::as_const(entries_))
            total += bytes(e.pixmap);
        while (total > kBudgetBytes) {
            auto oldest = entries_.end();
            for (auto it = entries_.begin(); it != entries_.end(); ++it)
                if (it.key() != keep && it->pixmap.isDetached() && (oldest == entries_.end() || it->used < oldest->used))
                    oldest = it;
            if (oldest == entries_.end())
                return;
            total -= bytes(oldest->pixmap);
            entries_.erase(oldest);
        }
    }

    QHash<QString, Entry> entries_;
    std::map<QString, std::future<QImage>> pending_;
    quint64 clock_ = 0;
    Makers makers_{4};  // as many as the pictures of the fullest question panel
};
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

QSize storedPictureSize(const QString& window, const QString& component)
{
    const QString base = basePath(window, component);
    if (const QString raster = rasterPath(base); !raster.isEmpty())
        return QImageReader(raster).size();
    if (!QFile::exists(base + ".svg"))
        return {};
    // The 1× rendering made at build time has the SVG's own size; reading its header is much
    // quicker than parsing the SVG, and the whole test's pictures are measured at start-up.
    QImageReader rendering(renderedPath(window, component, 1));
    readAsPng(rendering);
    if (const QSize size = rendering.size(); size.isValid())
        return size;
    const QSvgRenderer svg(base + ".svg");
    return svg.isValid() ? svg.defaultSize() : QSize();
}

// Pictures never change while the program runs, so each is made once per pixel ratio and
// shared by every widget that shows it.
QPixmap loadPicture(const QString& window, const QString& component, qreal devicePixelRatio)
{
    const QString k = key(window, component, devicePixelRatio);
    return Cache::instance().get(k, [&] { return load(window, component, devicePixelRatio); });
}

void preparePicture(const QString& window, const QString& component, qreal devicePixelRatio)
{
    const QString k = key(window, component, devicePixelRatio);
    Cache::instance().prepare(k, [=] { return load(window, component, devicePixelRatio); });
}

}  // namespace kit
