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
//
// A teacher may open the journal in a spreadsheet and save it again: its rows are then read
// by the header's column names (columns of the teacher's own are kept and passed over), with
// "," or ";" between fields and the date in the forms a spreadsheet writes, and new lines are
// added in the journal's own separator, line end and order of columns. A journal the program
// cannot add to safely (saved in another encoding, or without its header) is left as it is,
// and a new one is started beside it ("Журнал результатов 2.csv", then 3, ...); the page
// shows them all.
//
// A line is first kept on this computer (per account, outside the working folder) and then
// added to the journal under its lock; a lock another program holds is waited for a few
// seconds only, and a line that could not be added waits and is added by the next finished
// test or start, oldest first, once: a line the journal already holds is not added again.

#include "kit/journal_file.h"
#include "screen/notice.h"
#include "screen/state.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace quiz {

inline const QString kJournalFileName = QStringLiteral("Журнал результатов.csv");
inline const QString kJournalPageName = QStringLiteral("Журнал результатов.html");

// The journal's file names in the order they are started: kJournalFileName first, then the
// journals started beside it, "Журнал результатов 2.csv" for `n` 2 and so on.
QString journalFileName(int n);

// How long a journal locked by another program is waited for before the line waits instead.
inline constexpr std::chrono::milliseconds kJournalLockPatience{3000};

// The header line and one finished test's line, each with its CR LF. A test's line holds
// the local date and time in ISO 8601, the pupil and class, the count of right answers,
// and for each question in the order asked: its bank number, the answer chosen, the verdict.
QByteArray journalHeader();
QByteArray journalLine(const State& state, const QDateTime& finished);

// What goes before a new line so that it starts on a line of its own: nothing for a whole
// journal; for one whose last line was torn off mid-write, a closing quote where a quoted
// field was left open, and a line end. An empty journal gets its byte-order mark and header,
// one holding only the mark its header.
QByteArray journalLead(const QByteArray& journal);

// The records of a CSV text (a leading byte-order mark skipped), fields unquoted; ";" or
// ",", whichever the first line has more of, between fields.
std::vector<QStringList> csvRecords(const QByteArray& text);
// One CSV line of `fields`, each quoted as RFC 4180 has it where it holds the separator, a
// double quote or a line break; nothing guards against a spreadsheet's formulas here.
QByteArray csvLine(const QStringList& fields, char separator = ';', const QByteArray& lineEnd = "\r\n");

// One test read back from the journal.
struct JournalRow {
    QDateTime finished;
    QString name, surname, classNo, classLetter;
    int right = 0;
    std::vector<Answered> answers;
};

// What a reading of journals found: the test rows read, and the lines that were neither a
// test row, a header nor empty (a line mended after it was torn, or one a teacher typed).
struct JournalCount {
    qint64 rows = 0;
    qint64 unreadable = 0;
};

// The whole test lines of a journal's text, oldest first; the header and torn lines are
// left out.
std::vector<JournalRow> journalRows(const QByteArray& journal);

// Reads the journals in `folder` (kJournalFileName and those started beside it) as a
// stream, in the order they were started and each oldest first, handing every test row to
// `row`; what it holds at once is a block of the file and one row, whatever their size.
JournalCount forEachJournalRow(const QString& folder, const std::function<void(const JournalRow&)>& row);

// Where the lines for the journal of the current folder wait on this computer: a folder of
// its own in the account's application data, one for each working folder.
QString journalOutboxFolder();

// Keeps the test in the journal of the current folder, adds whatever lines wait for it, and
// makes the page anew, the last two while the journal is locked. Tells of a journal or page
// that could not be written, with the file and the failure, or of a journal started beside
// one that could not be added to (one notice, or several for one box); or that the line
// waits on this computer while another program holds the journal; nothing when all went well.
Told keepInJournal(const State& state, const QDateTime& finished);
// Adds the lines that wait for the journal of the current folder, as each start does, and
// makes the page anew when any was added. Says nothing: what fails keeps waiting.
void addWaitingJournalLines();

}  // namespace quiz
