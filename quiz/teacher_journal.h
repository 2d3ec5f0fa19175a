#pragma once
// The teacher's journal: every record of the class folder (or, with none set, the lines of
// the working folder's journal) read back and shown on one self-contained page: the
// classes, each with its pupils newest first and a pupil's attempts together, each
// attempt's questions with the answer chosen and the right one, and per question how
// often the class answered it right and which wrong answer it chose most. A CSV of every
// record goes beside it for a spreadsheet.

#include "quiz/journal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace quiz {

// One finished test as the teacher reads it.
struct ClassRecord {
    struct Question {
        int bank = 0;  // the bank number, 1..20
        QString text, chosenText;
        int chosen = 0;
        bool right = false;
    };
    QString test, computer, account, name, surname, classNo, classLetter;
    QDateTime started, finished;
    int right = 0;
    int of = 0;
    std::vector<Question> questions;
};

// A record file's contents; nothing for a file that is not a whole record.
std::optional<ClassRecord> parseClassRecord(const QByteArray& json);
// Every record in a folder: its "*.json" files, not the temporary files beginning with ".".
std::vector<ClassRecord> readClassFolder(const QString& folder);
// The journal's lines as records, their texts taken from the bank.
std::vector<ClassRecord> recordsFromJournal(const std::vector<JournalRow>& rows);

// The page (UTF-8) and the spreadsheet (UTF-8 with a byte-order mark, ";" between fields,
// a field a spreadsheet would take for a formula kept as text) of the records.
QByteArray teacherPage(const std::vector<ClassRecord>& records, const QDateTime& made);
QByteArray teacherSpreadsheet(const std::vector<ClassRecord>& records);

inline const QString kTeacherPageName = QStringLiteral("Журнал учителя.html");
inline const QString kTeacherSpreadsheetName = QStringLiteral("Журнал учителя.csv");

}  // namespace quiz
