// Every text the program shows can be translated: under a translator that marks each text
// it is asked for, every caption of every window, menu, button and box comes out marked,
// except the test file's own texts and what the pupil typed.
#include "testing/rig.h"

#include "quiz/bank.h"
#include "quiz/grades.h"
#include "quiz/journal.h"
#include "quiz/journal_page.h"
#include "quiz/teacher_journal.h"
#include "quiz/results.h"
#include "app/language.h"
#include "app/messages.h"

#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

using testing_rig::Rig;

namespace {

// Marks every text and notes what it was asked for, by context.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (!source || !*source)
            return {};
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return QStringLiteral("⟦%1⟧").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
    mutable QSet<std::pair<QString, QString>> asked;
};

// The text of a <source> element; lupdate writes control characters as <byte value="xd"/>.
QString sourceText(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("source")) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value("value").toString().remove('x').toUShort(nullptr, 16));
        if (xml.atEnd())
            break;
    }
    return text;
}

// The texts the translation file offers translators, by context.
QSet<std::pair<QString, QString>> translationFileTexts()
{
    QFile file(QStringLiteral(TS_FILE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", TS_FILE);
    QSet<std::pair<QString, QString>> texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("context"))
            context.clear();
        else if (xml.name() == QLatin1String("name") && context.isEmpty())
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            texts.insert({context, sourceText(xml)});
    }
    return texts;
}

bool marked(const QString& text) { return text.startsWith(QStringLiteral("⟦")) && text.contains(QStringLiteral("⟧")); }

// The texts that come from the test file: translated by a test file of their own language.
QSet<QString> testFileTexts()
{
    QSet<QString> texts{quiz::test().title};
    for (const auto& [window, captions] : quiz::test().texts)
        for (const auto& [name, caption] : captions)
            texts << QString::fromUtf8(caption);
    for (const quiz::Entry& e : quiz::bank()) {
        texts << QString::fromUtf8(e.question);
        for (const quiz::Answer& a : e.answers)
            texts << QString::fromUtf8(a.caption);
    }
    return texts;
}

// What a window shows that is neither marked nor the test file's: its title, labels,
// buttons and menu items, the pupil's name in front of the instructions left out. The
// results' number labels hold placeholders until the results.
QStringList untranslated(kit::Form& w, const QString& pupilName = {})
{
    static const QSet<QString> fromFile = testFileTexts();
    QStringList found;
    const auto check = [&](const QString& where, QString text) {
        if (!pupilName.isEmpty() && text.startsWith(pupilName))
            text = text.mid(pupilName.size());
        if (!text.isEmpty() && !marked(text) && !fromFile.contains(text))
            found << where + ": " + text;
    };
    check("title", w.windowTitle());
    for (kit::Label* l : w.findChildren<kit::Label*>())
        if (!l->parentWidget() || l->parentWidget()->objectName() != "pnl_last" || l->objectName() == "lbl98")
            check(l->objectName(), l->caption());
    for (kit::Button* b : w.findChildren<kit::Button*>())
        check(b->objectName(), b->text());
    for (QAction* a : w.menuBar()->actions()) {
        check("menu", a->text());
        if (a->menu())
            for (QAction* item : a->menu()->actions())
                check("menu", item->text());
    }
    return found;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
    MarkingTranslator marker_;

private slots:
    void initTestCase() { QVERIFY(QCoreApplication::installTranslator(&marker_)); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&marker_); }

    // Every window as it is built: all its captions go through the translator.
    void windowsAsBuilt()
    {
        Rig rig;
        QCOMPARE(untranslated(rig.main()), QStringList{});
        for (int i = 0; i < 4; ++i)
            QCOMPARE(untranslated(rig.info(i)), QStringList{});
        QCOMPARE(untranslated(rig.mascot()), QStringList{});
    }

    // The texts set while the program runs: the sound switch, the registration's message,
    // "Результат", the count and the verdict, the error box.
    void textsSetLater()
    {
        testing_rig::InTemporaryFolder folder;
        Rig rig([](Rig& r) { r.audio.missing.insert("next.wav"); });
        auto& w = rig.main();
        rig.toRegistration();  // "Далее" plays the click, whose player never opened
        QVERIFY(!rig.dialogs.shown.empty());
        QVERIFY(marked(rig.dialogs.shown.back().text));
        w.switchSound();
        QVERIFY(marked(w.action("N3")->text()));
        rig.click("btn4");
        QVERIFY(marked(rig.dialogs.shown.back().caption));
        QVERIFY(marked(rig.dialogs.shown.back().text));
        rig.fillRegistration("Маша", "Петрова", "3", "А");
        rig.click("btn4");
        rig.click("btn5");
        for (int n = 1; n <= 10; ++n) {
            rig.answer(n % 2 == 0);
            QVERIFY(marked(w.button("btn1")->text()));
            rig.click("btn1");
        }
        QVERIFY(w.shown("pnl_last"));
        QCOMPARE(untranslated(w, "Маша"), QStringList{});
        // The verdict is the test's own text, shown as its file has it.
        const std::array<const char*, 3> lines{"lbl100", "lbl101", "lbl102"};
        for (size_t i = 0; i < lines.size(); ++i)
            QCOMPARE(w.label(lines[i])->caption(), quiz::verdictLine(quiz::gradeFor(w.state.right_count).lines[i], "Маша"));
    }

    // The program speaks the first of the desktop's languages it has a translation for, and
    // Russian where it has none or no language is chosen.
    void languageFollowsTheDesktop_data()
    {
        QTest::addColumn<QLocale>("desktop");
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QLocale("en_US") << "en";
        QTest::newRow("British English") << QLocale("en_GB") << "en";
        QTest::newRow("Russian") << QLocale("ru_RU") << "ru";
        QTest::newRow("German, no translation") << QLocale("de_DE") << "ru";
        QTest::newRow("none chosen") << QLocale::c() << "ru";
    }
    void languageFollowsTheDesktop()
    {
        QFETCH(QLocale, desktop);
        QFETCH(QString, language);
        QCOMPARE(app::languageFor(desktop), language);
    }

    // In English the program's own texts are English and the test's stay as its file has
    // them: the buttons, the menu, the count of the results, a question and its answers.
    void inEnglish()
    {
        QTranslator english;
        QVERIFY(english.load(":/i18n/scribbix_en"));
        QCoreApplication::removeTranslator(&marker_);
        QCoreApplication::installTranslator(&english);
        {
            Rig rig;
            auto& w = rig.main();
            QCOMPARE(w.button("btn3")->text(), QString("Next"));
            QCOMPARE(w.menuBar()->actions().first()->text(), QString("File"));
            rig.startTest("Маша");
            QCOMPARE(w.label("lbl104")->caption(), QString("Click on\r\nthe right answer"));
            const quiz::Entry& e = quiz::entry(w.state.question_id);
            QCOMPARE(w.label(e.questionLabel)->caption(), QString::fromUtf8(e.question));
            QCOMPARE(w.label(e.answers[0].label)->caption(), QString::fromUtf8(e.answers[0].caption));
            rig.answer(true);
            QCOMPARE(w.label("lbl_yes")->caption(), QString("Yes, that is right!"));
            QCOMPARE(w.button("btn1")->text(), QString("Next question"));
        }
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::installTranslator(&marker_);
    }

    // In English the journal's page and the teacher's journal speak English, the test's own
    // words left as its file has them; the journal's columns keep their Russian names, so that
    // a journal begun under English is read back under Russian, as a class's other computers
    // read it.
    void journalsInEnglish()
    {
        testing_rig::InTemporaryFolder folder;
        quiz::State s;
        s.pupil_name = "Маша";
        s.pupil_surname = "Петрова";
        s.class_no = "3";
        s.class_letter = "А";
        for (int n = 1; n <= quiz::test().questionsPerTest; ++n)
            s.answered.push_back({n, n == 1 ? quiz::entry(n).right : quiz::entry(n).right % 4 + 1, n == 1});
        s.right_count = 1;
        const QDateTime finished(QDate(2027, 1, 3), QTime(9, 15));
        QCoreApplication::removeTranslator(&marker_);
        const QByteArray russianHeader = quiz::journalHeader();
        QTranslator english;
        QVERIFY(english.load(":/i18n/scribbix_en"));
        QCoreApplication::installTranslator(&english);
        QFile journal(quiz::kJournalFileName);
        QVERIFY(journal.open(QIODevice::WriteOnly));
        QCOMPARE(quiz::journalHeader(), russianHeader);
        journal.write(quiz::journalHeader() + quiz::journalLine(s, finished));
        journal.close();
        const QString page = QString::fromUtf8(quiz::journalPage({{finished, s.pupil_name, s.pupil_surname, s.class_no, s.class_letter, s.right_count, s.answered}}));
        const QString teacherPage = QString::fromUtf8(quiz::teacherPage({}, finished));
        const QByteArray spreadsheet = quiz::teacherSpreadsheet({});
        QCoreApplication::removeTranslator(&english);

        for (const char* words : {"<html lang=\"en\">", "<h1>Results journal</h1>", "<th>Pupil</th>", "1 of ",
                                  "How often each question was answered right"})
            QVERIFY2(page.contains(words), words);
        QVERIFY(page.contains(quiz::gradeFor(1).word));
        QVERIFY(page.contains(quiz::test().journalTitle));
        QVERIFY(teacherPage.contains("<h1>Teacher's journal</h1>"));
        QVERIFY(teacherPage.contains("data-by-number=\"by number\""));
        QVERIFY(spreadsheet.startsWith("\xEF\xBB\xBF" "Class;Surname;First name;"));

        std::vector<quiz::JournalRow> read;
        const quiz::JournalCount count =
            quiz::forEachJournalRow(folder.path(), [&read](const quiz::JournalRow& r) { read.push_back(r); });
        QCOMPARE(count.unreadable, qint64(0));
        QCOMPARE(read.size(), size_t(1));
        QCOMPARE(read[0].surname, s.pupil_surname);
        QCOMPARE(read[0].right, 1);
        QCOMPARE(read[0].answers.size(), s.answered.size());
        QVERIFY(!read[0].answers[1].right);
        QCoreApplication::installTranslator(&marker_);
    }

    // Each way a file can fail to be written has a reason of its own, in Russian and in
    // English, so that the teacher learns which it was; none falls back on the error code's.
    void everyFileFailureHasAReasonOfItsOwn()
    {
        const auto reasons = [] {
            QStringList all;
            for (int kind = kit::FileFailure::NoAccess; kind <= kit::FileFailure::Other; ++kind)
                all << app::fileFailureReason({kit::FileFailure::Kind(kind), 28});
            return all;
        };
        QCoreApplication::removeTranslator(&marker_);
        const QStringList russian = reasons();
        QTranslator english;
        QVERIFY(english.load(":/i18n/scribbix_en"));
        QCoreApplication::installTranslator(&english);
        const QStringList inEnglish = reasons();
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::installTranslator(&marker_);

        for (const QStringList& language : {russian, inEnglish}) {
            QVERIFY(!language.contains(QString()));
            QCOMPARE(QSet<QString>(language.begin(), language.end()).size(), language.size());
        }
        for (qsizetype i = 0; i < russian.size(); ++i)
            QVERIFY2(russian[i] != inEnglish[i], qPrintable(russian[i]));
        QVERIFY(russian.last().contains("28"));
    }

    // Every text the program asked for stands in the translation file for translators: a
    // caption missing there was not marked for translation, or the file was not brought up
    // to date (cmake --build <dir> --target update_translations). Left out: the test file's
    // texts, texts without a letter (the results' placeholders) and Qt's own.
    void everyTextOfferedToTranslators()
    {
        QVERIFY(!marker_.asked.isEmpty());
        const QSet<QString> fromFile = testFileTexts();
        const QSet<std::pair<QString, QString>> offered = translationFileTexts();
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        QStringList missing;
        for (const auto& [context, source] : marker_.asked)
            if (!context.startsWith('Q') && source.contains(letter) && !fromFile.contains(source) &&
                !offered.contains({context, source}))
                missing << context + ": " + source;
        QCOMPARE(missing.join("; "), QString());
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
