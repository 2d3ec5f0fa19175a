#pragma once
// The journal as a page for the teacher: one self-contained HTML file, without scripts or
// anything fetched from elsewhere, large enough to read on a projector. It shows the
// pupils, newest first (the newest few hundred of a long journal), and how often each of
// the twenty questions was answered right, so that a topic the class has not learnt stands
// out. It is made as the journal is read, row by row, holding only its counts and the
// pupils it shows.

#include "quiz/journal.h"

#include <QByteArray>
#include <QCoreApplication>

#include <deque>
#include <vector>

namespace quiz {

// Text made safe to stand in HTML, in an element or in an attribute.
QString htmlEscaped(const QString& text);

class JournalPage {
    Q_DECLARE_TR_FUNCTIONS(JournalPage)  // the page's words, in the program's language
public:
    // The most pupils the page lists; the counts are of every row.
    static constexpr qsizetype kPupilsShown = 500;

    JournalPage();
    // The rows come oldest first.
    void add(const JournalRow& row);
    // Lines of the journal that could not be read as a test.
    void addUnreadable(qint64 count) { unreadable_ += count; }
    // The page, UTF-8.
    QByteArray bytes() const;

private:
    struct Tally {
        int asked = 0;
        int right = 0;
    };
    std::vector<Tally> tallies_;  // one per bank entry
    std::deque<JournalRow> newest_;
    qint64 tests_ = 0;
    qint64 rightTotal_ = 0;
    qint64 unreadable_ = 0;
    QDateTime last_;
};

// The page for the tests of a journal, given oldest first.
QByteArray journalPage(const std::vector<JournalRow>& rows);

}  // namespace quiz
