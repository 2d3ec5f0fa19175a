// A whole test as a pupil takes it, with mouse clicks and key presses on the real window,
// from the opening banner to the result file, whose bytes are compared.
#include "testing/rig.h"

#include "quiz/bank.h"
#include "quiz/journal.h"
#include "quiz/result_file.h"


using testing_rig::Rig;

namespace {

// A left click where the component is seen: the window decides which control is hit.
void clickOn(app::MainWindow& w, const QString& name)
{
    QWidget* target = w.widget(name);
    QVERIFY2(target->isVisible(), qPrintable(name + " is not visible"));
    const QPoint at = target->mapTo(&w, target->rect().center());
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
}

// Key presses to the window, which hands them to the control with the focus.
void press(app::MainWindow& w, Qt::Key key) { QTest::keyClick(w.windowHandle(), key); }

QString focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("none");
}

const QByteArray kIvanSeven = QByteArray::fromHex(
    "d0e5e7f3ebfcf2e0f220f0e0e1eef2fb20f120f2e5f1f2eeec0d0a"
    "cfe5f2f0eee220c8e2e0ed2c203322c0220d0a"
    "3720e8e72031300d0a");

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
    QTemporaryDir home_;  // where lines for the journal wait, not the account's own

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", home_.path().toUtf8()); }

    // Иван Петров of class 3 А answers seven of ten questions right, after skipping the
    // banner or after watching the train arrive; the file holds exactly the 55 bytes.
    void wholeTest_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::newRow("banner skipped") << true;
        QTest::newRow("train arrived") << false;
    }
    void wholeTest()
    {
        QFETCH(bool, skip);
        testing_rig::InTemporaryFolder folder;

        Rig rig;
        auto& w = rig.main();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // The banner.
        if (skip) {
            rig.advance(3000);
            QVERIFY(!w.shown("btn3"));
            clickOn(w, "lbl103");
        } else {
            rig.advance(22000);
        }
        QVERIFY(w.shown("btn3"));
        clickOn(w, "btn3");

        // Registration: Tab into the first field, type, "Далее" too early, then the letter.
        QVERIFY(w.shown("pnl_second"));
        QVERIFY(!focused().startsWith("edt"));
        press(w, Qt::Key_Tab);
        QCOMPARE(focused(), QString("edt1"));
        testing_rig::type(w.windowHandle(), "Иван1 ");
        press(w, Qt::Key_Tab);
        testing_rig::type(w.windowHandle(), "Петров");
        press(w, Qt::Key_Tab);
        testing_rig::type(w.windowHandle(), "03");
        clickOn(w, "btn4");
        QCOMPARE(rig.dialogs.texts(), QStringList{"Введи свой класс"});
        QCOMPARE(rig.dialogs.shown[0].caption, QString("Error"));
        QCOMPARE(focused(), QString("edt4"));
        testing_rig::type(w.windowHandle(), "а");
        QCOMPARE(w.edit("edt4")->text(), QString("А"));
        clickOn(w, "btn4");

        // Instructions.
        QVERIFY(w.shown("pnl_third"));
        QVERIFY(w.label("lbl99")->caption().startsWith("Иван, в программе Scribbix"));
        rig.advance(1500);
        clickOn(w, "btn5");

        // Ten questions, the first seven answered right.
        QList<int> asked;
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(w.state.question_no, n);
            const quiz::Entry& e = quiz::entry(w.state.question_id);
            asked << e.number;
            QVERIFY(w.shown(e.panel) && w.shown("pnl_wait") && w.shown("lbl104"));
            QVERIFY(!w.shown("btn1"));
            const int j = n <= 7 ? e.right : e.right % 4 + 1;
            clickOn(w, e.answers[size_t(j - 1)].label);
            QVERIFY(w.shown(n <= 7 ? "lbl_yes" : "lbl_no"));
            rig.advance(700);
            QCOMPARE(w.button("btn1")->text(), QString(n == 10 ? "Результат" : "Следующий вопрос"));
            clickOn(w, "btn1");
        }
        QCOMPARE(QSet<int>(asked.begin(), asked.end()).size(), 10);

        // The results and the file.
        QVERIFY(w.shown("pnl_last") && w.shown("pnl22") && w.shown("img_good"));
        QCOMPARE(w.label("lbl98")->caption(), QString("7 из 10 правильных ответов"));
        QCOMPARE(w.label("lbl100")->caption(), QString("У тебя хороший результат, Иван!"));
        QCOMPARE(rig.dialogs.shown.size(), size_t(1));
        QFile file(folder.filePath("Result_of_test.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kIvanSeven);
        w.quiz.results.waitUntilKept();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
                 (QStringList{"Result_of_test.txt", quiz::kJournalFileName, quiz::kJournalPageName}));
    }
};

QTEST_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
