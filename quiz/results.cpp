#include "quiz/results.h"

#include "kit/spare_memory.h"
#include "quiz/bank.h"
#include "quiz/class_record.h"
#include "quiz/grades.h"
#include "quiz/journal.h"
#include "quiz/run.h"

#include <QCoreApplication>

#include <algorithm>
#include <system_error>

namespace quiz {

namespace {

// The verdict keeps this far from the panel's right edge, as the greeting from the window's.
constexpr int kEdgeMargin = 8;

// Where a finished test is kept besides the result file, whatever became of that file, off
// the window's thread; what could not be done is told after the result file's box.
std::vector<Told> keepElsewhere(const State& s, const QDateTime& finished)
{
    // With a class folder, the teacher's record goes there and nothing a pupil could read
    // (or rewrite) is left in the working folder; without one, the journal is kept there.
    if (classFolder().isEmpty())
        return {keepInJournal(s, finished)};
    return {sendToClass(s, thisSitting(s.started, finished))};
}

}  // namespace

QString verdictLine(const QString& line, const QString& pupilName)
{
    return line.contains(QLatin1String("%1")) ? line.arg(pupilName) : line;
}

// A line with the name is placed as the greeting is, inside the panel and clear of the
// mascot; the lines below it move down by the lines it gained.
void Results::placeVerdict(size_t rank, const QWidget* mascot)
{
    const QRect clear = mascot->parentWidget() == pnl_last_
                            ? mascot->geometry()
                            : QRect(pnl_last_->mapFromParent(mascot->pos()), mascot->size());
    int gained = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        kit::Label* line = lines_[i];
        line->move(line->x(), line->y() + gained);
        const QString& text = test().grades[rank].lines[i];
        if (!text.contains(QLatin1String("%1"))) {
            line->setCaption(text);
            continue;
        }
        const int height = line->height();
        kit::placeNamedCaption(line, text, c_.state.pupil_name, pnl_last_->width() - kEdgeMargin, clear);
        gained += line->height() - height;
    }
}

void Results::resolve()
{
    const kit::Form& w = c_.form;
    pnl_last_ = w.panel("pnl_last");
    pnl_wait_ = w.panel("pnl_wait");
    btn1_ = w.button("btn1");
    lbl98_ = w.label("lbl98");
    lines_ = {w.label("lbl100"), w.label("lbl101"), w.label("lbl102")};
    for (size_t i = 0; i < grades_.size(); ++i)
        grades_[i] = {w.widget(gradeLook(i).mascot), w.widget(gradeLook(i).bubble)};
}

void Results::show()
{
    pnl_last_->show();
    run_.clean(0);
    pnl_wait_->hide();
    btn1_->hide();

    const State& s = c_.state;
    const size_t rank = gradeRank(s.right_count);
    const GradeUi& ui = grades_[rank];
    if (const GradeLook& look = gradeLook(rank); look.mascotTop)
        ui.mascot->move(ui.mascot->x(), *look.mascotTop);
    ui.mascot->show();
    lbl98_->setCaption(QCoreApplication::translate("form1", "%1 из %2 правильных ответов")
                           .arg(s.right_count)
                           .arg(test().questionsPerTest));
    placeVerdict(rank, ui.mascot);
    ui.bubble->show();

    // The result file's failure ends only its own writing, with its box, as the platform's does.
    c_.form.kit().guard.run([&] { writeFileSafely(kResultFileName, resultFileBytes(s)); });
    offThread([s, finished = now()] { return keepElsewhere(s, finished); });
    c_.sounds.play(screen::Cue::Click);
    // The test is over: what was kept for drawing its screens again can go once this one is up.
    c_.form.afterNextFrame(kit::releaseSpareMemory);
}

Results::~Results()
{
    if (keeping_.joinable())
        keeping_.join();
}

void Results::addWaiting()
{
    offThread([] {
        addWaitingJournalLines();
        deliverWaitingRecords();
        return std::vector<Told>();
    });
}

void Results::offThread(std::function<std::vector<Told>()> work)
{
    waitUntilKept();
    if (!teller_)
        teller_ = new QObject(&c_.form);
    const auto run = [this, teller = teller_, work = std::move(work)] {
        const std::vector<Told> told = work();
        QMetaObject::invokeMethod(teller, [this, told] { tell(told); }, Qt::QueuedConnection);
    };
    try {
        keeping_ = std::thread(run);
    } catch (const std::system_error&) {
        run();
    }
}

void Results::waitUntilKept()
{
    if (!keeping_.joinable())
        return;
    keeping_.join();
    QCoreApplication::sendPostedEvents(teller_, QEvent::MetaCall);
}

void Results::tell(const std::vector<Told>& told)
{
    kit::Dialogs& dialogs = c_.form.kit().dialogs;
    for (const Told& t : told) {
        if (t.empty())
            continue;
        if (std::all_of(t.begin(), t.end(), calm))
            dialogs.note(c_.form.kit().title, c_.words(t));
        else
            dialogs.message(c_.form.kit().title, c_.words(t));
    }
}

}  // namespace quiz
