// The class folder's record: its exact bytes and name, the setting that names the folder,
// and a record that waits on this computer while the folder cannot be reached, then goes
// there once, oldest first, without the folder ever being made.
#include "app/messages.h"
#include "kit/outbox.h"
#include "quiz/bank.h"
#include "quiz/class_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// A file that is missing or cannot be opened reads as empty bytes, the same as an empty file, so a
// caller that cares must check for emptiness itself.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folders first, since opening a file for writing does not create them. A failed
// check here marks the test failed but returns only from this helper. The file closes as the
// function ends, so the bytes are on hand for whoever opens it next.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A fixed offset, three hours ahead of UTC, so the expected names do not depend on the time zone
// of the computer running the tests.
const QTimeZone kMoscow(3 * 3600);

quiz::State pupil(const QString& name)
{
    quiz::State s;
    s.pupil_name = name;
    s.pupil_surname = QStringLiteral("Петрова");
    s.class_no = QStringLiteral("3");
    s.class_letter = QStringLiteral("Б");
    // Whether an answer is right is asked of the bank, not written here, so the flags and
    // right_count agree with each other even if the bank's answers change.
    for (const auto& [k, j] : {std::pair{1, 2}, std::pair{20, 1}}) {
        s.answered.push_back({k, j, quiz::entry(k).right == j});
        s.right_count += quiz::entry(k).right == j ? 1 : 0;
    }
    return s;
}

// Six minutes and five seconds long. Only the random number varies, so two sittings get names that
// differ in the last eight hex digits alone and sort in the order of their numbers.
quiz::Sitting sitting(quint32 random)
{
    return {QDateTime(QDate(2027, 1, 3), QTime(9, 15, 0), kMoscow), QDateTime(QDate(2027, 1, 3), QTime(9, 21, 5), kMoscow),
            QStringLiteral("pc-7"), QStringLiteral("pupil"), random};
}

// Hidden files are listed too, so a leftover whose name begins with a dot would break an exact
// comparison. A folder that does not exist gives an empty list.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class TestClassRecord : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row as well as each plain test. The data folder is named after the
    // test function, so no test finds another's outbox, though rows of one function share theirs.
    void init()
    {
        QVERIFY(home_.isValid());
        qputenv("XDG_DATA_HOME", QDir(home_.path()).filePath(QTest::currentTestFunction()).toUtf8());
        qunsetenv("SCRIBBIX_CLASS_FOLDER");
    }

    // Every field a school's script reads, in UTF-8, a name with quotes and markup kept as
    // typed: compared byte for byte with the record the README describes.
    void recordBytes()
    {
        const QByteArray record =
            quiz::classRecord(pupil(QStringLiteral("Аня \"<b>\"")), sitting(0x0badf00d));
        const QByteArray expected = readAll(QStringLiteral(FIXTURES "/record.json"));
        // Without this, an unreadable fixture would pass for an expected record of no bytes.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(record, expected);
    }

    void recordName_data()
    {
        QTest::addColumn<QDateTime>("started");
        QTest::addColumn<QString>("computer");
        QTest::addColumn<QString>("account");
        QTest::addColumn<quint32>("random");
        QTest::addColumn<QString>("name");
        // 09:15 at three hours ahead of UTC is 06:15, hence 061500Z.
        QTest::newRow("plain") << QDateTime(QDate(2027, 1, 3), QTime(9, 15, 0), kMoscow) << "pc-7" << "pupil"
                               << quint32(0x0badf00d) << "20270103T061500Z_pc-7_pupil_0badf00d.json";
        // One in the morning on 1 January is 22:00 UTC on 31 December, so day, month and year all
        // change. The number 1 is padded to eight digits.
        QTest::newRow("past midnight in UTC") << QDateTime(QDate(2027, 1, 1), QTime(1, 0, 0), kMoscow) << "PC"
                                              << "a" << quint32(1) << "20261231T220000Z_PC_a_00000001.json";
        // Dots become underscores, and so does each of the six Cyrillic letters, one per letter
        // and not per UTF-8 byte: with a separator on either side that makes eight in a row.
        QTest::newRow("a Russian account, a dotted host")
            << QDateTime(QDate(2027, 1, 3), QTime(9, 15, 0), kMoscow) << "class.school.local"
            << QStringLiteral("Ученик") << quint32(0xffffffff)
            << "20270103T061500Z_class_school_local________ffffffff.json";
        // An empty part is written as one underscore: three separators and two empty parts make
        // five.
        QTest::newRow("no host, no account") << QDateTime(QDate(2027, 1, 3), QTime(9, 15, 0), kMoscow) << ""
                                             << "" << quint32(0) << "20270103T061500Z_____00000000.json";
    }
    void recordName()
    {
        QFETCH(QDateTime, started);
        QFETCH(QString, computer);
        QFETCH(QString, account);
        QFETCH(quint32, random);
        QFETCH(QString, name);
        QCOMPARE(quiz::classRecordName({started, started, computer, account, random}), name);
    }

    // The session's variable, then the setting for every account, then the account's own.
    void folderSetting_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("folder");
        const QByteArray forAll = "[class]\nfolder=/srv/class/3b\n";
        const QByteArray own = "[class]\nfolder=/home/pupil/class\n";
        // A null byte array means that the settings file is not there at all.
        QTest::newRow("none") << "" << QByteArray() << QByteArray() << "";
        QTest::newRow("the account's own") << "" << QByteArray() << own << "/home/pupil/class";
        QTest::newRow("for every account wins") << "" << forAll << own << "/srv/class/3b";
        QTest::newRow("the session's wins") << "/tmp/session" << forAll << own << "/tmp/session";
        // The file for every account exists but names no folder, so the search goes on to the
        // account's own.
        QTest::newRow("another key only") << "" << QByteArray("[class]\nother=1\n") << own << "/home/pupil/class";
        // Backslashes are halved twice, by C++ and by the settings format: eight here are four in
        // the file and two in the folder's name.
        QTest::newRow("a Windows share") << "" << QByteArray("[class]\nfolder=\\\\\\\\server\\\\класс 3б\n")
                                         << QByteArray() << QStringLiteral("\\\\server\\класс 3б");
    }
    void folderSetting()
    {
        QFETCH(QString, environment);
        QFETCH(QByteArray, system);
        QFETCH(QByteArray, user);
        QFETCH(QString, folder);
        const QString systemFile = QDir(home_.path()).filePath("etc/scribbix-test.conf");
        const QString userFile = QDir(home_.path()).filePath("user/scribbix-test.conf");
        // All rows share home_, so files written by an earlier row would otherwise still be read.
        QFile::remove(systemFile);
        QFile::remove(userFile);
        if (!system.isNull())
            writeFile(systemFile, system);
        if (!user.isNull())
            writeFile(userFile, user);
        if (!environment.isEmpty())
            qputenv("SCRIBBIX_CLASS_FOLDER", environment.toUtf8());
        QCOMPARE(quiz::classFolder(systemFile, userFile), folder);
    }

    // A share not mounted: the record waits, the folder is not made and the pupil is told
    // once; the next start delivers it, and a later test's record follows it.
    void waitsWhileUnreachable()
    {
        const QString folder = QDir(home_.path()).filePath("class");
        qputenv("SCRIBBIX_CLASS_FOLDER", folder.toUtf8());
        const QString told = app::toldText(quiz::sendToClass(pupil("Аня"), sitting(1)));
        QVERIFY(told.contains("сохранён на этом компьютере"));
        QVERIFY(!QFileInfo::exists(folder));
        // A new Outbox on the same folder sees the record, so it waits on disk and not just in
        // memory, under the name it will have in the class folder.
        QCOMPARE(kit::Outbox(quiz::outboxFolder().toStdString()).waiting(),
                 std::vector<std::string>{quiz::classRecordName(sitting(1)).toStdString()});

        // Making the folder stands in for the share being mounted.
        QVERIFY(QDir().mkpath(folder));
        quiz::deliverWaitingRecords();
        QCOMPARE(filesIn(folder), QStringList{quiz::classRecordName(sitting(1))});
        QCOMPARE(readAll(QDir(folder).filePath(quiz::classRecordName(sitting(1)))),
                 quiz::classRecord(pupil("Аня"), sitting(1)));

        QCOMPARE(app::toldText(quiz::sendToClass(pupil("Оля"), sitting(2))), QString());
        // The first record is still there once, and 00000001 sorts before 00000002.
        QCOMPARE(filesIn(folder), (QStringList{quiz::classRecordName(sitting(1)), quiz::classRecordName(sitting(2))}));
        QVERIFY(kit::Outbox(quiz::outboxFolder().toStdString()).waiting().empty());
        QVERIFY(!quiz::outboxFolder().startsWith(QDir::currentPath()));
    }

    // This computer's own disk refuses the outbox: the record still goes straight to a
    // reachable folder; with the folder missing too, the pupil is told it will not arrive.
    void outboxRefused_data()
    {
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<QString>("told");
        QTest::newRow("folder there") << true << "";
        QTest::newRow("folder missing") << false << "до учителя он сам не дойдёт";
    }
    void outboxRefused()
    {
        QFETCH(bool, folderThere);
        QFETCH(QString, told);
        // A plain file put where the data folder should be: no folder can be made beneath it,
        // whatever rights the account running the tests has.
        const QString blocker = QDir(home_.path()).filePath(QStringLiteral("a-file"));
        writeFile(blocker, "x");
        qputenv("XDG_DATA_HOME", blocker.toUtf8());  // the outbox's folder cannot be made
        // Named after the row, so the folder made for one row cannot turn up in the other, which
        // needs it missing.
        const QString folder = QDir(home_.path()).filePath(QTest::currentDataTag());
        if (folderThere)
            QVERIFY(QDir().mkpath(folder));
        qputenv("SCRIBBIX_CLASS_FOLDER", folder.toUtf8());
        const QString said = app::toldText(quiz::sendToClass(pupil("Аня"), sitting(4)));
        // Any text contains the empty string, so a row that expects silence has to check for it
        // separately.
        QVERIFY2(told.isEmpty() ? said.isEmpty() : said.contains(told), qPrintable(said));
        QCOMPARE(filesIn(folder), folderThere ? QStringList{quiz::classRecordName(sitting(4))} : QStringList());
    }

    // Where the README says they are.
    void settingsFiles()
    {
        // Unset so that the default under the home folder applies; init() does not put it back.
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(quiz::systemSettingsFile(), QStringLiteral("/etc/xdg/scribbix-test/scribbix-test.ini"));
        QCOMPARE(quiz::userSettingsFile(), QDir::homePath() + QStringLiteral("/.config/scribbix-test/scribbix-test.ini"));
    }

    void nothingWithoutAFolder()
    {
        QCOMPARE(app::toldText(quiz::sendToClass(pupil("Аня"), sitting(3))), QString());
        // With no folder named, not even an empty outbox may be left behind.
        QVERIFY(!QFileInfo::exists(quiz::outboxFolder()));
    }

private:
    // One for the whole run, deleted with the test object; tests keep apart by using different
    // paths inside it.
    QTemporaryDir home_;
};

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestClassRecord)
#include "test_class_record.moc"
