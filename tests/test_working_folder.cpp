// The folder the program runs in: where it was started when that folder holds the four
// sounds, otherwise its own folder in the user's documents, filled with the installed sounds.
#include "app/working_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each file holds its own name, so a test can tell a copied sound from one left in place.
void putFiles(const QString& folder, const QStringList& names, const QByteArray& content = {})
{
    QDir().mkpath(folder);
    for (const QString& name : names) {
        QFile f(QDir(folder).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content.isEmpty() ? name.toUtf8() : content);
    }
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A sound plays here unless it is missing or says it is broken.
bool plays(const QString& path)
{
    const QByteArray content = contentOf(path);
    return content != "<missing>" && !content.startsWith("broken");
}

}  // namespace

class TestWorkingFolder : public QObject {
    Q_OBJECT
private slots:
    void choosesTheFolder_data();
    void choosesTheFolder();
    void keepsSoundsAlreadyThere();
    void replacesABrokenCopy_data();
    void replacesABrokenCopy();
    void staysWhenTheFolderCannotBeMade();
};

void TestWorkingFolder::choosesTheFolder_data()
{
    QTest::addColumn<QStringList>("inCurrent");
    QTest::addColumn<QStringList>("inData");
    QTest::addColumn<bool>("movesToDocuments");
    const QStringList all = app::soundFileNames();
    const QStringList three = all.mid(0, 3);
    QTest::newRow("started beside the four sounds") << all << all << false;
    QTest::newRow("started from the menu") << QStringList{} << all << true;
    QTest::newRow("a folder with three of the sounds") << three << all << false;
    QTest::newRow("a folder with one of the sounds") << all.mid(3) << all << false;
    QTest::newRow("not installed: stays where started") << QStringList{} << three << false;
}

// Where it runs, and that the folder it runs in holds the four installed sounds.
void TestWorkingFolder::choosesTheFolder()
{
    QFETCH(QStringList, inCurrent);
    QFETCH(QStringList, inData);
    QFETCH(bool, movesToDocuments);
    QTemporaryDir root;
    const QString current = root.filePath("started"), data = root.filePath("share"), docs = root.filePath("Документы");
    putFiles(current, inCurrent, "current");
    putFiles(data, inData);

    const QString chosen = app::prepareWorkingFolder({current, data, docs}, plays);

    const QString own = QDir(docs).filePath("Тест Scribbix");
    QCOMPARE(chosen, movesToDocuments ? own : current);
    QCOMPARE(QFileInfo::exists(own), movesToDocuments);
    if (movesToDocuments)
        for (const QString& name : app::soundFileNames())
            QCOMPARE(contentOf(QDir(own).filePath(name)), name.toUtf8());
}

// On a later start only a missing sound is copied again; one a teacher replaced stays.
void TestWorkingFolder::keepsSoundsAlreadyThere()
{
    QTemporaryDir root;
    const QString data = root.filePath("share"), docs = root.filePath("docs");
    const QString own = QDir(docs).filePath("Тест Scribbix");
    putFiles(data, app::soundFileNames());
    putFiles(own, {"yes.wav"}, "the teacher's own");
    putFiles(own, {"Result_of_test.txt"}, "an earlier result");

    QCOMPARE(app::prepareWorkingFolder({root.filePath("elsewhere"), data, docs}, plays), own);

    QCOMPARE(contentOf(QDir(own).filePath("yes.wav")), QByteArray("the teacher's own"));
    QCOMPARE(contentOf(QDir(own).filePath("no.wav")), QByteArray("no.wav"));
    QCOMPARE(contentOf(QDir(own).filePath("first.mp3")), QByteArray("first.mp3"));
    QCOMPARE(contentOf(QDir(own).filePath("Result_of_test.txt")), QByteArray("an earlier result"));
}

void TestWorkingFolder::replacesABrokenCopy_data()
{
    QTest::addColumn<bool>("startedInTheOwnFolder");  // or where the broken sound lies beside the others
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<QByteArray>("afterwards");
    QTest::newRow("own folder, installed sound whole") << true << QByteArray("whole") << QByteArray("whole");
    QTest::newRow("own folder, installed sound broken too") << true << QByteArray("broken") << QByteArray("broken copy");
    QTest::newRow("a teacher's folder") << false << QByteArray("whole") << QByteArray("broken copy");
}

// A copy of a sound in the program's own folder that no longer plays is put right from the
// installed sound; in any other folder the broken file stays, for its box to report.
void TestWorkingFolder::replacesABrokenCopy()
{
    QFETCH(bool, startedInTheOwnFolder);
    QFETCH(QByteArray, installed);
    QFETCH(QByteArray, afterwards);
    QTemporaryDir root;
    const QString data = root.filePath("share"), docs = root.filePath("docs");
    const QString own = QDir(docs).filePath("Тест Scribbix"), teacher = root.filePath("teacher");
    putFiles(data, app::soundFileNames(), installed);
    const QString broken = startedInTheOwnFolder ? own : teacher;
    putFiles(broken, app::soundFileNames(), installed);
    putFiles(broken, {"no.wav"}, "broken copy");

    const QString chosen = app::prepareWorkingFolder({startedInTheOwnFolder ? root.filePath("home") : teacher, data, docs}, plays);

    QCOMPARE(chosen, broken);
    QCOMPARE(contentOf(QDir(broken).filePath("no.wav")), afterwards);
    QCOMPARE(contentOf(QDir(broken).filePath("yes.wav")), installed);
}

// A documents folder that cannot hold a folder (here a plain file) leaves the program where
// it was started, where the cues report the missing sounds as they always have.
void TestWorkingFolder::staysWhenTheFolderCannotBeMade()
{
    QTemporaryDir root;
    const QString current = root.filePath("started"), data = root.filePath("share"), docs = root.filePath("docs");
    putFiles(current, {});
    putFiles(data, app::soundFileNames());
    putFiles(root.path(), {"docs"});

    QCOMPARE(app::prepareWorkingFolder({current, data, docs}, plays), current);
}

QTEST_GUILESS_MAIN(TestWorkingFolder)
#include "test_working_folder.moc"
