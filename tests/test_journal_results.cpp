// The journal as the program keeps it: a test taken on the real screens adds its line after
// the result file is written, three pupils in turn give three rows and a page, and a journal
// or page that cannot be written is told in one box while the result file stays complete.
#include "testing/rig.h"

#include "quiz/bank.h"
#include "quiz/journal.h"
#include "quiz/result_file.h"
#include "quiz/testing/scripted_random.h"

#include <QProcess>
#include <QTemporaryDir>

#include <QTimer>
#include <QUtf8StringView>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using quiz::testing::ScriptedRandom;
using testing_rig::Rig;
using testing_rig::InTemporaryFolder;

namespace {

const QDateTime kFinished(QDate(2026, 3, 2), QTime(9, 5, 7));

// A whole test, the first `right` answers right, ended by the click on "Результат"; what is
// kept off the window's thread may still be under way.
void answerAll(Rig& rig, int right, const QString& name, const QString& surname, const QDateTime& finished)
{
    auto& w = rig.main();
    w.quiz.results.now = [finished] { return finished; };
    w.quiz.run.setRandom(std::make_unique<ScriptedRandom>(std::vector<int>{3, 1, 4, 15, 9, 2, 6, 5, 13, 8}));
    rig.startTest(name, surname);
    for (int n = 0; n < 10; ++n) {
        const quiz::Entry& e = quiz::entry(w.state.question_id);
        rig.click(e.answers[size_t(n < right ? e.right - 1 : e.right % 4)].label);
        rig.audio.finish("next.wav");
        rig.click("btn1");
    }
}

// A whole test, and what it keeps kept.
void takeTest(Rig& rig, int right, const QString& name, const QString& surname, const QDateTime& finished = kFinished)
{
    answerAll(rig, right, name, surname, finished);
    rig.main().quiz.results.waitUntilKept();
}

// Another program holding the journal's lock, as a spreadsheet may: it takes a POSIX lock
// over the whole file, says "held" and keeps it for the seconds given, or until it is ended.
int holdLock(char** argv)
{
    const int fd = ::open(argv[2], O_RDWR | O_CREAT, 0666);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fd < 0 || ::fcntl(fd, F_SETLK, &whole) != 0)
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    ::sleep(unsigned(std::atoi(argv[3])));
    return 0;
}

// The contents of a regular file; nothing for a folder or a device.
QByteArray readAll(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The journal that Иван Петров's scripted test starts, byte for byte.
const QByteArray kIvansJournal =
    "\xEF\xBB\xBF"
    "Дата и время;Имя;Фамилия;Класс;Буква;Верных ответов;"
    "Вопрос 1;Ответ 1;Итог 1;Вопрос 2;Ответ 2;Итог 2;Вопрос 3;Ответ 3;Итог 3;"
    "Вопрос 4;Ответ 4;Итог 4;Вопрос 5;Ответ 5;Итог 5;Вопрос 6;Ответ 6;Итог 6;"
    "Вопрос 7;Ответ 7;Итог 7;Вопрос 8;Ответ 8;Итог 8;Вопрос 9;Ответ 9;Итог 9;"
    "Вопрос 10;Ответ 10;Итог 10\r\n"
    "2026-03-02T09:05:07;Иван;Петров;3;А;7;"
    "4;3;верно;2;2;верно;5;2;верно;16;1;верно;10;2;верно;3;1;верно;7;2;верно;"
    "6;3;неверно;14;3;неверно;9;3;неверно\r\n";

const QString kWaits = "Результат сохранён на этом компьютере и сам добавится в журнал при следующем тесте или "
                       "запуске программы, когда это станет возможно.";

const QByteArray kIvanSeven = QByteArray::fromHex(
    "d0e5e7f3ebfcf2e0f220f0e0e1eef2fb20f120f2e5f1f2eeec0d0a"
    "cfe5f2f0eee220c8e2e0ed2c203322c0220d0a"
    "3720e8e72031300d0a");

// A second run of this program in which Иван Петров takes the test in `folder`: without
// root's rights, so that permissions hold, and with a limit on the size of the files it may
// write (0 for none). It prints what each box said, "error: " or "message: " before it.
QStringList pupilArguments(const QString& folder, bool unprivileged = true, qint64 fileSizeLimit = 0)
{
    return {"--pupil-in", folder, unprivileged ? "1" : "0", QString::number(fileSizeLimit)};
}

// Exit code 3: the rights could not be given up.
int pupilInChild(char** argv)
{
    if (std::strcmp(argv[3], "1") == 0 && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        return 3;
    if (const rlim_t limit = rlim_t(std::atoll(argv[4])); limit > 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    QApplication app(argc, argv);
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir home;  // where a line that cannot be added waits: the child's own
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    Rig rig;
    takeTest(rig, 7, "Иван", "Петров");
    QStringList boxes;
    for (const auto& box : rig.dialogs.shown)
        boxes << box.kind + ": " + box.text;
    const QByteArray told = boxes.join("\n--\n").toUtf8();
    return std::fwrite(told.constData(), 1, size_t(told.size()), stdout) == size_t(told.size()) ? 0 : 1;
}

}  // namespace

class TestJournalResults : public QObject {
    Q_OBJECT
private slots:
    // On the test of twenty-one questions, so that the shipped test's own count pins nothing.
    void initTestCase() { testing_rig::useFixture("twenty_one_questions"); }
    // Иван Петров of 3 А answers the scripted questions 4, 2, 5, 16, 10, 3, 7, 6, 14, 9, the
    // first seven right: a new journal holds exactly these bytes.
    void bytesOfAScriptedTest()
    {
        InTemporaryFolder folder;
        Rig rig;
        takeTest(rig, 7, "Иван", "Петров");
        QCOMPARE(readAll(quiz::kJournalFileName), kIvansJournal);
        QVERIFY(rig.dialogs.shown.empty());
    }

    // Three pupils take the test in turn on one computer: three rows, oldest first, each
    // with its ten answers; the page shows the three, newest first, and all twenty
    // questions; the result file holds the third pupil's result, byte for byte.
    void threePupilsInTurn()
    {
        InTemporaryFolder folder;
        const struct { int right; const char* name; const char* surname; } pupils[] = {
            {10, "Маша", "Иванова"}, {3, "Оля", "Ким"}, {7, "Иван", "Петров"}};
        int minute = 0;
        for (const auto& p : pupils) {
            Rig rig;
            takeTest(rig, p.right, p.name, p.surname, kFinished.addSecs(60 * 20 * minute++));
            QVERIFY(rig.dialogs.shown.empty());
        }
        QCOMPARE(readAll(quiz::kResultFileName), kIvanSeven);
        const auto rows = quiz::journalRows(readAll(quiz::kJournalFileName));
        QCOMPARE(rows.size(), size_t(3));
        for (size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].surname, QString(pupils[i].surname));
            QCOMPARE(rows[i].right, pupils[i].right);
            QCOMPARE(rows[i].answers.size(), size_t(10));
        }
        const QString page = QString::fromUtf8(readAll(quiz::kJournalPageName));
        const qsizetype ivan = page.indexOf("Петров Иван"), olya = page.indexOf("Ким Оля"), masha = page.indexOf("Иванова Маша");
        QVERIFY(ivan > 0 && ivan < olya && olya < masha);
        QCOMPARE(page.count("<li>"), 21);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    // In a read-only folder whose result file may still be written, the test ends with the
    // result file complete, and one box says that the journal could not be made there.
    void readOnlyFolder()
    {
        testing_rig::FolderForAll folder;
        QFile result(folder.filePath(quiz::kResultFileName));
        QVERIFY(result.open(QIODevice::WriteOnly));
        result.close();
        QVERIFY(::chmod(QFile::encodeName(result.fileName()), 0666) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder.path()), 0555) == 0);
        QProcess pupil;
        pupil.start(QCoreApplication::applicationFilePath(), pupilArguments(folder.path()));
        QVERIFY(pupil.waitForFinished());
        QVERIFY(::chmod(QFile::encodeName(folder.path()), 0755) == 0);
        if (pupil.exitCode() == 3)
            QSKIP("cannot give up root's rights here");
        QCOMPARE(pupil.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(pupil.readAllStandardOutput()),
                 QString("message: Результат теста не удалось записать в журнал «Журнал результатов.csv»: нет права записывать "
                         "в эту папку или в этот файл.\nПапка: %1\nПрежние записи журнала не тронуты.\n%2")
                     .arg(folder.path(), kWaits));
        QCOMPARE(readAll(result.fileName()), kIvanSeven);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{quiz::kResultFileName});
    }

    // A result file that cannot be written gets its box, the platform's own, and the journal
    // still gets the line and the page; where the journal fails too, its message comes after
    // the box, and the journal keeps every line it had. The three ways the result file fails:
    // read-only for a pupil without root's rights; a limit on the size of files, which stops
    // the journal's line too; a tmpfs filled up, where the line still fits in the journal's
    // last page of memory but a new page file does not.
    void resultFileFails_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QStringList>("boxes");  // %1 the folder
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("read-only result file") << "read-only" << QStringList{"error: File access denied."} << 2;
        QTest::newRow("file-size limit")
            << "size limit"
            << QStringList{QString("error: I/O error %1.").arg(EFBIG),
                           QString("message: Результат теста не удалось записать в журнал «Журнал результатов.csv»: "
                                   "ошибка записи (код %1).\nПапка: %2\nПрежние записи журнала не тронуты.")
                               .arg(EFBIG)
                               .arg("%1")}
            << 1;
        QTest::newRow("full tmpfs")
            << "full"
            << QStringList{QString("error: I/O error %1.").arg(ENOSPC),
                           "message: Результат теста записан в журнал «Журнал результатов.csv», но страницу «Журнал "
                           "результатов.html» обновить не удалось: на диске не осталось места.\nПапка: %1"}
            << 2;
    }
    void resultFileFails()
    {
        QFETCH(QString, obstacle);
        QFETCH(QStringList, boxes);
        QFETCH(int, rowsAfter);
        testing_rig::FolderForAll folder;
        const QString path = folder.path();
        if (obstacle == "full" && QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k,mode=0777", "tmpfs", path}) != 0)
            QSKIP("cannot mount a tmpfs here");
        const auto unmount = qScopeGuard([&] {
            if (obstacle == "full")
                QProcess::execute("umount", {path});
        });
        QVERIFY(::chmod(QFile::encodeName(path), 0777) == 0);
        const QString resultFile = QDir(path).filePath(quiz::kResultFileName);
        const QString journal = QDir(path).filePath(quiz::kJournalFileName);
        QFile earlierResult(resultFile);
        QVERIFY(earlierResult.open(QIODevice::WriteOnly) && earlierResult.write("earlier\r\n") == 9);
        earlierResult.close();
        QVERIFY(::chmod(QFile::encodeName(resultFile), obstacle == "read-only" ? 0444 : 0666) == 0);
        QFile earlierJournal(journal);
        quiz::State olya;
        olya.pupil_name = "Оля";
        olya.pupil_surname = "Ким";
        const QByteArray earlier = quiz::journalLead({}) + quiz::journalLine(olya, kFinished);
        QVERIFY(earlierJournal.open(QIODevice::WriteOnly) && earlierJournal.write(earlier) == earlier.size());
        earlierJournal.close();
        QVERIFY(::chmod(QFile::encodeName(journal), 0666) == 0);
        if (obstacle == "full") {
            QFile filler(QDir(path).filePath("filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(512, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }

        QProcess pupil;
        pupil.start(QCoreApplication::applicationFilePath(),
                    pupilArguments(path, obstacle == "read-only", obstacle == "size limit" ? 40 : 0));
        QVERIFY(pupil.waitForFinished());
        if (pupil.exitCode() == 3)
            QSKIP("cannot give up root's rights here");
        QCOMPARE(pupil.exitCode(), 0);
        QStringList expected;
        for (const QString& b : boxes)
            expected << (b.contains("%1") ? b.arg(path) : b);
        QCOMPARE(QString::fromUtf8(pupil.readAllStandardOutput()), expected.join("\n--\n"));
        QCOMPARE(readAll(resultFile), QByteArray("earlier\r\n"));
        const QByteArray after = readAll(journal);
        QVERIFY(after.startsWith(earlier));
        const auto rows = quiz::journalRows(after);
        QCOMPARE(int(rows.size()), rowsAfter);
        if (rowsAfter == 2)
            QCOMPARE(rows.back().surname, QString("Петров"));
        if (obstacle == "read-only")
            QVERIFY(QString::fromUtf8(readAll(QDir(path).filePath(quiz::kJournalPageName))).contains("Петров Иван"));
    }

    // Another program holds the journal's lock for 30 s: the window goes on being painted
    // while the line waits for the lock a few seconds, then one calm message says the result
    // waits on this computer, and the journal is left as it was. Once the lock is let go, the
    // line is added, after the earlier ones and once only: by the next start, by the next
    // finished test before its own line, or by a start after a delivery that a kill cut short
    // between adding the line and crossing it off.
    void lockHeldElsewhere_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("next start") << "start";
        QTest::newRow("next finished test") << "test";
        QTest::newRow("start after a cut-short delivery") << "cut short";
    }
    void lockHeldElsewhere()
    {
        QFETCH(QString, then);
        InTemporaryFolder folder;
        {
            Rig earlier;
            takeTest(earlier, 10, "Маша", "Иванова", kFinished.addSecs(-600));
        }
        const QByteArray before = readAll(quiz::kJournalFileName);
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {"--hold-lock", quiz::kJournalFileName, "30"});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine(), QByteArray("held\n"));

        Rig rig;
        auto& w = rig.main();
        answerAll(rig, 7, "Иван", "Петров", kFinished);
        testing_rig::PaintCounter paints;
        QTimer ticks;  // the window asks to be painted ten times a second, as its pictures would
        QObject::connect(&ticks, &QTimer::timeout, &w, [&w] { w.update(); });
        ticks.start(100);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.dialogs.shown.empty(), 20000);
        QVERIFY2(paints.count(&w) >= 10, qPrintable(QString("%1 paints while waiting").arg(paints.count(&w))));
        w.quiz.results.waitUntilKept();
        QCOMPARE(rig.dialogs.shown.size(), size_t(1));
        QCOMPARE(rig.dialogs.shown[0].kind, QString("note"));
        QCOMPARE(rig.dialogs.shown[0].text,
                 QString("Журнал «Журнал результатов.csv» сейчас занят другой программой. Результат теста сохранён на "
                         "этом компьютере и сам добавится в журнал при следующем тесте или запуске программы."));
        QCOMPARE(readAll(quiz::kJournalFileName), before);
        QCOMPARE(readAll(quiz::kResultFileName), kIvanSeven);
        QVERIFY(holder.state() == QProcess::Running);
        holder.kill();
        QVERIFY(holder.waitForFinished());

        if (then == "cut short") {
            QFile journal(quiz::kJournalFileName);
            QVERIFY(journal.open(QIODevice::Append));
            journal.write(quiz::journalLine(w.state, kFinished));
        }
        Rig next;
        if (then == "test") {
            takeTest(next, 3, "Оля", "Ким", kFinished.addSecs(600));
        } else {
            next.main().quiz.results.addWaiting();
            next.main().quiz.results.waitUntilKept();
        }
        QVERIFY(next.dialogs.shown.empty());
        const auto rows = quiz::journalRows(readAll(quiz::kJournalFileName));
        QStringList surnames;
        for (const auto& r : rows)
            surnames << r.surname;
        const QStringList expected =
            then == "test" ? QStringList{"Иванова", "Петров", "Ким"} : QStringList{"Иванова", "Петров"};
        QCOMPARE(surnames, expected);
        QVERIFY(readAll(quiz::kJournalFileName).startsWith(before));
        QVERIFY(QString::fromUtf8(readAll(quiz::kJournalPageName)).contains("Петров Иван"));
    }

    // With a class folder, the record goes there, and the working folder, which the next
    // pupil may open, holds the result file alone: no journal and no page, even where one
    // was kept before the class folder was set.
    void noJournalBesideAClassFolder_data()
    {
        QTest::addColumn<bool>("journalBefore");
        QTest::newRow("a new working folder") << false;
        QTest::newRow("a journal kept before") << true;
    }
    void noJournalBesideAClassFolder()
    {
        QFETCH(bool, journalBefore);
        InTemporaryFolder folder;
        if (journalBefore) {
            Rig earlier;
            takeTest(earlier, 10, "Маша", "Иванова", kFinished.addSecs(-600));
        }
        const QByteArray before = readAll(quiz::kJournalFileName);
        QVERIFY(QDir().mkdir("class"));
        qputenv("SCRIBBIX_CLASS_FOLDER", QDir::current().filePath("class").toUtf8());
        const auto noClassFolder = qScopeGuard([] { qunsetenv("SCRIBBIX_CLASS_FOLDER"); });
        Rig rig;
        takeTest(rig, 7, "Иван", "Петров", kFinished);
        QVERIFY(rig.dialogs.shown.empty());
        QCOMPARE(readAll(quiz::kResultFileName), kIvanSeven);
        QCOMPARE(readAll(quiz::kJournalFileName), before);
        QCOMPARE(QFileInfo::exists(quiz::kJournalPageName), journalBefore);
        const QStringList records = QDir("class").entryList(QDir::Files);
        QCOMPARE(records.size(), 1);
        QVERIFY(QString::fromUtf8(readAll("class/" + records[0])).contains("Петров"));
    }

    // A journal a teacher has saved again from a spreadsheet: every earlier row is on the
    // page with the new one, the question asked in all four counted right three times of
    // four, and a line that is no test counted as unread. A journal the program can add to
    // gets the line in its own separator, line end and columns; one in another encoding is
    // left byte for byte and a new journal, UTF-8, started beside it with one message.
    void spreadsheetSavedJournal_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("unread");
        QTest::newRow("a column of the teacher's own") << "extra_column.csv" << 0;
        QTest::newRow("commas between fields") << "commas.csv" << 0;
        QTest::newRow("dates rewritten, a note of the teacher's") << "dates.csv" << 1;
        QTest::newRow("saved in Windows-1251") << "windows1251.csv" << 0;
    }
    void spreadsheetSavedJournal()
    {
        QFETCH(QString, fixture);
        QFETCH(int, unread);
        InTemporaryFolder folder;
        QVERIFY(QFile::copy(QString(JOURNAL_FIXTURES) + "/" + fixture, quiz::kJournalFileName));
        const QByteArray original = readAll(quiz::kJournalFileName);
        const bool otherEncoding = !QUtf8StringView(original).isValidUtf8();

        Rig rig;
        takeTest(rig, 7, "Иван", "Петров");
        const QString page = QString::fromUtf8(readAll(quiz::kJournalPageName));
        for (const char* pupil : {"Иванова Маша", "Ким Оля", "Смирнов Пётр", "Петров Иван"})
            QVERIFY2(page.contains(pupil), pupil);
        QVERIFY(page.contains("тестов: 4 "));
        const qsizetype four = page.indexOf("<li><span class=\"no\">4</span>");
        QVERIFY(four > 0);
        QVERIFY(page.mid(four, page.indexOf("</li>", four) - four).contains("75 % <small>3 из 4</small>"));
        QCOMPARE(page.contains(QString("не удалось прочитать: %1").arg(unread)), unread > 0);
        QCOMPARE(quiz::forEachJournalRow(folder.path(), [](const quiz::JournalRow&) {}).unreadable, qint64(unread));

        const QByteArray after = readAll(quiz::kJournalFileName);
        if (otherEncoding) {
            QCOMPARE(after, original);
            const QByteArray started = readAll("Журнал результатов 2.csv");
            QVERIFY(started.startsWith("\xEF\xBB\xBF" + quiz::journalHeader()));
            QVERIFY(QUtf8StringView(started).isValidUtf8());
            QCOMPARE(quiz::journalRows(started).size(), size_t(1));
            QCOMPARE(rig.dialogs.shown.size(), size_t(1));
            QCOMPARE(rig.dialogs.shown[0].text,
                     QString("Журнал «Журнал результатов.csv» сохранён другой программой так, что дописать в него нельзя, "
                             "не испортив его; он оставлен как есть. Результаты теперь записываются в новый журнал "
                             "«Журнал результатов 2.csv» рядом с ним, а страница «Журнал результатов.html» показывает "
                             "оба.\nПапка: %1")
                         .arg(folder.path()));
        } else {
            QVERIFY(rig.dialogs.shown.empty());
            QVERIFY(after.startsWith(original));
            QVERIFY(QUtf8StringView(after).isValidUtf8());
            QVERIFY(!QFileInfo::exists("Журнал результатов 2.csv"));
            // The line added is a row of this journal: its header's every column, its separator, its line end.
            const QByteArray added = after.mid(original.size());
            const auto records = quiz::csvRecords(original.left(original.indexOf('\n') + 1) + added);
            QCOMPARE(records.size(), size_t(2));
            QCOMPARE(records[1].size(), records[0].size());
            QCOMPARE(added.endsWith("\r\n"), original.endsWith("\r\n"));
            QCOMPARE(records[1].value(records[0].indexOf("Фамилия")), QString("Петров"));
            QCOMPARE(records[1].value(records[0].indexOf("Итог 4")), QString("верно"));
            if (records[0].contains("Комментарий"))
                QCOMPARE(records[1].value(records[0].indexOf("Комментарий")), QString());
        }
    }

    // A journal that holds only a byte-order mark, as an editor leaves an emptied file, gets
    // its header before the first line, and no second mark.
    void onlyAByteOrderMark()
    {
        InTemporaryFolder folder;
        QFile journal(quiz::kJournalFileName);
        QVERIFY(journal.open(QIODevice::WriteOnly) && journal.write("\xEF\xBB\xBF") == 3);
        journal.close();
        Rig rig;
        takeTest(rig, 7, "Иван", "Петров");
        QCOMPARE(readAll(quiz::kJournalFileName), kIvansJournal);
        QVERIFY(rig.dialogs.shown.empty());
    }

    // A journal or page that cannot be written: the screen and the result file are already
    // complete, one box names the file and the reason, and the journal keeps what it had.
    void journalOrPageFails_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("told");
        QTest::newRow("journal is a folder")
            << "journal folder"
            << "Результат теста не удалось записать в журнал «Журнал результатов.csv»: на месте файла стоит папка с тем "
               "же именем.\nПапка: %1\nПрежние записи журнала не тронуты.\n" + kWaits;
        QTest::newRow("disk full under the journal")
            << "journal full"
            << "Результат теста не удалось записать в журнал «Журнал результатов.csv»: на диске не осталось места.\n"
               "Папка: %1\nПрежние записи журнала не тронуты.\n" + kWaits;
        QTest::newRow("page is a folder")
            << "page folder"
            << "Результат теста записан в журнал «Журнал результатов.csv», но страницу «Журнал результатов.html» "
               "обновить не удалось: на месте файла стоит папка с тем же именем.\nПапка: %1";
    }
    void journalOrPageFails()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, told);
        InTemporaryFolder folder;
        if (obstacle == "journal folder")
            QVERIFY(QDir().mkdir(quiz::kJournalFileName));
        if (obstacle == "journal full")
            QVERIFY(QFile::link("/dev/full", quiz::kJournalFileName));
        if (obstacle == "page folder") {
            Rig earlier;
            takeTest(earlier, 10, "Маша", "Иванова");
            QVERIFY(QFile::remove(quiz::kJournalPageName));
            QVERIFY(QDir().mkdir(quiz::kJournalPageName));
        }
        const QByteArray journalBefore = readAll(quiz::kJournalFileName);

        Rig rig;
        auto& w = rig.main();
        bool completeWhenTold = false;
        QStringList soundsWhenTold;
        rig.dialogs.afterShown = [&] {
            soundsWhenTold = rig.audio.log;
            completeWhenTold = w.shown("pnl22") && w.label("lbl100")->caption() == "У тебя хороший результат, Иван!" &&
                               readAll(quiz::kResultFileName) == kIvanSeven;
        };
        takeTest(rig, 7, "Иван", "Петров");
        QCOMPARE(rig.dialogs.shown.size(), size_t(1));
        QCOMPARE(rig.dialogs.shown[0].caption, app::title());
        QCOMPARE(rig.dialogs.shown[0].text, told.arg(folder.path()));
        QVERIFY(completeWhenTold);
        // The click came with the screen, before the journal was done, and nothing after the box.
        QVERIFY(!soundsWhenTold.isEmpty());
        QCOMPARE(soundsWhenTold.last(), QString("start next.wav"));
        QCOMPARE(rig.audio.log, soundsWhenTold);
        const QByteArray journalAfter = readAll(quiz::kJournalFileName);
        QVERIFY(journalAfter.startsWith(journalBefore));
        if (obstacle == "page folder")
            QCOMPARE(quiz::journalRows(journalAfter).size(), size_t(2));
    }
};

// The test program is also the pupil's second run: with "--pupil-in FOLDER" it takes one test.
int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--pupil-in") == 0)
        return pupilInChild(argv);
    if (argc == 4 && std::strcmp(argv[1], "--hold-lock") == 0)
        return holdLock(argv);
    QTemporaryDir home;  // lines waiting for a journal are kept here
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    TestJournalResults test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_journal_results.moc"
