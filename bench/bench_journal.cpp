// The journal's cost as it grows: for 1 000, 10 000 and 250 000 rows, how long making the
// page takes and the peak memory of a process that does it, against a process that merely
// reads the same file; and, for a whole test taken with that journal in the folder, how long
// the click on "Результат" holds the window, how long after it the line and the page are
// kept (off the window's thread), and the peak memory of it all. Each measurement runs in a
// child process of its own, so that each peak is its own (the children start as copies of
// this process, so the memory figures include its own: compare them with the reading's).
//
//   bench_journal [rows...]      (1000 10000 250000 if none)

#include "quiz/bank.h"
#include "quiz/journal.h"
#include "quiz/journal_page.h"
#include "testing/rig.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using testing_rig::Rig;

namespace {

// A journal of `rows` tests by pupils of several classes, each with ten answers.
void writeJournal(const QString& path, int rows)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(quiz::journalLead({}));
    const QStringList names{"Маша", "Иван", "Оля", "Пётр", "Алёна", "Тимур", "Саша"};
    const QStringList surnames{"Иванова", "Петров", "Ким", "Смирнов", "Кузнецова", "Попов"};
    const QDateTime first(QDate(2026, 9, 1), QTime(8, 30));
    for (int i = 0; i < rows; ++i) {
        quiz::State s;
        s.pupil_name = names[i % names.size()];
        s.pupil_surname = surnames[(i / 7) % surnames.size()];
        s.class_no = QString::number(1 + i % 4);
        s.class_letter = QString(QChar(u'А' + i % 3));
        for (int n = 0; n < 10; ++n) {
            const int id = 1 + (i + 3 * n) % 20;
            const bool right = (i * 7 + n * 3) % 10 < 6;
            s.answered.push_back({id, right ? quiz::entry(id).right : 1 + quiz::entry(id).right % 4, right});
            s.right_count += right ? 1 : 0;
        }
        f.write(quiz::journalLine(s, first.addSecs(qint64(i) * 97)));
    }
}

// The journal's page made from the journals in the current folder, as a test's end makes it.
void makePage()
{
    quiz::JournalPage page;
    quiz::forEachJournalRow(".", [&](const quiz::JournalRow& r) { page.add(r); });
    if (page.bytes().isEmpty())
        std::abort();
}

// The reference: the same file read through once, in blocks.
void merelyRead(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    char block[64 * 1024];
    qint64 total = 0;
    for (qint64 n; (n = f.read(block, sizeof block)) > 0;)
        total += n;
    if (total != f.size())
        std::abort();
}

struct Measured {
    double ms = -1;
    double thenMs = -1;  // what follows it, where there is something
    double peakMiB = -1;
};

// A whole test in the current folder: the milliseconds the click on "Результат" holds the
// window, and those until the line and the page are kept after it.
Measured clickOnResult()
{
    Rig rig;
    auto& w = rig.main();
    rig.startTest();
    for (int n = 0; n < 10; ++n) {
        rig.answer(n % 2 == 0);
        rig.audio.finish("next.wav");
        if (n < 9)
            rig.click("btn1");
    }
    QElapsedTimer t;
    t.start();
    rig.click("btn1");
    w.repaint();
    Measured m;
    m.ms = double(t.nsecsElapsed()) / 1e6;
    w.quiz.results.waitUntilKept();
    m.thenMs = double(t.nsecsElapsed()) / 1e6 - m.ms;
    if (!rig.dialogs.shown.empty())
        std::fprintf(stderr, "told: %s\n", qPrintable(rig.dialogs.shown[0].text));
    return m;
}

// Runs `work` in a child process: the milliseconds it reported and the child's peak RSS.
Measured inChild(const std::function<Measured()>& work)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        std::abort();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const Measured m = work();
        if (::write(pipeEnds[1], &m, sizeof m) != sizeof m)
            ::_exit(1);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    Measured m;
    if (::read(pipeEnds[0], &m, sizeof m) != sizeof m)
        std::fprintf(stderr, "a measurement failed\n");
    ::close(pipeEnds[0]);
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    m.peakMiB = double(usage.ru_maxrss) / 1024.0;
    return m;
}

Measured timed(const std::function<void()>& step)
{
    QElapsedTimer t;
    t.start();
    step();
    Measured m;
    m.ms = double(t.nsecsElapsed()) / 1e6;
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    app::prepareApplication();
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {1000, 10000, 250000};

    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    qputenv("XDG_DATA_HOME", folder.filePath("home").toUtf8());  // where a line would wait
    (void)quiz::bank();  // the test file is loaded before the children are made
    std::printf("%8s %6s | %17s | %17s | %36s\n", "rows", "MB", "reading: ms  MiB", "the page: ms  MiB",
                "a test: click ms, kept after ms, MiB");
    for (int rows : sizes) {
        writeJournal(quiz::kJournalFileName, rows);
        const double mb = double(QFileInfo(quiz::kJournalFileName).size()) / 1e6;
        const Measured reading = inChild([] { return timed([] { merelyRead(quiz::kJournalFileName); }); });
        const Measured page = inChild([] { return timed(makePage); });
        const Measured test = inChild(clickOnResult);
        std::printf("%8d %6.1f | %8.1f %8.1f | %8.1f %8.1f | %10.1f %14.1f %10.1f   (the page: x%.0f the reading's "
                    "time, %+.1f MiB; the test %+.1f MiB)\n",
                    rows, mb, reading.ms, reading.peakMiB, page.ms, page.peakMiB, test.ms, test.thenMs, test.peakMiB,
                    page.ms / reading.ms, page.peakMiB - reading.peakMiB, test.peakMiB - reading.peakMiB);
        QFile(quiz::kJournalPageName).remove();
    }
    return 0;
}
