/*
 * Backs the tests with typed input, cue playback, temporary folders and two measurements, of drawn
 * pixels and of paint events. The working folder, the quiz's current test and the application's
 * event filters are process-wide, so fixtures and folders must be in place before the code that
 * uses them runs. The folder and filter helpers undo their change in their destructors.
 */
#include "testing/helpers.h"

#include "kit/sound.h"
#include "quiz/bank.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <algorithm>
#include <sys/stat.h>

namespace testing_rig {

void useFixture(const QString& name)
{
    quiz::useTest(quiz::loadTest(QStringLiteral(FIXTURES_DIR "/") + name + QStringLiteral(".json")));
}

void type(QWidget* w, const QString& text)
{
    // The character travels as the event's text; the key code stays unknown, so handlers that look
    // at key codes see no particular key.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void type(QWindow* w, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void startPlaying(kit::SoundCue& cue, const QString& file)
{
    cue.setFileName(file);
    cue.open();
    cue.play();
}

InTemporaryFolder::InTemporaryFolder() : previous_(QDir::currentPath())
{
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
        qFatal("cannot work in a temporary folder");
}

// The body runs before dir_ is destroyed, so the process has left the folder by the time it is
// removed.
InTemporaryFolder::~InTemporaryFolder() { QDir::setCurrent(previous_); }

namespace {

QString reachableByAll()
{
    // Entering a folder needs the execute bit for others on each ancestor too: with /home/u at
    // 0700, a temporary path of /home/u/tmp yields "/tmp".
    for (QDir d(QDir::tempPath());; d.cdUp()) {
        struct stat st {};
        if (::stat(QFile::encodeName(d.absolutePath()), &st) != 0 || !(st.st_mode & S_IXOTH))
            return "/tmp";
        if (d.isRoot())
            return QDir::tempPath();
    }
}

}  // namespace

FolderForAll::FolderForAll() : QTemporaryDir(reachableByAll() + "/" + QCoreApplication::applicationName() + "-XXXXXX")
{
    // QTemporaryDir creates its folder for the owner alone, hence the wider mode.
    if (!isValid() || ::chmod(QFile::encodeName(path()), 0755) != 0)
        qFatal("cannot make a temporary folder that anyone may enter");
}

std::pair<int, int> inkExtent(const QImage& img, int y0, int y1, int threshold)
{
    int left = img.width(), right = -1;
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

PaintCounter::PaintCounter() { qApp->installEventFilter(this); }

PaintCounter::~PaintCounter() { qApp->removeEventFilter(this); }

int PaintCounter::count(const QObject* o) const
{
    const auto it = counts_.find(o);
    return it == counts_.end() ? 0 : it->second;
}

int PaintCounter::total() const
{
    int n = 0;
    for (const auto& [o, c] : counts_)
        n += c;
    return n;
}

bool PaintCounter::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Paint)
        ++counts_[o];
    // False lets the paint event go on to its widget.
    return false;
}

}  // namespace testing_rig
