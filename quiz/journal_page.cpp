/*
 * Rows are handed in one at a time, counted into running totals and a tally per bank question, and
 * turned into a self-contained HTML page on request. Each row counts towards the totals and
 * tallies, but only the newest kPupilsShown are kept for the pupils' table. Rows have to come
 * oldest first, since the table's order, the "last" date and the choice of which rows to drop all
 * rest on it. Names and question texts are escaped as the markup is built, so what reaches the
 * final template is finished HTML.
 */
#include "quiz/journal_page.h"

#include "quiz/bank.h"
#include "quiz/grades.h"

#include <QLocale>

#include <array>

namespace quiz {

namespace {

// A name longer than this is cut, so that one pasted page of text cannot swamp the table.
constexpr qsizetype kLongestName = 60;

// The fixed table layout takes its column widths from the header cells, and the name column, which
// has none, gets what is left. The raw string ends at the first closing bracket followed by a
// double quote, so the CSS must not hold that pair.
const char* const kStyle = R"(
  body { font-family: "DejaVu Sans", Verdana, Arial, sans-serif; font-size: 19px; color: #111;
         background: #fff; margin: 0; padding: 18px 28px; }
  header { border-bottom: 4px solid #1f4e9c; padding-bottom: 8px; margin-bottom: 14px; }
  h1 { font-size: 34px; margin: 0 0 4px; color: #1f4e9c; }
  header p { margin: 0; font-size: 19px; color: #333; }
  h2 { font-size: 23px; margin: 0 0 8px; }
  main { display: grid; grid-template-columns: minmax(0, 1.25fr) minmax(0, 1fr); gap: 28px; align-items: start; }
  @media (max-width: 1199px) { main { grid-template-columns: minmax(0, 1fr); } }
  table { border-collapse: collapse; width: 100%; table-layout: fixed; }
  th.when { width: 94px; }
  th.class { width: 56px; }
  th.grade-cell { width: 172px; }
  th.count { width: 92px; }
  th:last-child { text-align: right; }
  th { text-align: left; font-size: 16px; color: #555; border-bottom: 2px solid #999; padding: 3px 6px; }
  td { padding: 4px 6px; border-bottom: 1px solid #ddd; vertical-align: middle; }
  tbody tr:nth-child(even) { background: #f3f5f9; }
  td.when { white-space: nowrap; font-size: 15px; line-height: 1.25; color: #444; }
  td.name { overflow-wrap: anywhere; }
  td.class { white-space: nowrap; }
  td.count { white-space: nowrap; font-weight: bold; text-align: right; }
  .grade { display: inline-block; padding: 1px 9px; border-radius: 11px; font-size: 15px; line-height: 1.3; }
  /* the grades, named by the bubble the results screen shows for them */
  .img_bad { background: #fde2e1; color: #9b1c1c; }
  .img_norm { background: #fff1c9; color: #6b4800; }
  .img_good { background: #dcf3e0; color: #1d6b2f; }
  .img_best { background: #d9e8ff; color: #1f4e9c; }
  ol { list-style: none; margin: 0; padding: 0; }
  li { display: grid; grid-template-columns: 30px minmax(0, 1fr) 100px 138px; align-items: center;
       gap: 8px; padding: 4px 0; border-bottom: 1px solid #eee; }
  .no { font-weight: bold; text-align: right; }
  .topic { white-space: nowrap; overflow: hidden; text-overflow: ellipsis; font-size: 18px; }
  .track { display: block; height: 22px; background: #e6e6e6; border-radius: 4px; overflow: hidden; }
  .fill { display: block; height: 100%; }
  .track.high { background: #d3eedb; }
  .track.high .fill { background: #2e9e4f; }
  .track.middle { background: #f8e7b8; }
  .track.middle .fill { background: #e0a100; }
  .track.low { background: #f6d3cf; }
  .track.low .fill { background: #d23a2e; }
  .share { white-space: nowrap; font-weight: bold; }
  .share.low { color: #b3261e; }
  .share small { font-weight: normal; color: #555; font-size: 15px; }
  .none { color: #777; font-style: italic; font-size: 16px; }
)";

QString oneLine(const char* caption)
{
    return QString::fromUtf8(caption).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified();
}

QString shownName(const JournalRow& r)
{
    // Simplifying also drops the stray space left when the name or the surname is empty.
    QString name = (r.surname + u' ' + r.name).simplified();
    if (name.size() > kLongestName) {
        qsizetype cut = kLongestName;
        // A character outside the basic plane takes two UTF-16 units. When unit 59 is the first
        // half of one, its second half falls beyond the cut, so 59 units are kept instead of 60.
        // Cutting comes before escaping, so an entity such as "&amp;" is never split.
        if (name[cut - 1].isHighSurrogate())
            --cut;
        name = name.left(cut) + u'…';
    }
    return name;
}

QString pupilRow(const JournalRow& r)
{
    // One rank picks both the badge's CSS class and the grade's word, so the two cannot disagree.
    // The class is the bubble's name, and a bubble without a rule in kStyle would show as a badge
    // with no colour.
    const size_t rank = gradeRank(r.right);
    // All six values go in with one arg() call, which does not search the inserted text again: a
    // pupil who typed "%5" as a name gets just that in the table. The line break in the date
    // format is quoted so that toString() copies it as it stands.
    return QStringLiteral("<tr><td class=\"when\">%1</td><td class=\"name\">%2</td><td class=\"class\">%3</td>"
                          "<td class=\"grade-cell\"><span class=\"grade %4\">%5</span></td>"
                          "<td class=\"count\">%6</td></tr>\n")
        .arg(r.finished.toString(QStringLiteral("dd.MM.yyyy'<br>'HH:mm")), htmlEscaped(shownName(r)),
             htmlEscaped(r.classNo + u' ' + r.classLetter), QString::fromUtf8(gradeLook(rank).bubble),
             test().grades[rank].word, JournalPage::tr("%1 из %2").arg(r.right).arg(test().questionsPerTest));
}

QString questionRow(const Entry& e, int asked, int right)
{
    // The style sheet cuts a long topic to one line, and the tooltip carries the full question.
    const QString topic = QStringLiteral("<span class=\"topic\" title=\"%1\">%2</span>")
                              .arg(htmlEscaped(oneLine(e.question)),
                                   htmlEscaped(e.topic));
    QString bar, share;
    // A question nobody was asked gets an empty grey track, which keeps it apart from one always
    // answered wrongly (0 %, red) and avoids dividing by zero.
    if (asked == 0) {
        bar = QStringLiteral("<span class=\"track\"></span>");
        share = QStringLiteral("<span class=\"none\">%1</span>").arg(JournalPage::tr("не задавался"));
    } else {
        // Whole-number arithmetic: 2 right of 3 gives 403 / 6 = 67, and 1 of 8 gives 208 / 16 =
        // 13. The colour goes by this rounded figure, so 149 of 200 (74.5 %) counts as 75 and is
        // green.
        const int percent = (200 * right + asked) / (2 * asked);  // rounded half up
        // Green from three in four right, yellow from one in two, red below.
        const char* level = percent >= 75 ? "high" : percent >= 50 ? "middle" : "low";
        bar = QStringLiteral("<span class=\"track %1\"><span class=\"fill\" style=\"width: %2%\"></span></span>")
                  .arg(QString::fromLatin1(level))
                  .arg(percent);
        share = QStringLiteral("<span class=\"share %1\">%2 % <small>%3</small></span>")
                    .arg(QString::fromLatin1(level))
                    .arg(percent)
                    .arg(JournalPage::tr("%1 из %2").arg(right).arg(asked));
    }
    // The number goes in first and the three texts together after it, so a percent sign and digit
    // in a topic are not taken for a place to fill.
    return QStringLiteral("<li><span class=\"no\">%1</span>%2%3%4</li>\n").arg(e.number).arg(topic, bar, share);
}

// The page's language, as its tag says it, and the numbers written in its way.
QString language() { return JournalPage::tr("ru"); }
const QLocale& numbers()
{
    // Built at the first call and kept, so a translation installed later changes language() but
    // not the way numbers are written.
    static const QLocale locale(language());
    return locale;
}

QString summary(qint64 tests, qint64 rightTotal, const QDateTime& last, qint64 unreadable)
{
    // The average is worked out only when there are tests, so nothing is divided by zero: 25 right
    // in 3 tests shows as "8,3" in Russian.
    QString text = tests == 0 ? test().journalTitle + JournalPage::tr(" · пока ни одного результата")
                              : test().journalTitle + JournalPage::tr(" · тестов: %1 · в среднем %2 из %3 · последний %4")
                                                          .arg(numbers().toString(tests),
                                                               numbers().toString(double(rightTotal) / double(tests), 'f', 1),
                                                               QString::number(test().questionsPerTest),
                                                               last.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    // Added even when no test was read, so a journal of nothing but unreadable lines does not pass
    // for an empty one.
    if (unreadable > 0)
        text += JournalPage::tr(" · строк журнала, которые не удалось прочитать: %1").arg(numbers().toString(unreadable));
    return text;
}

QString pupilsHeading(qint64 tests, qsizetype shown)
{
    if (tests <= shown)
        return JournalPage::tr("Ученики, последние сверху");
    return JournalPage::tr("Ученики, последние сверху: %1 из %2, все тесты — в журнале")
        .arg(numbers().toString(qint64(shown)), numbers().toString(tests));
}

}  // namespace

QString htmlEscaped(const QString& text)
{
    QString escaped = text.toHtmlEscaped();  // & < > "
    // The apostrophe comes last; done earlier, the "&" of its entity would itself be escaped.
    return escaped.replace(u'\'', QStringLiteral("&#39;"));
}

// One tally for each bank question, kept at its number less one.
JournalPage::JournalPage() : tallies_(bank().size()) {}

void JournalPage::add(const JournalRow& row)
{
    for (const Answered& a : row.answers) {
        // Question numbers start at 1. at() checks the range and throws for a number outside the
        // bank, 0 included, which wraps round to a huge index.
        Tally& t = tallies_.at(size_t(a.question_id - 1));
        ++t.asked;
        t.right += a.right ? 1 : 0;
    }
    ++tests_;
    rightTotal_ += row.right;
    // The row added last, not the latest date, is what the summary names.
    last_ = row.finished;
    newest_.push_back(row);
    // Dropping the oldest row bounds the memory held however long the journal is; its answers stay
    // in the tallies.
    if (qsizetype(newest_.size()) > kPupilsShown)
        newest_.pop_front();
}

QByteArray JournalPage::bytes() const
{
    QString pupils;
    // Kept oldest first, so walking backwards puts the newest pupil on top.
    for (auto r = newest_.rbegin(); r != newest_.rend(); ++r)
        pupils += pupilRow(*r);
    QString questions;
    for (const Entry& e : bank()) {
        // Unlike add(), this lookup is unchecked, so the bank's numbers must lie between 1 and its
        // size.
        const Tally& t = tallies_[size_t(e.number - 1)];
        questions += questionRow(e, t.asked, t.right);
    }

    // The page's own words first, so that the last call, which puts in what the journal
    // holds, reads nothing it put in for a place to fill.
    const QString page =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%2</title>\n<style>%9</style>\n</head>\n<body>\n"
                       "<header><h1>%2</h1><p>%10</p></header>\n<main>\n"
                       "<section><h2>%11</h2>\n<table>\n"
                       "<thead><tr><th class=\"when\">%3</th><th>%4</th><th class=\"class\">%5</th>"
                       "<th class=\"grade-cell\">%6</th><th class=\"count\">%7</th></tr></thead>\n"
                       "<tbody>\n%12</tbody>\n</table>\n</section>\n"
                       "<section><h2>%8</h2>\n<ol>\n%13</ol>\n</section>\n"
                       "</main>\n</body>\n</html>\n")
            .arg(language(), JournalPage::tr("Журнал результатов"), JournalPage::tr("Дата"), JournalPage::tr("Ученик"),
                 JournalPage::tr("Класс"), JournalPage::tr("Оценка"), JournalPage::tr("Верно"),
                 JournalPage::tr("Как часто на вопрос ответили верно"))
            .arg(QString::fromUtf8(kStyle), htmlEscaped(summary(tests_, rightTotal_, last_, unreadable_)),
                 htmlEscaped(pupilsHeading(tests_, qsizetype(newest_.size()))), pupils, questions);
    // UTF-8 has to match the charset the page declares in its head.
    return page.toUtf8();
}

QByteArray journalPage(const std::vector<JournalRow>& rows)
{
    JournalPage page;
    for (const JournalRow& r : rows)
        page.add(r);
    return page.bytes();
}

}  // namespace quiz
