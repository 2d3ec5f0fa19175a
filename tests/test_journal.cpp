// The journal file: its line for one test, quoting that keeps every row a row, a torn last
// line mended, and appends that stay whole when two copies write at once or one is killed.
#include "app/messages.h"
#include "quiz/bank.h"
#include "kit/windows1251.h"
#include "quiz/journal.h"
#include "quiz/result_file.h"
#include "testing/helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstring>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDateTime kFinished(QDate(2026, 3, 2), QTime(9, 5, 7));

quiz::State pupil(const QString& name, const QString& surname, int seed = 0)
{
    quiz::State s;
    s.pupil_name = name;
    s.pupil_surname = surname;
    s.class_no = "3";
    s.class_letter = "А";
    for (int n = 0; n < quiz::test().questionsPerTest; ++n) {
        const int k = (seed + 7 * n) % int(quiz::bank().size()) + 1;
        const int j = (seed + n) % 4 + 1;
        s.answered.push_back({k, j, j == 2});
        s.right_count += j == 2 ? 1 : 0;
    }
    return s;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The line a test by this pupil adds, as fields read back.
QStringList fieldsOf(const quiz::State& s)
{
    return quiz::csvRecords(quiz::journalLine(s, kFinished)).at(0);
}

// A second copy of this program appending `count` tests to the journal in `folder`; the
// surname of every odd test is `longSurname` letters long, so that its write takes a while.
// Between two tests it pauses `pauseMs`, as a pupil's program does for many minutes: a copy
// that took the journal's lock again at once would leave another copy, which tries the lock
// every 20 ms, no moment to find it free, and on a busy machine that copy would give up.
QStringList childArguments(const QString& folder, const QString& tag, int count, int longSurname, int pauseMs = 0)
{
    return {"--append", folder, tag, QString::number(count), QString::number(longSurname), QString::number(pauseMs)};
}

QString surnameFor(int i, int longSurname)
{
    return QString::number(i) + (i % 2 ? QString(longSurname, u'ж') : QString());
}

bool letChildrenGo(const QString& folder)
{
    QFile go(folder + "/go");
    return go.open(QIODevice::WriteOnly);
}

// Copies started together begin at once: each waits until the folder holds the file "go".
int appendAsChild(char** argv)
{
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    for (int waited = 0; !QFile::exists("go") && waited < 20000; ++waited)
        QThread::msleep(1);
    const QString tag = QString::fromLocal8Bit(argv[3]);
    const int count = std::atoi(argv[4]);
    const int longSurname = std::atoi(argv[5]);
    const int pauseMs = std::atoi(argv[6]);
    for (int i = 0; i < count; ++i) {
        if (!quiz::keepInJournal(pupil(tag, surnameFor(i, longSurname), i), kFinished).empty())
            return 1;
        QThread::msleep(pauseMs);
    }
    return 0;
}

// A second copy that records one test in `folder` and prints what the teacher would be told;
// optionally without root's rights, so that permissions hold, and with a limit on how large
// a file it may write, which makes the disk full for it.
QStringList keepArguments(const QString& folder, bool unprivileged, qint64 fileSizeLimit)
{
    return {"--keep", folder, unprivileged ? "1" : "0", QString::number(fileSizeLimit)};
}

int keepAsChild(char** argv)
{
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    // The line waits on this computer in a folder the child may write to, whoever it is.
    if (!QDir().mkpath("home") || ::chmod("home", 0777) != 0)
        return 1;
    qputenv("XDG_DATA_HOME", QDir("home").absolutePath().toUtf8());
    if (std::strcmp(argv[3], "1") == 0 && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        return 3;
    if (const rlim_t limit = rlim_t(std::atoll(argv[4])); limit > 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    const QByteArray told = app::toldText(quiz::keepInJournal(pupil("Маша", "Иванова"), kFinished)).toUtf8();
    return std::fwrite(told.constData(), 1, size_t(told.size()), stdout) == size_t(told.size()) ? 0 : 1;
}

}  // namespace

class TestJournal : public QObject {
    Q_OBJECT
private slots:
    // Whatever was pasted as a name stays in its own field of its own row: a field with ";",
    // a double quote or a line break is quoted, its quotes doubled; the rest is left bare.
    void quoting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << "Иван" << QByteArray("Иван");
        QTest::newRow("semicolon") << "Ан;на" << QByteArray("\"Ан;на\"");
        QTest::newRow("quotes") << "Иван \"Ваня\"" << QByteArray("\"Иван \"\"Ваня\"\"\"");
        QTest::newRow("only a quote") << "\"" << QByteArray("\"\"\"\"");
        QTest::newRow("CR LF") << "Ан\r\nна" << QByteArray("\"Ан\r\nна\"");
        QTest::newRow("LF") << "Ан\nна" << QByteArray("\"Ан\nна\"");
        QTest::newRow("CR") << "Ан\rна" << QByteArray("\"Ан\rна\"");
        QTest::newRow("emoji") << QString::fromUtf8("Kate 😀") << QByteArray("Kate \xF0\x9F\x98\x80");
        QTest::newRow("all at once") << "a;\"b\"\r\n" << QByteArray("\"a;\"\"b\"\"\r\n\"");
        QTest::newRow("empty") << "" << QByteArray("");
        QTest::newRow("a megabyte") << QString(1 << 20, u'ы') << QString(1 << 20, u'ы').toUtf8();
    }
    void quoting()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        const quiz::State s = pupil(name, "Петров");
        const QByteArray line = quiz::journalLine(s, kFinished);
        QVERIFY(line.startsWith("2026-03-02T09:05:07;" + field + ";Петров;3;А;"));
        QVERIFY(line.endsWith("\r\n"));
        const QByteArray journal = quiz::journalLead({}) + line + line;
        const auto records = quiz::csvRecords(journal);
        QCOMPARE(records.size(), size_t(3));
        QCOMPARE(records[1].size(), 36);
        QCOMPARE(records[1][1], name);
        QCOMPARE(records[2], records[1]);
        const auto rows = quiz::journalRows(journal);
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].name, name);
        QCOMPARE(rows[0].answers.size(), size_t(10));
        QCOMPARE(rows[0].answers[3].question_id, s.answered[3].question_id);
        QCOMPARE(rows[0].answers[3].chosen, s.answered[3].chosen);
        QCOMPARE(rows[0].finished, kFinished);
    }

    // What the pupil typed never runs as a spreadsheet formula: a field that starts as one
    // would is stored as text behind an apostrophe, and the page reads it back as typed.
    void formulaKeptAsText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("equals") << "=HYPERLINK(\"http://x\")" << QByteArray("\"'=HYPERLINK(\"\"http://x\"\")\"");
        QTest::newRow("plus") << "+1" << QByteArray("'+1");
        QTest::newRow("minus") << "-Маша" << QByteArray("'-Маша");
        QTest::newRow("at") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
        QTest::newRow("tab") << "\t=1" << QByteArray("'\t=1");
        QTest::newRow("CR") << "\r=1" << QByteArray("\"'\r=1\"");
        QTest::newRow("inside is no formula") << "Маша=1" << QByteArray("Маша=1");
        QTest::newRow("typed apostrophe") << "'Маша" << QByteArray("'Маша");
        QTest::newRow("typed apostrophe and equals") << "'=1" << QByteArray("''=1");
        QTest::newRow("two typed apostrophes") << "''Маша" << QByteArray("'''Маша");
    }
    void formulaKeptAsText()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, field);
        quiz::State s = pupil(typed, typed);
        s.class_no = typed;
        s.class_letter = typed;
        const QByteArray line = quiz::journalLine(s, kFinished);
        QVERIFY2(line.startsWith("2026-03-02T09:05:07;" + field + ";" + field + ";" + field + ";" + field + ";"),
                 line.left(120).constData());
        const auto rows = quiz::journalRows(quiz::journalLead({}) + line);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].name, typed);
        QCOMPARE(rows[0].surname, typed);
        QCOMPARE(rows[0].classNo, typed);
        QCOMPARE(rows[0].classLetter, typed);
    }

    // The date and time as a spreadsheet writes them back are read as the moment they name;
    // what is no moment leaves its row unread.
    void datesAsSpreadsheetsWrite_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QDateTime>("read");  // invalid: the row is not read
        const QDateTime noSeconds(QDate(2026, 3, 2), QTime(9, 5));
        const QDateTime midnight(QDate(2026, 3, 2), QTime(0, 0));
        QTest::newRow("ISO 8601") << "2026-03-02T09:05:07" << kFinished;
        QTest::newRow("ISO with a blank") << "2026-03-02 09:05:07" << kFinished;
        QTest::newRow("ISO date alone") << "2026-03-02" << midnight;
        QTest::newRow("day first, seconds") << "02.03.2026 09:05:07" << kFinished;
        QTest::newRow("day first, minutes") << "02.03.2026 09:05" << noSeconds;
        QTest::newRow("no leading zeros") << "2.3.2026 9:05" << noSeconds;
        QTest::newRow("two-digit year") << "02.03.26 09:05" << noSeconds;
        QTest::newRow("date alone") << "02.03.2026" << midnight;
        QTest::newRow("blanks around") << " 02.03.2026 09:05:07 " << kFinished;
        QTest::newRow("no such day") << "31.02.2026 09:05" << QDateTime();
        QTest::newRow("an hour without minutes") << "02.03.2026 09" << QDateTime();
        QTest::newRow("words") << "вчера" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void datesAsSpreadsheetsWrite()
    {
        QFETCH(QString, written);
        QFETCH(QDateTime, read);
        QByteArray line = quiz::journalLine(pupil("Оля", "Ким"), kFinished);
        line.replace("2026-03-02T09:05:07", written.toUtf8());
        const auto rows = quiz::journalRows(quiz::journalLead({}) + line);
        QCOMPARE(rows.size(), size_t(read.isValid() ? 1 : 0));
        if (read.isValid())
            QCOMPARE(rows[0].finished, read);
    }

    // Every byte of Windows-1251 but the one that stands for nothing reads as the character
    // the writer of the result file writes it for.
    void windows1251ReadBack()
    {
        QByteArray all;
        for (int b = 1; b < 256; ++b)
            if (b != 0x98)
                all += char(b);
        const std::u16string text = kit::fromWindows1251({all.constData(), size_t(all.size())});
        QCOMPARE(quiz::toWindows1251(QString::fromStdU16String(text)), all);
        QCOMPARE(QString::fromStdU16String(kit::fromWindows1251("\xc6\xf3\xf0\xed\xe0\xeb")), QString("Журнал"));
    }

    // A journal whose last line was torn off mid-write (no final line end) gets what closes
    // it before the next line, wherever the tear fell; the next line is then a row of its
    // own and every earlier row is as it was.
    void tornLastLineMended_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QByteArray>("lead");
        const QByteArray line = quiz::journalLine(pupil("Ан;на", "Пет\r\nров"), kFinished);
        const auto at = [&](const char* piece) { return line.left(line.indexOf(piece) + qsizetype(std::strlen(piece))); };
        QTest::newRow("whole") << line << QByteArray();
        QTest::newRow("in a bare field") << line.left(10) << QByteArray("\r\n");
        QTest::newRow("after a separator") << at("07;") << QByteArray("\r\n");
        QTest::newRow("in a quoted field") << at("\"Ан;") << QByteArray("\"\r\n");
        QTest::newRow("after a line break in quotes") << at("\"Пет\r\n") << QByteArray("\"\r\n");
        QTest::newRow("after the closing quote") << at("\"Ан;на\"") << QByteArray("\r\n");
        QTest::newRow("between CR and LF") << line.chopped(1) << QByteArray("\n");
        QTest::newRow("after half a doubled quote")
            << quiz::journalLine(pupil("\"Ваня\"", "Петров"), kFinished).left(23) << QByteArray("\"\r\n");
        QTest::newRow("in the middle of a letter") << at("Ан").chopped(1) << QByteArray("\"\r\n");
    }
    void tornLastLineMended()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QByteArray, lead);
        const QByteArray whole = quiz::journalLead({}) + quiz::journalLine(pupil("Оля", "Ким"), kFinished);
        const QByteArray journal = whole + tail;
        QCOMPARE(quiz::journalLead(journal), lead);
        const quiz::State next = pupil("Маша", "Иванова", 5);
        const auto records = quiz::csvRecords(journal + lead + quiz::journalLine(next, kFinished));
        QCOMPARE(records.size(), size_t(4));
        QCOMPARE(records[1], fieldsOf(pupil("Оля", "Ким")));
        QCOMPARE(records[3], fieldsOf(next));
    }

    // On disk: a torn journal is mended by the next test, which leaves every byte before it.
    void tornJournalOnDisk()
    {
        QTemporaryDir folder;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        const QByteArray torn = quiz::journalLead({}) + quiz::journalLine(pupil("Оля", "Ким"), kFinished) +
                                quiz::journalLine(pupil("Ан\"на", "Ли"), kFinished).left(30);
        QFile f(quiz::kJournalFileName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(torn);
        f.close();
        QCOMPARE(app::toldText(quiz::keepInJournal(pupil("Маша", "Иванова"), kFinished)), QString());
        const QByteArray after = readAll(quiz::kJournalFileName);
        QVERIFY(after.startsWith(torn));
        QCOMPARE(after.mid(torn.size()), "\"\r\n" + quiz::journalLine(pupil("Маша", "Иванова"), kFinished));
        QCOMPARE(quiz::journalRows(after).size(), size_t(2));
        QDir::setCurrent(previous);
    }

    // When the line cannot be added, the teacher is told why, naming the journal and its
    // folder, and the journal keeps every byte it had: nothing half-written stays in it.
    void failedAppendLosesNothing_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only journal") << "journal" << "нет права записывать в эту папку или в этот файл";
        QTest::newRow("no room for the line") << "room" << QString("ошибка записи (код %1)").arg(EFBIG);
    }
    void failedAppendLosesNothing()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        testing_rig::FolderForAll folder;
        const QString journal = folder.filePath(quiz::kJournalFileName);
        const QByteArray earlier = quiz::journalLead({}) + quiz::journalLine(pupil("Оля", "Ким"), kFinished);
        QFile f(journal);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(earlier);
        f.close();
        QVERIFY(::chmod(QFile::encodeName(journal), obstacle == "journal" ? 0444 : 0666) == 0);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    keepArguments(folder.path(), obstacle != "room", obstacle == "room" ? earlier.size() + 100 : 0));
        QVERIFY(child.waitForFinished());
        if (child.exitCode() == 3)
            QSKIP("cannot give up root's rights here");
        QCOMPARE(child.exitCode(), 0);
        const QString told = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(told, QString("Результат теста не удалось записать в журнал «Журнал результатов.csv»: %1.\n"
                               "Папка: %2\nПрежние записи журнала не тронуты.\nРезультат сохранён на этом компьютере "
                               "и сам добавится в журнал при следующем тесте или запуске программы, когда это станет "
                               "возможно.")
                           .arg(reason, folder.path()));
        QCOMPARE(readAll(journal), earlier);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Two copies of the program share a folder and each records 200 tests at the same time,
    // starting from no journal: one header (without the lock both find the journal empty and
    // each writes one), 400 whole rows, each copy's rows in its own order, and a page of all.
    void twoCopiesAtOnce()
    {
        QTemporaryDir folder;
        QProcess a, b;
        a.start(QCoreApplication::applicationFilePath(), childArguments(folder.path(), "А", 200, 3000, 50));
        b.start(QCoreApplication::applicationFilePath(), childArguments(folder.path(), "Б", 200, 3000, 50));
        QVERIFY(a.waitForStarted() && b.waitForStarted());
        QTest::qSleep(300);
        QVERIFY(letChildrenGo(folder.path()));
        for (QProcess* p : {&a, &b}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        const QByteArray journal = readAll(folder.filePath(quiz::kJournalFileName));
        QVERIFY(journal.startsWith("\xEF\xBB\xBF" + quiz::journalHeader()));
        QCOMPARE(journal.count(quiz::journalHeader()), 1);
        QVERIFY(journal.endsWith("\r\n"));
        const auto records = quiz::csvRecords(journal);
        QCOMPARE(records.size(), size_t(401));
        QMap<QString, int> next{{"А", 0}, {"Б", 0}};
        for (size_t r = 1; r < records.size(); ++r) {
            const QString tag = records[r].value(1);
            QVERIFY2(next.contains(tag), qPrintable(QString("row %1 is damaged").arg(r)));
            const int i = next[tag]++;
            QCOMPARE(records[r], fieldsOf(pupil(tag, surnameFor(i, 3000), i)));
        }
        QCOMPARE(next["А"], 200);
        QCOMPARE(next["Б"], 200);
        const QByteArray page = readAll(folder.filePath(quiz::kJournalPageName));
        QCOMPARE(page.count("<tr><td class=\"when\">"), 400);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);  // "go" too
    }

    // A copy killed at random moments while it records tests never damages what was there
    // before: each time the journal still begins with every byte it had, and at most the
    // line being written is torn, to be mended by the next copy.
    void killedWhileAppending()
    {
        QTemporaryDir folder;
        QVERIFY(letChildrenGo(folder.path()));
        const QString path = folder.filePath(quiz::kJournalFileName);
        QByteArray before;
        int torn = 0;
        constexpr int kRounds = 12;
        for (int round = 0; round < kRounds; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), childArguments(folder.path(), "К", 100000, 40000));
            QVERIFY(child.waitForStarted());
            // Once the copy has added to the journal, so that a slow machine cannot make the
            // kills land before it ever writes.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > before.size(), 20000);
            QTest::qSleep(QRandomGenerator::global()->bounded(80));
            child.kill();
            QVERIFY(child.waitForFinished());
            const QByteArray now = readAll(path);
            QVERIFY2(now.startsWith(before), qPrintable(QString("round %1 changed earlier bytes").arg(round)));
            torn += quiz::journalLead(now).isEmpty() || now.isEmpty() ? 0 : 1;
            before = now;
        }
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QCOMPARE(app::toldText(quiz::keepInJournal(pupil("Маша", "Иванова"), kFinished)), QString());
        QDir::setCurrent(previous);
        const QByteArray journal = readAll(path);
        const auto records = quiz::csvRecords(journal);
        QVERIFY(records.size() > 2);
        QCOMPARE(records.back(), fieldsOf(pupil("Маша", "Иванова")));
        // Every row is a whole test by the child, or the torn start of one.
        int whole = 0, partial = 0;
        for (size_t r = 1; r + 1 < records.size(); ++r) {
            const QStringList& f = records[r];
            const int i = f.value(2).section(u'ж', 0, 0).toInt();
            const QStringList expected = fieldsOf(pupil("К", surnameFor(i, 40000), i));
            if (f == expected) {
                ++whole;
                continue;
            }
            ++partial;
            QVERIFY2(f.size() <= expected.size(), qPrintable(QString("row %1 is damaged").arg(r)));
            for (qsizetype n = 0; n + 1 < f.size(); ++n)
                QCOMPARE(f[n], expected[n]);
            // A write is cut at a page boundary, which can fall inside a two-byte letter.
            QString cut = f.back();
            if (cut.endsWith(QChar::ReplacementCharacter))
                cut.chop(1);
            QVERIFY2(expected[f.size() - 1].startsWith(cut), qPrintable(QString("row %1 is damaged").arg(r)));
        }
        QVERIFY(partial <= torn);
        qInfo("%d whole rows, %d torn rows mended, over %d kills", whole, partial, kRounds);
    }
};

// The test program is also the second copy: with "--append" it records tests and ends.
int main(int argc, char** argv)
{
    if (argc == 7 && std::strcmp(argv[1], "--append") == 0)
        return appendAsChild(argv);
    if (argc == 5 && std::strcmp(argv[1], "--keep") == 0)
        return keepAsChild(argv);
    // Lines waiting for a journal are kept in a home of the tests' own.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    TestJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_journal.moc"
