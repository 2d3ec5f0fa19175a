/*
 * Turns a finished test into a JSON record and gets it into the class folder by way of an outbox
 * on this computer. sendToClass finds the folder, names and serialises the record, keeps it in the
 * outbox, then has deliverTo pass everything waiting to putInClassFolder. deliverWaitingRecords
 * takes only that last step. With no folder set, both do nothing. Titles, question texts and the
 * grade come from the test in use, so it must be the one the answers in State belong to.
 */
#include "quiz/class_record.h"

#include "kit/drop_box.h"
#include "kit/outbox.h"
#include "kit/safe_file.h"
#include "quiz/bank.h"
#include "quiz/grades.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

namespace quiz {

namespace {

const QString kSettingsName = QStringLiteral("scribbix-test");
const QString kFolderKey = QStringLiteral("class/folder");

QString settingsFile(QSettings::Scope scope)
{
    // The QSettings object is made only to ask Qt where the INI file of this scope lies; no value
    // is read here.
    return QSettings(QSettings::IniFormat, scope, kSettingsName, kSettingsName).fileName();
}

QString folderIn(const QString& file)
{
    // A missing file gives the same empty result as a missing key or a blank value, so classFolder
    // needs only one check per source.
    if (file.isEmpty() || !QFileInfo::exists(file))
        return {};
    return QSettings(file, QSettings::IniFormat).value(kFolderKey).toString().trimmed();
}

QString isoWithOffset(const QDateTime& t)
{
    // Qt's ISODate leaves the offset out for a local time; fixing the offset first makes it
    // appear, as in 2026-03-02T09:05:07+03:00.
    return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate);
}

QJsonArray questionsAsked(const State& state)
{
    QJsonArray asked;
    for (const Answered& a : state.answered) {
        // Entries and choices both count from 1: chosen 3 reads answers[2], so chosen must lie in
        // 1 to 4 here.
        const Entry& e = entry(a.question_id);
        asked.append(QJsonObject{
            {QStringLiteral("bank_number"), a.question_id},
            {QStringLiteral("question"), captionText(e.question, false)},
            {QStringLiteral("chosen"), a.chosen},
            {QStringLiteral("chosen_text"), captionText(e.answers[size_t(a.chosen - 1)].caption, true)},
            {QStringLiteral("right"), a.right},
        });
    }
    return asked;
}

bool putInClassFolder(const QString& folder, const std::string& name, const std::string& bytes)
{
    // A FileError becomes false, so that one record that cannot be put is reported to the caller
    // instead of ending the delivery by an exception.
    try {
        kit::dropFile(folder.toStdString(), name, bytes);
        return true;
    } catch (const kit::FileError&) {
        return false;
    }
}

// Delivers what waits in the outbox; true when nothing is left waiting.
bool deliverTo(const QString& folder)
{
    kit::Outbox outbox(outboxFolder().toStdString());
    return outbox.deliver([&](const std::string& name, const std::string& bytes) {
        return putInClassFolder(folder, name, bytes);
    }) == 0;
}

}  // namespace

QString captionText(const QByteArray& caption, bool numbered)
{
    // Each line break becomes one space: "2. red\r\nfox" gives "2. red fox", or "red fox" when
    // numbered. A bare "2." is too short to be cut and stays.
    QString text = QString::fromUtf8(caption).simplified();
    if (numbered && text.size() > 3 && text.at(1) == u'.' && text.at(2) == u' ')
        text.remove(0, 3);
    return text;
}

QString systemSettingsFile() { return settingsFile(QSettings::SystemScope); }
QString userSettingsFile() { return settingsFile(QSettings::UserScope); }

QString classFolder(const QString& systemFile, const QString& userFile)
{
    if (const QString forSession = qEnvironmentVariable("SCRIBBIX_CLASS_FOLDER").trimmed(); !forSession.isEmpty())
        return forSession;
    if (const QString forAll = folderIn(systemFile); !forAll.isEmpty())
        return forAll;
    return folderIn(userFile);
}

Sitting thisSitting(const QDateTime& started, const QDateTime& finished)
{
    QString account;
    for (const char* name : {"USER", "LOGNAME", "USERNAME"})
        if (account.isEmpty())
            account = qEnvironmentVariable(name);
    // Named for its start; for its end where no start was kept.
    return {started.isValid() ? started : finished, finished, QSysInfo::machineHostName(), account,
            QRandomGenerator::system()->generate()};
}

QString classRecordName(const Sitting& s)
{
    const auto part = [](const QString& text) {
        // Working by code point gives one "_" for a character that takes two UTF-16 units; "PC 7"
        // becomes "PC_7".
        QString safe;
        for (const char32_t c : text.toUcs4())
            safe += (c < 128 && (QChar(c).isLetterOrNumber() || c == '-')) ? QChar(c) : QChar(u'_');
        return safe.isEmpty() ? QStringLiteral("_") : safe;
    };
    // The UTC start comes first, so names sort by time whatever the computer's time zone. The
    // random part is zero-padded: 255 gives "000000ff".
    return s.started.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")) + u'_' + part(s.computer) + u'_' +
           part(s.account) + u'_' + QStringLiteral("%1").arg(s.random, 8, 16, QLatin1Char('0')) +
           QStringLiteral(".json");
}

QByteArray classRecord(const State& state, const Sitting& s)
{
    const QJsonObject record{
        {QStringLiteral("format"), QStringLiteral("scribbix-class-record")},
        {QStringLiteral("version"), 1},
        {QStringLiteral("test"), test().title},
        {QStringLiteral("started"), isoWithOffset(s.started)},
        {QStringLiteral("finished"), isoWithOffset(s.finished)},
        {QStringLiteral("computer"), s.computer},
        {QStringLiteral("account"), s.account},
        {QStringLiteral("name"), state.pupil_name},
        {QStringLiteral("surname"), state.pupil_surname},
        {QStringLiteral("class_no"), state.class_no},
        {QStringLiteral("class_letter"), state.class_letter},
        {QStringLiteral("right"), state.right_count},
        {QStringLiteral("questions_per_test"), test().questionsPerTest},
        {QStringLiteral("grade"), gradeFor(state.right_count).word},
        {QStringLiteral("questions"), questionsAsked(state)},
    };
    return QJsonDocument(record).toJson(QJsonDocument::Indented);
}

QString outboxFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("outbox"));
}

Told sendToClass(const State& state, const Sitting& sitting)
{
    const QString folder = classFolder();
    if (folder.isEmpty())
        return {};
    const std::string name = classRecordName(sitting).toStdString();
    const std::string record = classRecord(state, sitting).toStdString();
    try {
        // Kept before any delivery, so that a class folder out of reach leaves the record waiting
        // here.
        kit::Outbox(outboxFolder().toStdString()).keep(name, record);
    } catch (const kit::FileError&) {
        // This computer's own disk refuses it; it may still go straight to the teacher.
        if (!putInClassFolder(folder, name, record))
            return {{Notice::ClassRecordNotSent}};
    }
    // Also reached after a direct put, so older records get their turn; the notice then speaks of
    // those.
    return deliverTo(folder) ? Told{} : Told{{Notice::ClassRecordWaits}};
}

void deliverWaitingRecords()
{
    if (const QString folder = classFolder(); !folder.isEmpty())
        deliverTo(folder);
}

}  // namespace quiz
