// A button that hides itself when clicked leaves the keyboard focus on the window's surface:
// Space and Enter afterwards press nothing, least of all "Выход из программы".
#include "testing/rig.h"

#include "quiz/bank.h"

#include <QTemporaryDir>

using testing_rig::Rig;

namespace {

// Everything a stray key could change: which components are shown and enabled, the quiz
// state, the sound requests and the boxes.
QStringList snapshot(Rig& rig)
{
    auto& w = rig.main();
    QStringList seen;
    for (QWidget* c : w.findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && w.has(c->objectName()))
            seen << QString("%1 %2 %3").arg(c->objectName()).arg(!c->isHidden()).arg(c->isEnabled());
    seen.sort();
    const quiz::State& s = w.state;
    seen << QString("state %1 %2 %3 %4 %5").arg(s.question_no).arg(s.question_id).arg(s.right_count)
                .arg(s.pupil_name).arg(int(std::count(s.asked.begin(), s.asked.end(), 1)));
    seen << rig.audio.log << rig.dialogs.texts();
    return seen;
}

void answer(Rig& rig)
{
    const quiz::Entry& e = quiz::entry(rig.main().state.question_id);
    rig.click(e.answers[size_t(e.right - 1)].label);
}

// Up to the moment before the button of the row is clicked.
void prepare(Rig& rig, const QString& button, int questions)
{
    if (button == "btn3") {
        rig.click("lbl103");
        return;
    }
    rig.toRegistration();
    rig.fillRegistration("Иван", "Петров", "3", "А");
    if (button == "btn4")
        return;
    rig.click("btn4");
    if (button == "btn5")
        return;
    rig.click("btn5");
    for (int n = 1; n < questions; ++n) {
        answer(rig);
        rig.click("btn1");
    }
    answer(rig);
}

}  // namespace

class TestFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::prepareApplication(); }

    // The pupil clicks the button, which hides itself; Space and Enter then change nothing,
    // and the program runs on, on the next screen.
    void spaceAndEnterAfterAHidingButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("questions");  // answered before the click on btn1
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("nextScreen");
        QTest::newRow("btn3 Далее") << "btn3" << 0 << "Далее" << "pnl_second";
        QTest::newRow("btn4 Далее") << "btn4" << 0 << "Далее" << "pnl_third";
        QTest::newRow("btn5 Начать тест") << "btn5" << 0 << "Начать тест" << "lbl104";
        QTest::newRow("btn1 Следующий вопрос") << "btn1" << 1 << "Следующий вопрос" << "lbl104";
        QTest::newRow("btn1 after question 3") << "btn1" << 3 << "Следующий вопрос" << "lbl104";
        QTest::newRow("btn1 Результат") << "btn1" << 10 << "Результат" << "pnl_last";
    }
    void spaceAndEnterAfterAHidingButton()
    {
        QFETCH(QString, button);
        QFETCH(int, questions);
        QFETCH(QString, caption);
        QFETCH(QString, nextScreen);
        QTemporaryDir folder;  // the results write their file into the current folder
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.path());

        Rig rig;
        auto& w = rig.main();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        prepare(rig, button, questions);
        QCOMPARE(w.button(button)->text(), caption);
        QVERIFY(w.shown(button));

        // A real click: the press gives the button the focus before it hides itself.
        QWidget* b = w.widget(button);
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, b->mapTo(&w, b->rect().center()));
        QVERIFY(!w.shown(button));
        QVERIFY(w.shown(nextScreen));
        const QStringList before = snapshot(rig);

        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(w.windowHandle(), key);
        QCOMPARE(rig.eventLoopEnds, 0);
        QVERIFY(rig.processEnds.empty());
        QVERIFY(w.isVisible());
        QCOMPARE(snapshot(rig), before);
        QCOMPARE(QApplication::focusWidget(), w.client());
        QDir::setCurrent(previous);
    }

    // A double click on a button that hides itself: its second click lands on the button
    // that takes its place and presses nothing there. On a button that stays, both clicks press.
    void doubleClickOnAHidingButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("nextScreen");
        QTest::addColumn<QString>("nextButton");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("btn3 Далее, then btn4") << "btn3" << false << "pnl_second" << "btn4" << QStringList();
        QTest::newRow("btn4 Далее, then btn5") << "btn4" << true << "pnl_third" << "btn5" << QStringList();
        QTest::newRow("btn4 Далее, a field empty: it stays") << "btn4" << false << "pnl_second" << "btn4"
                                                             << QStringList{"Введи свое имя", "Введи свое имя"};
    }
    void doubleClickOnAHidingButton()
    {
        QFETCH(QString, button);
        QFETCH(bool, filled);
        QFETCH(QString, nextScreen);
        QFETCH(QString, nextButton);
        QFETCH(QStringList, boxes);
        Rig rig;
        auto& w = rig.main();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        rig.click("lbl103");
        if (button == "btn4") {
            rig.click("btn3");
            if (filled)
                rig.fillRegistration("Иван", "Петров", "3", "А");
        }
        QWidget* b = w.widget(button);
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, b->mapTo(&w, b->rect().center()));
        // The button under the second press is not left focused for a Space that follows.
        QVERIFY(!w.widget(nextButton)->hasFocus());
        QVERIFY(w.shown(nextScreen));
        QVERIFY(w.shown(nextButton));
        QVERIFY(!w.shown("lbl104"));
        QCOMPARE(rig.dialogs.texts(), boxes);
    }

    // The window comes up with the focus on its surface, not on the only shown button (the
    // exit): a child pressing Space or Enter while the train drives in ends nothing.
    void spaceAndEnterOnTheFirstScreen()
    {
        Rig rig;
        auto& w = rig.main();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QStringList before = snapshot(rig);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(w.windowHandle(), key);
        QCOMPARE(rig.eventLoopEnds, 0);
        QVERIFY(rig.processEnds.empty());
        QCOMPARE(QApplication::focusWidget(), w.client());
        QCOMPARE(snapshot(rig), before);
    }

    // Tab still leaves the surface for the controls of the screen, and a focused exit button
    // still takes Space: only the button that hid itself lets the focus go.
    void tabFromTheSurface()
    {
        Rig rig;
        auto& w = rig.main();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        rig.startTest();
        answer(rig);
        QWidget* b = w.widget("btn1");
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, b->mapTo(&w, b->rect().center()));
        QCOMPARE(QApplication::focusWidget(), w.client());
        QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.widget("btn2"));
        QTest::keyClick(w.windowHandle(), Qt::Key_Space);
        QCOMPARE(rig.eventLoopEnds, 1);
    }
};

QTEST_MAIN(TestFocus)
#include "test_focus.moc"
