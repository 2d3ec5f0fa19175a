// The journal's page: the pupils newest first with their grades, a bar per question showing
// how often it was answered right, names shown as text whatever they hold, and nothing
// that reaches outside the file.
#include "quiz/bank.h"
#include "quiz/journal_page.h"
#include "testing/helpers.h"

#include <QTest>

namespace {

const QDateTime kMonday(QDate(2026, 3, 2), QTime(9, 5, 7));

// A test in which the questions `asked` were answered, those in `rightOnes` rightly.
QByteArray line(const QString& name, const QString& surname, const QString& classNo, const QDateTime& when,
                const std::vector<int>& asked, const QList<int>& rightOnes)
{
    quiz::State s;
    s.pupil_name = name;
    s.pupil_surname = surname;
    s.class_no = classNo;
    s.class_letter = "Б";
    for (int k : asked) {
        const bool right = rightOnes.contains(k);
        s.answered.push_back({k, right ? quiz::entry(k).right : quiz::entry(k).right % 4 + 1, right});
        s.right_count += right ? 1 : 0;
    }
    return quiz::journalLine(s, when);
}

const std::vector<int> kFirstTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

QString page()
{
    const QByteArray journal = quiz::journalLead({}) +
        line("Маша", "Иванова", "2", kMonday, kFirstTen, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) +
        line("<b>Ваня</b> & \"Ко\"", "<script>alert('x')</script>", "2", kMonday.addSecs(600), kFirstTen, {1, 2, 3}) +
        line("Оля", "Ким", "2", kMonday.addDays(1), {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}, {1, 11, 13, 14, 15});
    return QString::fromUtf8(quiz::journalPage(quiz::journalRows(journal)));
}

}  // namespace

class TestJournalPage : public QObject {
    Q_OBJECT
private slots:
    // On the test of twenty-one questions, so that the shipped test's own count pins nothing.
    void initTestCase() { testing_rig::useFixture("twenty_one_questions"); }
    // Newest first: date, name (surname first), class, the grade in the results screen's
    // words, and the count of right answers.
    void pupilsNewestFirst()
    {
        const QString p = page();
        const qsizetype olya = p.indexOf("<td class=\"name\">Ким Оля</td>"), vanya = p.indexOf("&lt;b&gt;Ваня"),
                        masha = p.indexOf("<td class=\"name\">Иванова Маша</td>");
        QVERIFY(olya > 0 && olya < vanya && vanya < masha);
        QVERIFY(p.contains("<td class=\"when\">03.03.2026<br>09:05</td><td class=\"name\">Ким Оля</td><td class=\"class\">2 Б</td>"
                           "<td class=\"grade-cell\"><span class=\"grade img_norm\">Неплохо</span></td><td class=\"count\">5 из 10</td>"));
        QVERIFY(p.contains("<span class=\"grade img_bad\">Нужно будет пройти тест ещё раз</span></td>"
                           "<td class=\"count\">3 из 10</td>"));
        QVERIFY(p.contains("<span class=\"grade img_best\">Просто умница</span></td><td class=\"count\">10 из 10</td>"));
        QVERIFY(p.contains("тестов: 3 · в среднем 6,0 из 10 · последний 03.03.2026 09:05"));
    }

    // A long journal's page lists its newest pupils only, says how many of all it shows,
    // and counts every test in its figures and bars.
    void longJournalShowsTheNewest()
    {
        quiz::JournalPage page;
        const int tests = int(quiz::JournalPage::kPupilsShown) + 100;
        for (int i = 0; i < tests; ++i) {
            const QByteArray l = line(QString("Ученик%1").arg(i), "Ким", "2", kMonday.addSecs(60 * i), kFirstTen,
                                      i % 4 == 0 ? QList<int>{1} : QList<int>{});
            page.add(quiz::journalRows(quiz::journalLead({}) + l).at(0));
        }
        const QString p = QString::fromUtf8(page.bytes());
        QCOMPARE(p.count("<td class=\"name\">"), int(quiz::JournalPage::kPupilsShown));
        QVERIFY(p.contains(QString("Ким Ученик%1<").arg(tests - 1)));
        QVERIFY(p.contains("Ким Ученик100<"));
        QVERIFY(!p.contains("Ким Ученик99<"));
        QVERIFY(p.contains("Ученики, последние сверху: 500 из 600, все тесты — в журнале"));
        QVERIFY(p.contains("тестов: 600 · "));
        QVERIFY(p.contains("25 % <small>150 из 600</small>"));
    }

    // A name is shown as the text it is: markup in it is escaped, never obeyed, and the
    // page holds no script, nothing fetched and no link out.
    void namesShownAsText()
    {
        const QString p = page();
        QVERIFY(p.contains("<td class=\"name\">&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &lt;b&gt;Ваня&lt;/b&gt; &amp; "
                           "&quot;Ко&quot;</td>"));
        for (const char* outward : {"<script", "<b>", "http:", "https:", "src=", "href=", "url(", "@import", "<link"})
            QVERIFY2(!p.contains(outward, Qt::CaseInsensitive), outward);
    }

    // Each of the twenty questions has its bar: the share of right answers among the times
    // it was asked, coloured by how well it went; a question never asked says so.
    void barPerQuestion_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("level");  // empty: never asked
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("count");
        QTest::newRow("asked thrice, right thrice") << 1 << "high" << 100 << "3 из 3";
        QTest::newRow("asked thrice, right twice") << 3 << "middle" << 67 << "2 из 3";
        QTest::newRow("asked thrice, right once") << 4 << "low" << 33 << "1 из 3";
        QTest::newRow("asked twice, right once") << 6 << "middle" << 50 << "1 из 2";
        QTest::newRow("asked once, right once") << 15 << "high" << 100 << "1 из 1";
        QTest::newRow("asked once, never right") << 12 << "low" << 0 << "0 из 1";
        QTest::newRow("never asked") << 20 << "" << 0 << "";
    }
    void barPerQuestion()
    {
        QFETCH(int, k);
        QFETCH(QString, level);
        QFETCH(int, percent);
        QFETCH(QString, count);
        const QString p = page();
        QCOMPARE(p.count("<li>"), 21);
        const qsizetype at = p.indexOf(QString("<li><span class=\"no\">%1</span>").arg(k));
        QVERIFY(at > 0);
        const QString row = p.mid(at, p.indexOf("</li>", at) - at);
        const QString bar =
            level.isEmpty()
                ? QString("<span class=\"track\"></span><span class=\"none\">не задавался</span>")
                : QString("<span class=\"track %1\"><span class=\"fill\" style=\"width: %2%\"></span></span>"
                          "<span class=\"share %1\">%2 % <small>%3</small></span>")
                      .arg(level, QString::number(percent), count);
        QVERIFY2(row.contains(bar), qPrintable(row));
    }

    // Each bar is named by its topic in a few words, and carries the question's whole text
    // for the pointer to show.
    void barsNamedByTopic()
    {
        const QString p = page();
        QVERIFY(p.contains("<span class=\"topic\" title=\"Используя какие инструменты, получен данный рисунок\">"
                           "Инструменты: клевер с божьими коровками</span>"));
        QVERIFY(p.contains("<span class=\"topic\" title=\"Какой из перечисленных инструментов отсутствует в "
                           "графическом редакторе Scribbix\">Какого инструмента нет</span>"));
    }

    // A pasted name of any length takes one table cell of a readable size.
    void longNameCut()
    {
        const QByteArray journal = quiz::journalLead({}) +
            line(QString(1 << 20, u'ы'), "Ли", "2", kMonday, kFirstTen, {});
        const QString p = QString::fromUtf8(quiz::journalPage(quiz::journalRows(journal)));
        QVERIFY(p.contains("<td class=\"name\">Ли " + QString(57, u'ы') + "…</td>"));
        QVERIFY(p.size() < 20000);
    }
};

QTEST_MAIN(TestJournalPage)
#include "test_journal_page.moc"
