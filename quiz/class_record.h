#pragma once
// The class folder: a folder on the school's file server, set once for every account of a
// computer, into which each finished test puts a record file of its own for the teacher.
// Pupils' programs only ever add whole files there (kit/drop_box.h); a record that cannot
// be put there now waits in an outbox on this computer, per account and outside the
// working folder, and goes with every later start and finished test, oldest first.
//
// A record is one JSON object in UTF-8 (its fields are listed in the README): who took
// the test, on which computer and account, the test's title, when it started and ended,
// the count of right answers and each question as asked with the answer chosen.

#include "screen/notice.h"
#include "screen/state.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace quiz {

// The settings files that may name the class folder (key "folder" in the group "class"):
// the one for every account of the computer, and the account's own, which the first
// overrides. On Linux /etc/xdg/scribbix-test/scribbix-test.ini and
// ~/.config/scribbix-test/scribbix-test.ini, on Windows
// %ProgramData%\scribbix-test\scribbix-test.ini and %APPDATA%\scribbix-test\scribbix-test.ini.
QString systemSettingsFile();
QString userSettingsFile();

// The class folder: SCRIBBIX_CLASS_FOLDER when set, else the system-wide setting, else the
// account's own; empty when none names one.
QString classFolder(const QString& systemFile = systemSettingsFile(), const QString& userFile = userSettingsFile());

// One finished test, beyond what the quiz state holds.
struct Sitting {
    QDateTime started, finished;
    QString computer, account;
    quint32 random = 0;  // the part of the record's name that keeps two sittings apart
};
// This computer and account, and a random part for the name.
Sitting thisSitting(const QDateTime& started, const QDateTime& finished);

// "<start, UTC, yyyyMMddTHHmmssZ>_<computer>_<account>_<random, 8 hex digits>.json", the
// computer and account with every character but a Latin letter, a digit or "-" made "_"
// ("_" for none).
QString classRecordName(const Sitting& sitting);
QByteArray classRecord(const State& state, const Sitting& sitting);

// A question's or an answer's caption as one line of text, as a record holds it: its line
// breaks are the layout's, and an answer's "j. " (with `numbered`) the screen's numbering.
QString captionText(const QByteArray& caption, bool numbered);

// The outbox's folder: "outbox" in the account's own application data.
QString outboxFolder();

// Keeps the test's record in the outbox and delivers whatever waits there to the class
// folder. Tells the pupil when something is left waiting, or when the record could be kept
// neither here nor there; nothing when all was delivered or no class folder is set.
Told sendToClass(const State& state, const Sitting& sitting);
// Delivers whatever waits to the class folder, as each start of the program does.
void deliverWaitingRecords();

}  // namespace quiz
