/*
 * Turns records of finished tests into an HTML page and a CSV table for the teacher. Records come
 * from a folder of JSON files or from rows of the journal; both end as ClassRecord, so the output
 * code needs no cases for the source. teacherPage sorts pointers to the records newest first and
 * groups them by class; classSection groups them again by pupil and fills its tables from helpers
 * that return pieces of markup. The order is set once and relied on from there: a pupil's first
 * attempt is taken as the latest. Text from the records is escaped where it enters the markup.
 */
#include "quiz/teacher_journal.h"

#include "quiz/bank.h"
#include "quiz/class_record.h"
#include "quiz/grades.h"
#include "quiz/journal_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>

namespace quiz {

namespace {

// gradeBadge writes the bubble's name from gradeLook as the class that the .img_ rules colour, and
// questionRows writes high, middle or low; a name changed on one side only loses its colour. In
// print, a page break comes before a class only when another shown class stands ahead of it.
const char* const kStyle = R"(
  body { font-family: "DejaVu Sans", Verdana, Arial, sans-serif; font-size: 16px; color: #111; margin: 0;
         padding: 14px 24px; }
  h1 { font-size: 28px; margin: 0 0 4px; color: #1f4e9c; }
  header { border-bottom: 4px solid #1f4e9c; padding-bottom: 8px; margin-bottom: 12px; }
  header p { margin: 0 0 6px; color: #333; }
  nav a { display: inline-block; margin: 2px 6px 2px 0; padding: 3px 12px; border: 2px solid #1f4e9c;
          border-radius: 14px; color: #1f4e9c; text-decoration: none; font-weight: bold; }
  nav a.chosen { background: #1f4e9c; color: #fff; }
  h2 { font-size: 24px; margin: 16px 0 6px; }
  h3 { font-size: 19px; margin: 14px 0 6px; }
  table { border-collapse: collapse; width: 100%; }
  th { text-align: left; font-size: 14px; color: #555; border-bottom: 2px solid #999; padding: 3px 6px; }
  td { padding: 3px 6px; border-bottom: 1px solid #ddd; vertical-align: top; }
  tr { break-inside: avoid; page-break-inside: avoid; }
  td.num { text-align: right; white-space: nowrap; }
  .grade { display: inline-block; padding: 0 8px; border-radius: 10px; font-size: 14px; white-space: nowrap; }
  .img_bad { background: #fde2e1; color: #9b1c1c; }
  .img_norm { background: #fff1c9; color: #6b4800; }
  .img_good { background: #dcf3e0; color: #1d6b2f; }
  .img_best { background: #d9e8ff; color: #1f4e9c; }
  th.num { text-align: right; }
  h4 { margin: 14px 0 2px; font-size: 17px; break-after: avoid; page-break-after: avoid; }
  .attempt { margin: 4px 0 0; font-size: 14px; table-layout: fixed; }
  .attempt caption { text-align: left; font-weight: bold; padding: 2px 0; break-after: avoid; }
  col.n { width: 34px; } col.q { width: 44%; } col.v { width: 84px; }
  .yes { color: #1d6b2f; font-weight: bold; }
  .no { color: #b3261e; font-weight: bold; }
  .track { display: inline-block; width: 120px; height: 14px; background: #e6e6e6; border-radius: 3px;
           vertical-align: middle; overflow: hidden; }
  .fill { display: block; height: 100%; }
  .high .fill { background: #2e9e4f; }
  .middle .fill { background: #e0a100; }
  .low .fill { background: #d23a2e; }
  button { font: inherit; font-size: 14px; margin-left: 8px; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  @page { size: A4; margin: 12mm; }
  table.pupils td:first-child { min-width: 14em; }
  table.questions th:last-child { width: 26%; }
  @media print {
    body { padding: 0; font-size: 10pt; }
    .attempt { font-size: 9pt; }
    nav, button { display: none; }
    section.class:not([hidden]) ~ section.class:not([hidden]) { break-before: page; }
  }
)";

// Without a script every class is shown, one after another; with one, the chosen class
// only, and the questions can be put in their bank order or hardest first.
const char* const kScript = R"(
  function choose(id) {
    document.querySelectorAll('section.class').forEach(function (s) { s.hidden = id && s.id !== id; });
    document.querySelectorAll('nav a').forEach(function (a) { a.classList.toggle('chosen', a.hash === '#' + id); });
  }
  document.querySelectorAll('nav a').forEach(function (a) {
    a.addEventListener('click', function (e) {
      e.preventDefault();
      history.replaceState(null, '', a.hash);
      choose(a.hash.slice(1));
    });
  });
  document.querySelectorAll('table.questions').forEach(function (t) {
    var b = document.createElement('button');
    var byNumber = false;
    var words = document.body.dataset;  // the page's language's, set by the program
    b.textContent = words.byNumber;
    b.addEventListener('click', function () {
      byNumber = !byNumber;
      b.textContent = byNumber ? words.hardestFirst : words.byNumber;
      var rows = Array.prototype.slice.call(t.tBodies[0].rows);
      rows.sort(function (x, y) {
        return byNumber ? x.dataset.bank - y.dataset.bank : x.dataset.share - y.dataset.share || x.dataset.bank - y.dataset.bank;
      });
      rows.forEach(function (r) { t.tBodies[0].appendChild(r); });
    });
    t.previousElementSibling.appendChild(b);
  });
  var first = document.querySelector('nav a');
  var asked = document.getElementById(location.hash.slice(1));
  if (first) {
    choose(asked ? asked.id : first.hash.slice(1));
    // The chosen class stands alone below the header, which a link to it would scroll away.
    window.addEventListener('load', function () { setTimeout(function () { window.scrollTo(0, 0); }, 0); });
  }
)";

// The teacher's journal's words, in the program's language.
struct TeacherJournal {
    // Free functions have no class for tr() to belong to; this one lends them its name as the
    // translation context.
    Q_DECLARE_TR_FUNCTIONS(TeacherJournal)
};

QString outOf(int right, int of) { return TeacherJournal::tr("%1 из %2").arg(right).arg(of); }

QString text(const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toString(); }

// simplified() drops the blank left over when either part is empty, so "5" without a letter stays
// "5". The result is also part of the key that groups records by class.
QString className(const ClassRecord& r) { return (r.classNo + u' ' + r.classLetter).simplified(); }
QString pupilName(const ClassRecord& r) { return (r.surname + u' ' + r.name).simplified(); }

// The right answer's text, from the bank this program holds, where the record's question
// is the bank's: the record itself names only the answer chosen.
QString rightAnswer(const ClassRecord& r, const ClassRecord::Question& q)
{
    // Three things must agree before the bank's answer is given: the test's title, a number inside
    // the bank and, below, the question's wording. A number alone could point at a different
    // question.
    if (r.test != test().title || q.bank < 1 || q.bank > int(bank().size()))
        return QStringLiteral("—");
    const Entry& e = entry(q.bank);
    if (captionText(e.question, false) != q.text)
        return QStringLiteral("—");
    return captionText(e.answers[size_t(e.right - 1)].caption, true);
}

QString duration(const ClassRecord& r)
{
    if (!r.started.isValid() || !r.finished.isValid())
        return QStringLiteral("—");
    // A clock set back during the test would give a negative span, which is shown as 0:00. Minutes
    // run on past 59: 3725 seconds give 62:05.
    const qint64 s = std::max<qint64>(0, r.started.secsTo(r.finished));
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString gradeBadge(const ClassRecord& r)
{
    // The grade rests on the count of right answers alone; r.of is only shown.
    const size_t rank = gradeRank(r.right);
    return QStringLiteral("<span class=\"grade %1\">%2</span> %3")
        .arg(QString::fromUtf8(gradeLook(rank).bubble), test().grades[rank].word, outOf(r.right, r.of));
}

QString when(const QDateTime& t) { return t.toString(QStringLiteral("dd.MM.yyyy HH:mm")); }

QString attemptTable(const ClassRecord& r)
{
    QString rows;
    // All five values go in with one call of arg, so a "%1" inside a question's or an answer's
    // text is not taken for a place to fill, as it could be with calls in a chain.
    for (const ClassRecord::Question& q : r.questions)
        rows += QStringLiteral("<tr><td class=\"num\">%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                    .arg(QString::number(q.bank), htmlEscaped(q.text), htmlEscaped(q.chosenText), htmlEscaped(rightAnswer(r, q)),
                         q.right ? QStringLiteral("<span class=\"yes\">%1</span>").arg(TeacherJournal::tr("верно"))
                                 : QStringLiteral("<span class=\"no\">%1</span>").arg(TeacherJournal::tr("неверно")));
    // gradeBadge and the rows are finished markup and go in unescaped; escaping them here would
    // show their tags as text.
    return QStringLiteral("<table class=\"attempt\"><caption>%1 · %2 · %3</caption>\n"
                          "<colgroup><col class=\"n\"><col class=\"q\"><col class=\"a\"><col class=\"a\">"
                          "<col class=\"v\"></colgroup>\n<thead><tr><th class=\"num\">№</th><th>%4</th><th>%5</th><th>%6</th>"
                          "<th></th></tr></thead>\n<tbody>\n%7</tbody></table>\n")
        .arg(htmlEscaped(when(r.finished)), gradeBadge(r), TeacherJournal::tr("время %1").arg(duration(r)),
             TeacherJournal::tr("Вопрос"), TeacherJournal::tr("Ответ ученика"), TeacherJournal::tr("Верный ответ"), rows);
}

// A pupil's line in the class's list: the attempts, the best and the last of them.
QString pupilRow(const std::vector<const ClassRecord*>& attempts)
{
    // Of equal results max_element keeps the first, which is the newer: with 6, 8, 8 from newest
    // to oldest it takes the second attempt. The list must not be empty; classSection makes one
    // only together with its first record.
    const ClassRecord* best =
        *std::max_element(attempts.begin(), attempts.end(), [](auto a, auto b) { return a->right < b->right; });
    const ClassRecord& last = *attempts.front();
    return QStringLiteral("<tr><td>%1</td><td class=\"num\">%2</td><td class=\"num\">%3</td><td>%4</td>"
                          "<td class=\"num\">%5</td><td class=\"num\">%6</td></tr>\n")
        .arg(htmlEscaped(pupilName(last)), QString::number(attempts.size()), outOf(best->right, best->of),
             gradeBadge(last), htmlEscaped(when(last.finished)), duration(last));
}

// A pupil's attempts with every question as asked, newest first.
QString pupilAnswers(const std::vector<const ClassRecord*>& attempts)
{
    // Attempts are joined without regard to case, so the heading takes the newest spelling.
    QString block = QStringLiteral("<h4>%1</h4>\n").arg(htmlEscaped(pupilName(*attempts.front())));
    for (const ClassRecord* r : attempts)
        block += attemptTable(*r);
    return block;
}

// What is counted for one question of the bank over the records of a class.
struct Tally {
    QString text;
    int asked = 0, right = 0;
    std::map<QString, int> wrong;  // wrong answers chosen, by text
};

QString questionRows(const std::vector<const ClassRecord*>& records)
{
    std::map<int, Tally> tallies;
    for (const ClassRecord* r : records)
        for (const ClassRecord::Question& q : r->questions) {
            Tally& t = tallies[q.bank];
            // Written anew for each record, so with records newest first the oldest wording
            // remains.
            t.text = q.text;
            ++t.asked;
            if (q.right)
                ++t.right;
            else
                ++t.wrong[q.chosenText];
        }
    struct Row {
        int bank, percent;
        QString html;
    };
    std::vector<Row> rows;
    for (const auto& [bankNo, t] : tallies) {
        // The share rounded to the nearest whole: 2 of 3 gives (400 + 3) / 6 = 67, where plain
        // division would give 66. asked cannot be 0, since a tally is made only when a question is
        // counted in it.
        const int percent = (200 * t.right + t.asked) / (2 * t.asked);
        const char* level = percent >= 75 ? "high" : percent >= 50 ? "middle" : "low";
        QString mostWrong = QStringLiteral("—");
        if (!t.wrong.empty()) {
            // Of answers chosen equally often, the first in the map's text order is named.
            const auto w = std::max_element(t.wrong.begin(), t.wrong.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
            mostWrong = QStringLiteral("%1 <small>(%2)</small>").arg(htmlEscaped(w->first), QString::number(w->second));
        }
        // data-bank and data-share are what kScript sorts the rows by, so they hold bare numbers.
        rows.push_back({bankNo, percent,
                        QStringLiteral("<tr data-bank=\"%1\" data-share=\"%2\"><td class=\"num\">%1</td><td>%3</td>"
                                       "<td class=\"num\"><span class=\"track %4\"><span class=\"fill\" "
                                       "style=\"width: %2%\"></span></span> %2 % <small>%5</small></td>"
                                       "<td>%6</td></tr>\n")
                            .arg(QString::number(bankNo), QString::number(percent), htmlEscaped(t.text),
                                 QString::fromLatin1(level), outOf(t.right, t.asked), mostWrong)});
    }
    // Stable, so questions with the same share keep their bank order; the page's script gives the
    // same order when it returns to hardest first.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.percent < b.percent; });
    QString html;
    for (const Row& r : rows)
        html += r.html;
    return html;
}

QString classSection(int index, const QString& name, const std::vector<const ClassRecord*>& records)
{
    // Pupils by the newest attempt first; a pupil's attempts together, newest first.
    std::vector<std::vector<const ClassRecord*>> pupils;
    // Leads from a pupil's name, case folded, to a place in pupils, which keeps the order of first
    // appearance that a map alone would lose. Two pupils of one class with the same name share one
    // entry.
    std::map<QString, size_t> pupilIndex;
    for (const ClassRecord* r : records) {
        const QString key = pupilName(*r).toCaseFolded();
        // The size before the insertion is the index the new list will get: with two pupils known,
        // a third name stores 2 and emplace_back then makes pupils[2]. For a known name nothing is
        // stored and the old index is used.
        const auto [it, added] = pupilIndex.try_emplace(key, pupils.size());
        if (added)
            pupils.emplace_back();
        pupils[it->second].push_back(r);
    }
    QString list, answers;
    for (const auto& attempts : pupils) {
        list += pupilRow(attempts);
        answers += pupilAnswers(attempts);
    }
    // The section's own words first, so that the last call, which puts in the records'
    // texts, reads nothing it put in for a place to fill.
    return QStringLiteral("<section class=\"class\" id=\"class-%10\"><h2>%9</h2>\n"
                          "<h3>%1</h3>\n<table class=\"pupils\">\n"
                          "<thead><tr><th>%2</th><th class=\"num\">%3</th><th class=\"num\">%4</th>"
                          "<th>%5</th><th class=\"num\">%6</th><th class=\"num\">%7</th></tr></thead>\n"
                          "<tbody>\n%11</tbody></table>\n"
                          "<h3>%8</h3>\n<table class=\"questions\">\n"
                          "<thead><tr><th class=\"num\">№</th><th>%14</th><th>%15</th>"
                          "<th>%16</th></tr></thead>\n<tbody>\n%12</tbody></table>\n"
                          "<h3>%17</h3>\n%13</section>\n")
        .arg(TeacherJournal::tr("Ученики, последние сверху"), TeacherJournal::tr("Ученик"),
             TeacherJournal::tr("Попыток"), TeacherJournal::tr("Лучшая"), TeacherJournal::tr("Последняя"),
             TeacherJournal::tr("Когда"), TeacherJournal::tr("Время"), TeacherJournal::tr("Вопросы, сначала трудные"))
        .arg(TeacherJournal::tr("Класс %1").arg(htmlEscaped(name)), QString::number(index), list,
             questionRows(records), answers, TeacherJournal::tr("Вопрос"), TeacherJournal::tr("Ответили верно"),
             TeacherJournal::tr("Чаще всего выбирали неверный"), TeacherJournal::tr("Ответы учеников"));
}

// A field a spreadsheet would take for a formula, kept as text by a leading apostrophe.
QString formulaGuarded(const QString& value)
{
    // The empty case is tested first because front() needs a character. "=1+2" becomes "'=1+2"; a
    // leading minus counts too, so "-5" becomes "'-5".
    if (!value.isEmpty() && QStringLiteral("=+-@\t\r").contains(value.front()))
        return u'\'' + value;
    return value;
}

}  // namespace

std::optional<ClassRecord> parseClassRecord(const QByteArray& json)
{
    // Text that is not JSON, or has no object at the top, gives an empty object here, which then
    // fails the format test.
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    if (text(o, "format") != QLatin1String("scribbix-class-record"))
        return std::nullopt;
    // Past the format test nothing is refused: a missing text stays empty, a missing number
    // becomes 0, and an unreadable time is invalid, which duration() shows as a dash.
    ClassRecord r;
    r.test = text(o, "test");
    r.computer = text(o, "computer");
    r.account = text(o, "account");
    r.name = text(o, "name");
    r.surname = text(o, "surname");
    r.classNo = text(o, "class_no");
    r.classLetter = text(o, "class_letter");
    r.started = QDateTime::fromString(text(o, "started"), Qt::ISODate);
    r.finished = QDateTime::fromString(text(o, "finished"), Qt::ISODate);
    r.right = o.value(QLatin1String("right")).toInt();
    r.of = o.value(QLatin1String("questions_per_test")).toInt();
    for (const QJsonValue v : o.value(QLatin1String("questions")).toArray()) {
        const QJsonObject q = v.toObject();
        // The values are given by position, in the same order as in recordsFromJournal.
        r.questions.push_back({q.value(QLatin1String("bank_number")).toInt(), text(q, "question"),
                               text(q, "chosen_text"), q.value(QLatin1String("chosen")).toInt(),
                               q.value(QLatin1String("right")).toBool()});
    }
    return r;
}

std::vector<ClassRecord> readClassFolder(const QString& folder)
{
    std::vector<ClassRecord> records;
    const QDir dir(folder);
    // A folder that does not exist lists nothing, and a file that cannot be opened or is no record
    // is passed over silently, so one bad file does not cost the others.
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            if (auto r = parseClassRecord(f.readAll()))
                records.push_back(std::move(*r));
    }
    return records;
}

std::vector<ClassRecord> recordsFromJournal(const std::vector<JournalRow>& rows)
{
    std::vector<ClassRecord> records;
    for (const JournalRow& row : rows) {
        // Computer, account and start are not filled in from a row, so the page shows a dash for
        // the time taken and the table leaves those columns empty.
        ClassRecord r;
        r.test = test().title;
        r.name = row.name;
        r.surname = row.surname;
        r.classNo = row.classNo;
        r.classLetter = row.classLetter;
        r.finished = row.finished;
        r.right = row.right;
        r.of = test().questionsPerTest;
        for (const Answered& a : row.answers) {
            // The row must hold a number of the bank and an answer counted from 1: chosen 4 reads
            // answers[3]. Taking the wording from the bank also lets rightAnswer match the
            // question later.
            const Entry& e = entry(a.question_id);
            r.questions.push_back({a.question_id, captionText(e.question, false),
                                   captionText(e.answers[size_t(a.chosen - 1)].caption, true), a.chosen, a.right});
        }
        records.push_back(std::move(r));
    }
    return records;
}

QByteArray teacherPage(const std::vector<ClassRecord>& records, const QDateTime& made)
{
    // Pointers spare copying the records; they hold as long as `records` is left unchanged, here
    // for the whole call.
    std::vector<const ClassRecord*> newestFirst;
    for (const ClassRecord& r : records)
        newestFirst.push_back(&r);
    // Everything below relies on this order: grouping by class and by pupil keeps it, so a pupil's
    // first record is the latest. Tests finished at the same moment stay as given.
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](auto a, auto b) { return a->finished > b->finished; });
    // Classes in the order of their years, then of their letters.
    std::map<std::pair<int, QString>, std::vector<const ClassRecord*>> classes;
    // Years compare as numbers, so 9 comes before 10, which as text would be the other way round.
    // A class number that is not a number counts as 0 and stands ahead of the years; the name then
    // tells such classes apart.
    for (const ClassRecord* r : newestFirst)
        classes[{r->classNo.toInt(), className(*r)}].push_back(r);

    QString nav, sections;
    int index = 0;
    for (const auto& [key, inClass] : classes) {
        const QString& name = key.second;
        // The link and the section's id must carry the same index. It is raised only in the call
        // below, after the link has used it, so the first class gets class-0 in both.
        nav += QStringLiteral("<a href=\"#class-%1\">%2 <small>(%3)</small></a>")
                   .arg(QString::number(index), htmlEscaped(name), QString::number(inClass.size()));
        sections += classSection(index++, name, inClass);
    }
    // The page's own words first, so that the last call, which puts in the records' texts,
    // reads nothing it put in for a place to fill.
    const QString page =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%2</title>\n<style>%5</style>\n</head>\n"
                       "<body data-by-number=\"%10\" data-hardest-first=\"%11\">\n"
                       "<header><h1>%2</h1>\n<p>%3 · "
                       "<a href=\"%6\">%4</a></p>\n"
                       "<nav>%7</nav></header>\n%8<script>%9</script>\n</body>\n</html>\n")
            .arg(TeacherJournal::tr("ru"), TeacherJournal::tr("Журнал учителя"),
                 TeacherJournal::tr("Результатов: %1 · составлен %2").arg(QString::number(records.size()), when(made)),
                 TeacherJournal::tr("все результаты таблицей для LibreOffice и Excel"))
            .arg(QString::fromUtf8(kStyle), htmlEscaped(kTeacherSpreadsheetName), nav,
                 sections.isEmpty() ? QStringLiteral("<p>%1</p>\n").arg(TeacherJournal::tr("Пока ни одного результата."))
                                    : sections,
                 QString::fromUtf8(kScript), htmlEscaped(TeacherJournal::tr("по номеру")),
                 htmlEscaped(TeacherJournal::tr("сначала трудные")));
    return page.toUtf8();
}

QByteArray teacherSpreadsheet(const std::vector<ClassRecord>& records)
{
    // The order here and the order of the fields in each record's line below must change together.
    QStringList header{TeacherJournal::tr("Класс"),  TeacherJournal::tr("Фамилия"),
                       TeacherJournal::tr("Имя"),    TeacherJournal::tr("Начало"),
                       TeacherJournal::tr("Конец"),  TeacherJournal::tr("Верно"),
                       TeacherJournal::tr("Из"),     TeacherJournal::tr("Компьютер"),
                       TeacherJournal::tr("Учётная запись"), TeacherJournal::tr("Тест")};
    // The longest record sets the number of columns, three for each question: ten questions make
    // 10 + 30 = 40. A record with fewer questions has fewer fields in its line.
    size_t most = 0;
    for (const ClassRecord& r : records)
        most = std::max(most, r.questions.size());
    for (size_t n = 1; n <= most; ++n)
        header << TeacherJournal::tr("Вопрос %1").arg(n) << TeacherJournal::tr("Ответ %1").arg(n)
               << TeacherJournal::tr("Итог %1").arg(n);
    // Takes the list by value, as it changes the fields. The header and the records' lines both
    // pass through here, so the guard covers them alike.
    const auto line = [](QStringList fields) {
        for (QString& f : fields)
            f = formulaGuarded(f);
        return csvLine(fields);
    };
    // The UTF-8 byte order mark, by which Excel knows the encoding when it opens the file; without
    // it Cyrillic letters can come out garbled.
    QByteArray csv = QByteArray("\xEF\xBB\xBF") + line(header);
    const QString iso = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    for (const ClassRecord& r : records) {
        // An invalid time gives an empty field, so the columns after it stay in place.
        QStringList fields{className(r),          r.surname,      r.name, r.started.toString(iso),
                           r.finished.toString(iso), QString::number(r.right), QString::number(r.of),
                           r.computer,            r.account,      r.test};
        for (const ClassRecord::Question& q : r.questions)
            fields << QString::number(q.bank) << q.chosenText
                   << (q.right ? TeacherJournal::tr("верно") : TeacherJournal::tr("неверно"));
        csv += line(fields);
    }
    return csv;
}

}  // namespace quiz
