// Without threads: where the system gives no thread, the work meant for a helper thread is
// left or done on the thread that asked, and the pictures are made where they are wanted.
#include "kit/pictures.h"
#include "kit/warm_up.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <sys/resource.h>

#include <thread>

namespace {

// The process's address space now, in bytes, as the limit counts it.
rlim_t addressSpace()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return rlim_t(line.mid(7).trimmed().split(' ').front().toULongLong()) * 1024;
    return 0;
}

// While it lives, the process may map no more than a quarter of a thread's stack more: no
// thread can start, as under a tight `ulimit -v`.
class NoRoomForThreads {
public:
    NoRoomForThreads()
    {
        getrlimit(RLIMIT_AS, &saved_);
        const rlimit tight{addressSpace() + (256 << 10), saved_.rlim_max};
        setrlimit(RLIMIT_AS, &tight);
    }
    ~NoRoomForThreads() { setrlimit(RLIMIT_AS, &saved_); }
    NoRoomForThreads(const NoRoomForThreads&) = delete;
    NoRoomForThreads& operator=(const NoRoomForThreads&) = delete;

private:
    rlimit saved_{};
};

}  // namespace

class TestThreads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutAThread_data();
    void withoutAThread();
    void picturesWithoutThreads();
    void withRoomTheWorkHasAThread();
};

void TestThreads::initTestCase()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer maps its own memory as it goes, which the limit would refuse");
#endif
    kit::limitThreadStacks();
}

void TestThreads::withoutAThread_data()
{
    QTest::addColumn<kit::HelperThread::WithoutThread>("without");
    QTest::addColumn<bool>("done");
    QTest::newRow("work ahead of time is left") << kit::HelperThread::WithoutThread::Skip << false;
    QTest::newRow("needed work is done here") << kit::HelperThread::WithoutThread::DoHere << true;
}

void TestThreads::withoutAThread()
{
    QFETCH(kit::HelperThread::WithoutThread, without);
    QFETCH(bool, done);
    std::thread::id ranOn;
    {
        const NoRoomForThreads tight;
        kit::HelperThread helper([&ranOn] { ranOn = std::this_thread::get_id(); }, without);
        helper.wait();
    }
    QCOMPARE(ranOn == std::this_thread::get_id(), done);
    QCOMPARE(ranOn == std::thread::id(), !done);
}

// The picture threads start with the cache: where none could, a picture asked for ahead is
// made when it is wanted, whole.
void TestThreads::picturesWithoutThreads()
{
    {
        const NoRoomForThreads tight;
        kit::preparePicture("form1", "img37", 1);
    }
    const QPixmap picture = kit::loadPicture("form1", "img37", 1);
    QCOMPARE(picture.size(), kit::storedPictureSize("form1", "img37"));
    QCOMPARE(picture.toImage(), kit::renderSvg(":/pictures/form1/img37.svg", 1).convertToFormat(picture.toImage().format()));
}

// The same helper, given room, works on a thread of its own: the limit made the difference.
void TestThreads::withRoomTheWorkHasAThread()
{
    std::thread::id ranOn;
    kit::HelperThread([&ranOn] { ranOn = std::this_thread::get_id(); }, kit::HelperThread::WithoutThread::DoHere).wait();
    QVERIFY(ranOn != std::thread::id());
    QVERIFY(ranOn != std::this_thread::get_id());
}

QTEST_MAIN(TestThreads)
#include "test_threads.moc"
