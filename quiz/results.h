#pragma once
// The results: the count of right answers, a verdict in four grades addressed to the
// pupil by first name, the mascot's thought bubble and the mascot; then the result file.

#include "quiz/journal.h"
#include "quiz/result_file.h"
#include "screen/context.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <thread>

namespace quiz {

class Run;

// A verdict line as shown: the pupil's first name in place of its "%1".
QString verdictLine(const QString& line, const QString& pupilName);

class Results {
public:
    // The run is handed in for its reset of the question area.
    Results(const screen::Context& c, Run& run) : c_(c), run_(run) {}
    ~Results();
    Results(const Results&) = delete;
    Results& operator=(const Results&) = delete;
    void resolve();
    // The screen first, complete; then the file; then the class folder's record, or without a
    // class folder the journal and its page, begun off the window's thread; the click last.
    // What could not be kept is told once that is done.
    void show();

    // What waits on this computer for the journal and the class folder is delivered, off the
    // window's thread, as each start of the program does once its window is drawn.
    void addWaiting();
    // Waits until what was begun off the window's thread is done and tells what it could not
    // keep; the program's end waits too.
    void waitUntilKept();

    // When the test ended, as the journal records it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

private:
    // Runs `work` on a thread of its own, one at a time, and tells its messages, in their
    // order, on the window's thread; where no thread can be started, runs it here.
    void offThread(std::function<std::vector<Told>()> work);
    void tell(const std::vector<Told>& told);

    // A grade's mascot panel and bubble picture.
    struct GradeUi {
        QWidget* mascot;
        QWidget* bubble;
    };

    void placeVerdict(size_t rank, const QWidget* mascot);

    screen::Context c_;
    Run& run_;
    kit::Panel* pnl_last_ = nullptr;
    kit::Panel* pnl_wait_ = nullptr;
    kit::Button* btn1_ = nullptr;
    kit::Label* lbl98_ = nullptr;
    std::array<kit::Label*, 3> lines_{};  // lbl100, lbl101, lbl102
    std::array<GradeUi, 4> grades_{};     // the worst first
    std::thread keeping_;
    QObject* teller_ = nullptr;  // on the window's thread: what the keeping thread tells goes through it
};

}  // namespace quiz
