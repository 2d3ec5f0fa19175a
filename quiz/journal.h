#pragma once
// The teacher's journal: every finished test adds one line to a CSV file beside the result
// file, and a page that shows the class at a glance is made anew from it. The journal is
// only ever appended to, so whatever one pupil's test did to the result file, the earlier
// pupils' results stay.
//
// The CSV opens with a double click in a spreadsheet in a Russian locale: UTF-8 with a
// byte-order mark, ";" between fields, a header line, CR LF line ends, and a field that
// holds ";", a double quote or a line break quoted as RFC 4180 has it. A typed field that a
// spreadsheet would take for a formula (starting with "=", "+", "-", "@", a tab or a CR) is
// stored with a leading apostrophe, as text.

#include "quiz/journal_file.h"
#include "quiz/state.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace quiz {

inline const QString kJournalFileName = QStringLiteral("Журнал результатов.csv");
inline const QString kJournalPageName = QStringLiteral("Журнал результатов.html");

// The header line and one finished test's line, each with its CR LF. A test's line holds
// the local date and time in ISO 8601, the pupil and class, the count of right answers,
// and for each question in the order asked: its bank number, the answer chosen, the verdict.
QByteArray journalHeader();
QByteArray journalLine(const State& state, const QDateTime& finished);

// What goes before a new line so that it starts on a line of its own: nothing for a whole
// journal; for one whose last line was torn off mid-write, a closing quote where a quoted
// field was left open, and a line end. An empty journal gets its byte-order mark and header.
QByteArray journalLead(const QByteArray& journal);

// The records of a CSV text (a leading byte-order mark skipped), fields unquoted.
std::vector<QStringList> csvRecords(const QByteArray& text);

// One test read back from the journal.
struct JournalRow {
    QDateTime finished;
    QString name, surname, classNo, classLetter;
    int right = 0;
    std::vector<Answered> answers;
};
// The whole test lines of a journal, oldest first; the header and torn lines are left out.
std::vector<JournalRow> journalRows(const QByteArray& journal);

// Adds the test to the journal in the current folder and makes the page anew, both while
// the journal is locked. Returns what the teacher is told when either could not be written,
// naming the file and the reason; empty when both were.
QString keepInJournal(const State& state, const QDateTime& finished);

}  // namespace quiz
