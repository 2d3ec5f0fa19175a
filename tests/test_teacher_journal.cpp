// The teacher's journal: records read back as the program writes them, the page's classes,
// pupils and questions, text from a record shown as text, and the spreadsheet's fields.
#include "quiz/bank.h"
#include "quiz/class_record.h"
#include "quiz/journal_page.h"
#include "quiz/teacher_journal.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// Builds finished tests from the question bank, passes them through the program's own writer and
// parser, and checks what the teacher gets from them: the HTML page, the spreadsheet and the
// records read from a folder or a journal. `test` makes the state, `record` turns it into a parsed
// class record, and `answerText` takes the expected captions from the bank at run time. Several
// expected strings spell out ten questions per test, so they depend on the bank keeping that size.
// Times made with this zone have a fixed offset of three hours, whatever the machine's own zone.
const QTimeZone kZone(3 * 3600);

// A test of `name` in class `classNo` `letter`, finished `minute` minutes after nine, with
// the first `right` of its questions (bank entries 1, 2, ...) answered right and the rest
// with answer `wrongChoice` (or the next one where that is the right one).
quiz::State test(const QString& name, const QString& classNo, const QString& letter, int right, int wrongChoice = 1)
{
    quiz::State s;
    s.pupil_name = name;
    s.pupil_surname = QStringLiteral("Орлова");
    s.class_no = classNo;
    s.class_letter = letter;
    for (int k = 1; k <= quiz::test().questionsPerTest; ++k) {
        const int rightAnswer = quiz::entry(k).right;
        // A wrong choice must never coincide with the right answer, so a clash moves on by one
        // within 1..4: right 2 and wrongChoice 2 give 3, right 4 and wrongChoice 4 wrap round to
        // 1.
        const int chosen = k <= right ? rightAnswer : (wrongChoice == rightAnswer ? wrongChoice % 4 + 1 : wrongChoice);
        s.answered.push_back({k, chosen, chosen == rightAnswer});
    }
    s.right_count = right;
    return s;
}

// The record goes through the written bytes and back, so tests that use it depend on the writer
// and the parser agreeing. `minute` has to stay within 0..59, or QTime is invalid.
quiz::ClassRecord record(const quiz::State& s, int minute)
{
    const QDateTime start(QDate(2027, 1, 3), QTime(9, minute), kZone);
    const auto r = quiz::parseClassRecord(
        quiz::classRecord(s, {start, start.addSecs(185), QStringLiteral("pc"), QStringLiteral("pupil"), 7}));
    return r.value();
}

QString answerText(int k, int j)
{
    // Answers count from 1 and the array from 0, so `j` must be at least 1. Whitespace is closed
    // up before the first three characters are dropped; the other way round, leading blanks would
    // shift the cut.
    return QString::fromUtf8(quiz::entry(k).answers[size_t(j - 1)].caption).simplified().mid(3);
}

}  // namespace

class TestTeacherJournal : public QObject {
    Q_OBJECT

private slots:
    void readsWhatIsWritten()
    {
        // Six right answers of ten leave questions 7 to 10 wrong, so the loop below compares both
        // kinds.
        const quiz::State s = test(QStringLiteral("Юля"), "3", "Б", 6);
        const quiz::ClassRecord r = record(s, 15);
        QCOMPARE(r.name, QStringLiteral("Юля"));
        QCOMPARE(r.surname, QStringLiteral("Орлова"));
        QCOMPARE(r.classNo + r.classLetter, QStringLiteral("3Б"));
        QCOMPARE(r.test, quiz::test().title);
        QCOMPARE(r.started, QDateTime(QDate(2027, 1, 3), QTime(9, 15), kZone));
        QCOMPARE(r.started.secsTo(r.finished), 185);
        QCOMPARE(r.right, 6);
        QCOMPARE(r.of, quiz::test().questionsPerTest);
        // QCOMPARE leaves the test function on a mismatch, so the sizes are known to agree before
        // the loop indexes both lists.
        QCOMPARE(r.questions.size(), s.answered.size());
        for (size_t n = 0; n < s.answered.size(); ++n) {
            QCOMPARE(r.questions[n].bank, s.answered[n].question_id);
            QCOMPARE(r.questions[n].chosen, s.answered[n].chosen);
            QCOMPARE(r.questions[n].right, s.answered[n].right);
            QCOMPARE(r.questions[n].chosenText, answerText(s.answered[n].question_id, s.answered[n].chosen));
        }
        // Two different refusals: sound JSON with a foreign format name, then text torn off inside
        // a string.
        QVERIFY(!quiz::parseClassRecord("{\"format\": \"something else\"}"));
        QVERIFY(!quiz::parseClassRecord("{\"format\": \"scribbix-cl"));
    }

    // Only whole records: a temporary file, another JSON file and a torn one are passed over.
    void readsTheFolder()
    {
        QTemporaryDir dir;
        // A failed QVERIFY in here returns from the lambda alone; the test is marked failed but
        // runs on. The file is closed, and so flushed, when `f` goes out of scope, before the
        // folder is read.
        const auto put = [&](const QString& name, const QByteArray& bytes) {
            QFile f(QDir(dir.path()).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        const QDateTime start(QDate(2027, 1, 3), QTime(9, 0), kZone);
        const QByteArray whole = quiz::classRecord(test("Аня", "2", "А", 3), {start, start, "pc", "a", 1});
        put("a.json", whole);
        // The bytes are those of a complete record, so the name alone has to keep this file out;
        // the same goes for notes.txt.
        put(".a.json.4711-0.tmp", whole);
        put("b.json", whole.left(whole.size() / 2));
        put("c.json", "{\"x\": 1}");
        put("notes.txt", whole);
        const std::vector<quiz::ClassRecord> read = quiz::readClassFolder(dir.path());
        QCOMPARE(read.size(), size_t(1));
        QCOMPARE(read[0].name, QStringLiteral("Аня"));
    }

    // Classes by year, then letter; in each the pupils by their newest test, a pupil's
    // tests together with their count and best; each test's questions with the answer
    // chosen and the right one.
    void classesAndPupils()
    {
        // Class 10 comes first here, and would also come before 2 if compared as text, so the
        // expected order needs a numeric sort. Юля has 4, 8 and 5 right: three tests, best 8,
        // newest 5. Her last test is later than Вера's, which puts her first.
        const std::vector<quiz::ClassRecord> records{
            record(test("Аня", "10", "А", 9), 1), record(test("Юля", "2", "Б", 4), 2),
            record(test("Вера", "2", "Б", 7), 3), record(test("Юля", "2", "Б", 8), 4),
            record(test("Юля", "2", "Б", 5), 5),
        };
        const QString page = QString::fromUtf8(quiz::teacherPage(records, QDateTime::currentDateTime()));
        const qsizetype second = page.indexOf(QStringLiteral("<h2>Класс 2 Б</h2>"));
        const qsizetype tenth = page.indexOf(QStringLiteral("<h2>Класс 10 А</h2>"));
        // indexOf gives -1 for a missing heading, and these two comparisons reject that for either
        // class before the slice is cut.
        QVERIFY(second > 0 && tenth > second);
        const QString classB = page.mid(second, tenth - second);
        // The captures are the name, the number of tests, the best result and the newest result.
        const QRegularExpression pupilRow(QStringLiteral("<tr><td>Орлова (\\S+)</td><td class=\"num\">(\\d+)</td>"
                                                         "<td class=\"num\">(\\d+) из 10</td><td>.*?</span> (\\d+) из 10"));
        QStringList rows;
        for (const auto& m : pupilRow.globalMatch(classB))
            rows << m.captured(1) + " " + m.captured(2) + " " + m.captured(3) + " " + m.captured(4);
        QCOMPARE(rows, (QStringList{"Юля 3 8 5", "Вера 1 7 7"}));

        const qsizetype answers = classB.indexOf(QStringLiteral("<h3>Ответы учеников</h3>"));
        QVERIFY(answers > 0);
        const QString q1 = QString::fromUtf8(quiz::entry(1).question).simplified().toHtmlEscaped();
        const QString right1 = answerText(1, quiz::entry(1).right).toHtmlEscaped();
        // The chosen and the right answer are the same text here, hence %2 twice. The search
        // starts at the answers heading, so a match further up does not count.
        QVERIFY2(classB.indexOf(QStringLiteral("<td>%1</td><td>%2</td><td>%2</td><td><span class=\"yes\">верно")
                                    .arg(q1, right1),
                                answers) > 0,
                 "a question answered right, with its text and answer");
        const QString q10 = QString::fromUtf8(quiz::entry(10).question).simplified().toHtmlEscaped();
        // Index 9 is question 10, which is wrong in a test with four right.
        const int chosen10 = test("Юля", "2", "Б", 4).answered[9].chosen;
        QVERIFY2(classB.contains(QStringLiteral("<td>%1</td><td>%2</td><td>%3</td><td><span class=\"no\">неверно")
                                     .arg(q10, answerText(10, chosen10).toHtmlEscaped(),
                                          answerText(10, quiz::entry(10).right).toHtmlEscaped())),
                 "a question answered wrong, with the answer chosen and the right one");
        QCOMPARE(classB.count(QStringLiteral("<table class=\"attempt\">")), 4);
        // Self-contained, and whole without its script: nothing fetched, nothing hidden.
        for (const char* outside : {"http:", "https:", "src=", "<link", "@import", "url("})
            QVERIFY2(!page.contains(QLatin1String(outside)), outside);
        // Keeps what lies between the first closing style tag and the first script, so words in
        // the CSS or the script cannot affect the checks on the body.
        const QString body = page.section(QStringLiteral("</style>"), 1).section(QStringLiteral("<script>"), 0, 0);
        QVERIFY(body.contains(QStringLiteral("<h2>Класс 10 А</h2>")));
        QVERIFY(!body.contains(QStringLiteral("hidden")) && !body.contains(QStringLiteral("display")));
        QVERIFY(classB.contains(QStringLiteral("время 3:05")));
    }

    // Share right, most chosen wrong answer, hardest first.
    void questions()
    {
        // The wrong choices are 3, 3 and 4, so that one wrong answer can lead by two to one.
        std::vector<quiz::ClassRecord> records{record(test("А", "4", "В", 2, 3), 1), record(test("Б", "4", "В", 6, 3), 2),
                                               record(test("В", "4", "В", 6, 4), 3)};
        const QString page = QString::fromUtf8(quiz::teacherPage(records, QDateTime::currentDateTime()));
        // The greedy `.*` runs to the last cell of the row, which makes the third capture the most
        // chosen wrong answer. As the dot stops at a line break, this needs each table row on a
        // line of its own.
        const QRegularExpression row(QStringLiteral("<tr data-bank=\"(\\d+)\" data-share=\"(\\d+)\">.*<td>(.*?)</td></tr>"));
        QStringList order;
        QMap<int, QString> mostWrong;
        for (const auto& m : row.globalMatch(page)) {
            order << m.captured(1) + ":" + m.captured(2);
            mostWrong[m.captured(1).toInt()] = m.captured(3);
        }
        // Questions 7..10 right by none, 3..6 by two of three, 1..2 by all.
        QCOMPARE(order, (QStringList{"7:0", "8:0", "9:0", "10:0", "3:67", "4:67", "5:67", "6:67", "1:100", "2:100"}));
        QCOMPARE(mostWrong[1], QStringLiteral("—"));
        // The count of 2 holds as long as 3 is not the right answer to question 7; if it were, all
        // three pupils would have chosen 4.
        const int wrong7 = test("А", "4", "В", 2, 3).answered[6].chosen;
        QCOMPARE(mostWrong[7], QStringLiteral("%1 <small>(2)</small>").arg(answerText(7, wrong7).toHtmlEscaped()));
    }

    // A typed name, however it looks, is text on the page: markup, entities, quotes and the
    // markers of Qt's own formatting.
    void namesAreText()
    {
        quiz::State s = test(QStringLiteral("<script>alert(1)</script>"), "<b>3</b>", "&amp;", 5);
        // The %1 and %2 would be replaced by later values if the page put names in through chained
        // arg() calls.
        s.pupil_surname = QStringLiteral("\"%1' %2 <img src=x onerror=alert(2)>");
        const QString page = QString::fromUtf8(quiz::teacherPage({record(s, 1)}, QDateTime::currentDateTime()));
        QVERIFY(!page.contains(QStringLiteral("<script>alert")));
        QVERIFY(!page.contains(QStringLiteral("<img")));
        QVERIFY(!page.contains(QStringLiteral("<b>3")));
        // The typed class letter is already an entity, so its ampersand must be escaped again for
        // the reader to see what was typed.
        QVERIFY(page.contains(QStringLiteral("&lt;b&gt;3&lt;/b&gt; &amp;amp;")));
        QVERIFY(page.contains(QStringLiteral("&quot;%1&#39; %2 &lt;img src=x onerror=alert(2)&gt; "
                                             "&lt;script&gt;alert(1)&lt;/script&gt;")));
        QCOMPARE(page.count(QStringLiteral("<script>")), 1);  // the page's own
    }

    // Fields holding a semicolon or quotes are quoted with inner quotes doubled, and text
    // beginning with =, @, + or - gets an apostrophe in front so that a spreadsheet does not take
    // it for a formula.
    void spreadsheet()
    {
        quiz::State s = test(QStringLiteral("=HYPERLINK(\"x\")"), "3", "А", 4);
        s.pupil_surname = QStringLiteral("Ким; \"Ли\"");
        const QByteArray csv = quiz::teacherSpreadsheet({record(s, 1), record(test("@SUM", "3", "А", 2), 2)});
        // The three leading bytes are the UTF-8 byte order mark, which tells spreadsheet programs
        // how to read the Cyrillic text.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF" "Класс;Фамилия;Имя;Начало;Конец;Верно;Из;"));
        // Splitting at the line feed alone leaves the carriage return on each line, which lets the
        // checks below confirm the CRLF endings.
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(lines.size(), 4);  // the header, two records and what follows the last line end
        QVERIFY(lines[0].endsWith(";Вопрос 10;Ответ 10;Итог 10\r"));
        QVERIFY2(lines[1].startsWith("3 А;\"Ким; \"\"Ли\"\"\";\"'=HYPERLINK(\"\"x\"\")\";2027-01-03 09:01:00;"
                                     "2027-01-03 09:04:05;4;10;pc;pupil;"),
                 lines[1].constData());
        // Without a semicolon or quote in it, the name gets the apostrophe but no quoting.
        QVERIFY(lines[2].startsWith("3 А;Орлова;'@SUM;"));
        QVERIFY(lines[1].endsWith(";10;" + answerText(10, s.answered[9].chosen).toUtf8() + ";неверно\r"));
        for (const char* typed : {"+1", "-1", "@x", "=1"})
            QVERIFY(quiz::teacherSpreadsheet({record(test(typed, "3", "А", 2), 2)}).contains(";'" + QByteArray(typed) + ";"));
    }

    // With no class folder, the working folder's journal: its lines with the bank's texts.
    void fromTheJournal()
    {
        const quiz::State s = test(QStringLiteral("Аня"), "3", "А", 7);
        // No zone is given, so this is local time, unlike the class records above.
        const QDateTime finished(QDate(2027, 1, 3), QTime(10, 0));
        const auto records =
            quiz::recordsFromJournal(quiz::journalRows(quiz::journalHeader() + quiz::journalLine(s, finished)));
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].name, QStringLiteral("Аня"));
        QCOMPARE(records[0].right, 7);
        QCOMPARE(records[0].finished, finished);
        QCOMPARE(records[0].questions.size(), size_t(10));
        QCOMPARE(records[0].questions[9].chosenText, answerText(10, s.answered[9].chosen));
        QCOMPARE(records[0].questions[9].text, QString::fromUtf8(quiz::entry(10).question).simplified());
    }
};

// The tests run under a QCoreApplication and need no display. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTeacherJournal)
#include "test_teacher_journal.moc"
