#pragma once
// The teacher's journal as a command: "scribbix-test --teacher-journal [--out FOLDER]".
// It reads every record in the class folder (with none set, the working folder's journal),
// writes the page and the spreadsheet into FOLDER (by default "Журнал учителя" in the
// teacher's documents folder) and, without --out, opens the page in the default browser.

#include <QStringList>

namespace app {

inline const QString kTeacherJournalOption = QStringLiteral("--teacher-journal");

// The exit code: 0 when the page was written, 1 when it could not be, 2 for a wrong command.
int runTeacherJournal(const QStringList& arguments);

}  // namespace app
