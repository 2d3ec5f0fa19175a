#include "kit/pictures.h"

#include "kit/picture_bands.h"
#include "kit/resident_memory.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace kit {

namespace {
// A folder given by its path on the disk (the pictures beside a test file) is read from
// there; any other is compiled in.
QString basePath(const QString& window, const QString& component)
{
    if (QDir::isAbsolutePath(window))
        return window + u'/' + component;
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

QString bandPath(const QString& window, const QString& component, int ratio, int band)
{
    return QStringLiteral(":/rendered/%1/%2@%3x-%4.png").arg(window, component).arg(ratio).arg(band);
}

// A picture compiled in, decoded from where it lies in the program rather than from a copy.
QImage decodeCompiledIn(const QString& path)
{
    const QResource resource(path);
    const bool inPlace = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageReader reader;
    if (inPlace) {
        bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
        reader.setDevice(&buffer);
    } else {
        reader.setFileName(path);
    }
    QImage image = reader.read();
    if (inPlace)
        letGoOfReadPages(resource.data(), resource.size());
    return image;
}

// The stored sizes of the SVG pictures, listed when they were rendered at build time: the
// whole test's pictures are measured at start-up, and reading a list is much quicker than
// parsing the SVGs, and leaves the pictures themselves unread.
const QHash<QString, QSize>& renderedSizes()
{
    static const QHash<QString, QSize> sizes = [] {
        QHash<QString, QSize> all;
        const QResource list(QStringLiteral(":/rendered/sizes.txt"));
        if (!list.isValid())
            return all;
        for (const QByteArray& line : list.uncompressedData().split('\n'))
            if (const QList<QByteArray> f = line.split(' '); f.size() == 3)
                all.insert(QString::fromUtf8(f[0]), QSize(f[1].toInt(), f[2].toInt()));
        if (list.compressionAlgorithm() == QResource::NoCompression)
            letGoOfReadPages(list.data(), list.size());
        return all;
    }();
    return sizes;
}

// A rendering made at build time, decoded band by band into one picture by the picture
// threads; decode() is called once for every band, from any thread, picture() after all.
class Bands {
public:
    Bands(const QString& window, const QString& component, int ratio, QSize storedSize)
        : window_(window),
          component_(component),
          ratio_(ratio),
          tops_(bandTops(storedSize, ratio)),
          picture_(storedSize * ratio, QImage::Format_ARGB32_Premultiplied),
          rows_(picture_.bits()),  // taken once: bits() on several threads would race
          read_(tops_.size())
    {
    }

    int count() const { return int(tops_.size()); }

    void decode(int band)
    {
        const int top = tops_[band];
        const int bottom = band + 1 < count() ? tops_[band + 1] : picture_.height();
        QImage rows(rows_ + top * picture_.bytesPerLine(), picture_.width(), bottom - top, picture_.bytesPerLine(),
                    QImage::Format_ARGB32_Premultiplied);
        const QResource resource(bandPath(window_, component_, ratio_, band));
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
            failed_ = true;
        } else {
            read_[band] = {resource.data(), resource.size()};
            const QByteArray bytes =
                QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
            if (!decodeBand(bytes, rows))
                failed_ = true;
        }
        // Letting go of the pages read while another band is still being read would only make
        // that band read them again: the last band lets go for all.
        if (--left_ == 0)
            for (const auto& [data, size] : read_)
                if (data)
                    letGoOfReadPages(data, size);
    }

    // The picture; null when a band did not decode.
    QImage picture()
    {
        if (failed_) {
            qWarning("picture %s/%s@%dx does not decode from its bands", qPrintable(window_), qPrintable(component_),
                     ratio_);
            return {};
        }
        picture_.setDevicePixelRatio(ratio_);
        return std::move(picture_);
    }

private:
    const QString window_, component_;
    const int ratio_;
    const QList<int> tops_;
    QImage picture_;
    uchar* const rows_;
    std::vector<std::pair<const uchar*, qint64>> read_;  // each band's own slot
    std::atomic<int> left_{count()};
    std::atomic<bool> failed_{false};
};

QImage decode(const QString& window, const QString& component, qreal devicePixelRatio)
{
    const QString base = basePath(window, component);
    if (const QString raster = rasterPath(base); !raster.isEmpty())
        return decodeCompiledIn(raster);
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

// How a picture is made: parts the picture threads may run side by side, and then `picture`,
// which gives what they made once all have run.
struct Recipe {
    std::vector<std::function<void()>> parts;
    std::function<QImage()> picture;
};

// From the bands rendered at build time where there are some for this ratio (and no
// replacement picture); else in one part, from the replacement or the SVG.
Recipe recipe(const QString& window, const QString& component, qreal devicePixelRatio)
{
    const auto ratio = std::find(kRenderedRatios.begin(), kRenderedRatios.end(), devicePixelRatio);
    const QSize stored = renderedSizes().value(window + '/' + component);
    if (ratio != kRenderedRatios.end() && stored.isValid() && rasterPath(basePath(window, component)).isEmpty()) {
        auto bands = std::make_shared<Bands>(window, component, *ratio, stored);
        Recipe r;
        for (int i = 0; i < bands->count(); ++i)
            r.parts.push_back([bands, i] { bands->decode(i); });
        r.picture = [=] {
            QImage p = bands->picture();
            return p.isNull() ? load(window, component, devicePixelRatio) : p;
        };
        return r;
    }
    auto made = std::make_shared<QImage>();
    return {{[=] { *made = load(window, component, devicePixelRatio); }}, [made] { return std::move(*made); }};
}

// The cache's key; a ratio of 0 becomes the screen's.
QString key(const QString& window, const QString& component, qreal& devicePixelRatio)
{
    if (devicePixelRatio <= 0)
        devicePixelRatio = qApp ? qApp->devicePixelRatio() : 1.0;
    return QStringLiteral("%1/%2@%3").arg(window, component).arg(devicePixelRatio);
}

// Threads that make pictures, started with the cache: showing a panel starts no thread. They
// run as ordinary threads: run as batch work, on a busy machine they were woken and finished
// later, and the slowest click waited twice as long for its pictures.
class Makers {
public:
    // As many as the system gives, up to `count`.
    explicit Makers(int count)
    {
        try {
            for (int i = 0; i < count; ++i)
                threads_.emplace_back([this] { run(); });
        } catch (const std::system_error&) {
        }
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

    // Without a thread, the part is made when the picture is taken, on the thread that takes it.
    std::future<void> make(std::function<void()> make)
    {
        if (threads_.empty())
            return std::async(std::launch::deferred, std::move(make));
        std::packaged_task<void()> task(std::move(make));
        std::future<void> made = task.get_future();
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
        for (;;) {
            std::packaged_task<void()> task;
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
    std::deque<std::packaged_task<void()>> queue_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

// The one cache of pictures. Pixmaps must not outlive the application object: it empties
// with it. It keeps the pictures widgets hold (those of panels shown) and no others: one let go
// of is made again if it is shown again, from its stored bands in about a millisecond and
// mostly ahead of time, so that keeping a few let go of bought no time on the next question
// while it held the question screens' memory a tenth above the goal.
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

    QPixmap get(const QString& key, const std::function<Recipe()>& recipe)
    {
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            auto made = pending_.find(key);
            QImage image = made != pending_.end() ? made->second.take() : makeHere(recipe());
            if (made != pending_.end())
                pending_.erase(made);
            entries_.insert(key, QPixmap::fromImage(std::move(image)));
            letGoOfUnheld(key);
            it = entries_.find(key);  // letting go of others moves the entries around
        }
        return *it;
    }

    // Starts making a picture on the picture threads, unless it is made or being made.
    void prepare(const QString& key, const std::function<Recipe()>& recipe)
    {
        if (entries_.contains(key) || pending_.count(key))
            return;
        Recipe r = recipe();
        Making& making = pending_[key];
        for (std::function<void()>& part : r.parts)
            making.parts.push_back(makers_.make(std::move(part)));
        making.picture = std::move(r.picture);
    }

    // Lets go of the pictures no one holds; never of `keep`, the one just made for someone
    // about to hold it.
    void letGoOfUnheld(const QString& keep = {})
    {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it.key() != keep && it->isDetached() ? entries_.erase(it) : std::next(it);
    }

private:
    struct Making {
        std::vector<std::future<void>> parts;
        std::function<QImage()> picture;

        QImage take()
        {
            for (std::future<void>& part : parts)
                part.get();
            return picture();
        }
    };

    // A picture no one asked for ahead is made on the thread that asks, as soon as it asks.
    static QImage makeHere(Recipe r)
    {
        for (const std::function<void()>& part : r.parts)
            part();
        return r.picture();
    }
    QHash<QString, QPixmap> entries_;
    std::map<QString, Making> pending_;
    Makers makers_{kPictureThreads};
};
}  // namespace

// Through Qt's SVG image plugin, which is loaded only when a drawing is rendered here: on
// screens of the ratios rendered at build time the program never loads Qt's SVG code.
QImage renderSvg(const QString& file, qreal devicePixelRatio)
{
    QImageReader svg(file, "svg");
    const QSize size = svg.size();
    if (!size.isValid())
        return {};
    svg.setScaledSize(size * devicePixelRatio);
    QImage p = svg.read();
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
    if (const QSize size = renderedSizes().value(window + '/' + component); size.isValid())
        return size;
    return QImageReader(base + ".svg", "svg").size();
}

// Pictures never change while the program runs, so each is made once per pixel ratio and
// shared by every widget that shows it.
QPixmap loadPicture(const QString& window, const QString& component, qreal devicePixelRatio)
{
    const QString k = key(window, component, devicePixelRatio);
    return Cache::instance().get(k, [&] { return recipe(window, component, devicePixelRatio); });
}

void preparePicture(const QString& window, const QString& component, qreal devicePixelRatio)
{
    const QString k = key(window, component, devicePixelRatio);
    Cache::instance().prepare(k, [&] { return recipe(window, component, devicePixelRatio); });
}

void letGoOfPictures() { Cache::instance().letGoOfUnheld(); }

}  // namespace kit
