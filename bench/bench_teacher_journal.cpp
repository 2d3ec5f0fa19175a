// How long the teacher's journal takes for a school year of records: 10 000 record files
// (several classes, repeat attempts) in one folder, read and made into the page and the
// spreadsheet, against merely reading the same files' bytes, in one run. Prints the median
// of five runs of each, per 1000 records, and the ratio.
// usage: bench_teacher_journal [RECORDS]
#include "quiz/bank.h"
#include "quiz/class_record.h"
#include "quiz/teacher_journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The number alone fixes the whole test, so every run gets the same data. Identity depends on n %
// 300, and 300 is a multiple of 3, so n and n + 300 give the same pupil in the same class: a
// repeat attempt. For n = 334 that is pupil 34, class 1 + 34 / 30 = 2, letter "Б".
quiz::State pupil(int n)
{
    quiz::State s;
    s.pupil_name = QStringLiteral("Ученик%1").arg(n % 300);
    s.pupil_surname = QStringLiteral("Фамилия%1").arg(n % 300);
    s.class_no = QString::number(1 + n % 300 / 30);
    s.class_letter = QStringList{"А", "Б", "В"}.at(n % 3);
    for (int q = 0; q < quiz::test().questionsPerTest; ++q) {
        // Question numbers and answers both count from 1, hence the + 1 after each remainder; for
        // n = 5, q = 2 the chosen answer is 7 % 4 + 1 = 4.
        const int k = (n * 7 + q * 3) % int(quiz::bank().size()) + 1;
        const int chosen = (n + q) % 4 + 1;
        const bool right = chosen == quiz::entry(k).right;
        s.answered.push_back({k, chosen, right});
        s.right_count += right ? 1 : 0;
    }
    return s;
}

// Sorts the times and takes the middle one, so a single slow run does not shift the figure: of
// five, the third. `runs` must be at least 1, and `work` must bear being repeated.
double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Text that is not a number reads as 0 and becomes 1, which also keeps the division by `count`
    // below valid.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    const QDateTime first(QDate(2026, 9, 1), QTime(9, 0));
    for (int n = 0; n < count; ++n) {
        // One sitting starts every half hour and lasts five minutes, so no two share a start. The
        // qint64 keeps the product from overflowing int beyond about 1.19 million records.
        const QDateTime start = first.addSecs(qint64(n) * 1800);
        const quiz::Sitting sitting{start, start.addSecs(300), QStringLiteral("pc-%1").arg(n % 15),
                                    QStringLiteral("pupil"), quint32(n)};
        QFile f(QDir(dir.path()).filePath(quiz::classRecordName(sitting)));
        if (!f.open(QIODevice::WriteOnly) || f.write(quiz::classRecord(pupil(n), sitting)) < 0)
            return 1;
    }

    qint64 bytes = 0;
    const double reading = medianMs(5, [&] {
        // Reset in each run, so that the total is that of one pass and not of five.
        bytes = 0;
        const QDir d(dir.path());
        for (const QString& name : d.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile f(d.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                bytes += f.readAll().size();
        }
    });
    qint64 pageBytes = 0;
    const double journal = medianMs(5, [&] {
        const std::vector<quiz::ClassRecord> records = quiz::readClassFolder(dir.path());
        pageBytes = quiz::teacherPage(records, QDateTime::currentDateTime()).size() +
                    quiz::teacherSpreadsheet(records).size();
    });
    // Filled here because the page and the spreadsheet are timed without the reading. Each part
    // has its own median, so the three need not add up to the whole.
    std::vector<quiz::ClassRecord> records = quiz::readClassFolder(dir.path());
    const double parsing = medianMs(5, [&] { records = quiz::readClassFolder(dir.path()); });
    const double page = medianMs(5, [&] { (void)quiz::teacherPage(records, QDateTime::currentDateTime()); });
    const double sheet = medianMs(5, [&] { (void)quiz::teacherSpreadsheet(records); });

    // Scales a whole run to 1000 records: with 10 000 the factor is 0.1, and 2500 ms prints as
    // 250.
    const double per = 1000.0 / count;
    std::printf("%d records, %.1f MB of files; page and spreadsheet %.1f MB\n", count, double(bytes) / 1e6,
                double(pageBytes) / 1e6);
    std::printf("%-34s %9.1f ms per 1000 records\n", "reading the files' bytes", reading * per);
    std::printf("%-34s %9.1f ms per 1000 records  (%.1f× reading)\n", "the whole journal", journal * per,
                journal / reading);
    std::printf("%-34s %9.1f ms per 1000 records\n", "  of it: reading and parsing", parsing * per);
    std::printf("%-34s %9.1f ms per 1000 records\n", "  of it: the page", page * per);
    std::printf("%-34s %9.1f ms per 1000 records\n", "  of it: the spreadsheet", sheet * per);
    return 0;
}
