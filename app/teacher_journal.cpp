/*
 * Runs the teacher's journal command from its arguments to an exit code. It gathers the records
 * from the class folder or, with none set, from the journals of the working folder, then writes
 * the same records as a spreadsheet and as a page. Faults go to stderr and the page's path to
 * stdout.
 */
#include "app/teacher_journal.h"

#include "app/language.h"
#include "app/program.h"
#include "app/working_folder.h"
#include "kit/safe_file.h"
#include "quiz/class_record.h"
#include "quiz/journal.h"
#include "quiz/teacher_journal.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace app {

namespace {

std::vector<quiz::ClassRecord> records()
{
    if (const QString folder = quiz::classFolder(); !folder.isEmpty())
        return quiz::readClassFolder(folder);
    enterWorkingFolder();
    // Every journal of the folder, as a spreadsheet may have saved it, the ones started beside it included.
    std::vector<quiz::JournalRow> rows;
    quiz::forEachJournalRow(QStringLiteral("."), [&rows](const quiz::JournalRow& row) { rows.push_back(row); });
    return quiz::recordsFromJournal(rows);
}

QString defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Журнал учителя"));
}

// Turns a write error into a message and false, so the caller can chain the writes and stop at the
// first failure.
bool write(const QString& path, const QByteArray& bytes)
{
    try {
        kit::platformFileWriter().replace(path.toStdString(), bytes.toStdString());
        return true;
    } catch (const kit::FileError& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), e.what());
        return false;
    }
}

}  // namespace

int runTeacherJournal(const QStringList& arguments)
{
    const qsizetype out = arguments.indexOf(QStringLiteral("--out"));
    // The list must be one item, or three with "--out" second and the folder third. "--out"
    // without a folder makes two items and is refused, so at(2) below is there whenever out is 1.
    if (arguments.size() != (out < 0 ? 1 : 3) || (out >= 0 && out != 1)) {
        std::fprintf(stderr, "usage: scribbix-test --teacher-journal [--out FOLDER]\n");
        return 2;
    }
    // Qt keeps using argc and argv, so these locals are declared before the application and
    // outlive it.
    QByteArray name = kApplicationName.toLatin1();
    int argc = 1;
    char* argv[] = {name.data(), nullptr};
    // A script's run (with --out) needs no display; opening the browser does.
    const std::unique_ptr<QCoreApplication> application =
        out < 0 ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(kApplicationName);
    installTranslations(programLanguage());

    // Made absolute before records() runs, because that may change the current folder and a
    // relative FOLDER would then point elsewhere.
    const QString folder = QDir(out < 0 ? defaultFolder() : arguments.at(2)).absolutePath();
    const std::vector<quiz::ClassRecord> all = records();
    const QString page = QDir(folder).filePath(quiz::kTeacherPageName);
    // The steps stop at the first failure. If the page fails, the spreadsheet written just before
    // it stays.
    if (!QDir().mkpath(folder) ||
        !write(QDir(folder).filePath(quiz::kTeacherSpreadsheetName), quiz::teacherSpreadsheet(all)) ||
        !write(page, quiz::teacherPage(all, QDateTime::currentDateTime()))) {
        std::fprintf(stderr, "the teacher's journal could not be written into %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("%s\n", qPrintable(page));
    if (out < 0)
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
    return 0;
}

}  // namespace app
