// The main window shows its first screen before it has built the others. Built later, the
// window is the same as one built at once; an event that comes before the rest is built
// finds every screen complete and does what it does on a finished window.
#include "quiz/testing/scripted_random.h"
#include "testing/rig.h"

using quiz::testing::ScriptedRandom;
using testing_rig::Rig;

namespace {

// Found without a lookup, so that finding it builds nothing.
QWidget* unbuilt(app::MainWindow& w, const QString& name)
{
    return w.centralWidget()->findChild<QWidget*>(name);
}

QString geometry(const QWidget* w)
{
    const QRect r = w->geometry();
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Each component as it stands: kind, parent, place and size, visibility, caption and font.
QStringList components(app::MainWindow& w)
{
    QStringList seen;
    for (const kit::Component& c : w.components()) {
        QWidget* widget = w.widget(c.name);
        QString text;
        if (auto* l = qobject_cast<kit::Label*>(widget))
            text = l->caption();
        else if (auto* b = qobject_cast<kit::Button*>(widget))
            text = b->text();
        else if (auto* e = qobject_cast<kit::Edit*>(widget))
            text = QString("%1 max %2").arg(e->text()).arg(e->maxLength());
        seen << QString("%1 %2 in %3 at %4 %5 %6 \"%7\" %8px %9")
                    .arg(c.name, widget->metaObject()->className(), widget->parentWidget()->objectName(),
                         geometry(widget), widget->isHidden() ? "hidden" : "shown",
                         widget->isEnabled() ? "enabled" : "disabled", text)
                    .arg(widget->font().pixelSize())
                    .arg(widget->accessibleName());
    }
    return seen;
}

// The stacking order of every parent, and the order Tab takes through the components.
QStringList order(app::MainWindow& w)
{
    QStringList parents{QString()};
    for (const kit::Component& c : w.components())
        if (c.parent && !parents.contains(c.parent))
            parents << c.parent;
    QStringList seen;
    for (const QString& parent : parents)
        seen << parent + ": " + w.stackingOrder(parent).join(' ');
    QStringList tab;
    for (QWidget* next = w.nextInFocusChain(); next != &w; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && w.has(next->objectName()) && w.widget(next->objectName()) == next)
            tab << next->objectName();
    return seen << "tab: " + tab.join(' ');
}

// Everything an event could change: the components, the quiz state, the sounds asked for,
// the boxes shown, the windows open and the ends of the program.
QStringList outcome(Rig& rig)
{
    auto& w = rig.main();
    QStringList seen = components(w);
    const quiz::State& s = w.state;
    seen << QString("state %1 %2 %3 sound %4").arg(s.question_no).arg(s.question_id).arg(s.right_count).arg(w.sounds.on());
    for (int i = -1; i < 4; ++i)
        seen << QString("window %1 %2").arg(i).arg(rig.menuWindow(i).isVisible());
    seen << QString("ends %1 %2").arg(rig.eventLoopEnds).arg(rig.processEnds.size());
    return seen << rig.audio.log << rig.dialogs.texts();
}

using Event = std::function<void(Rig&)>;

void clickUnbuilt(Rig& rig, const QString& name) { Rig::clickWidget(unbuilt(rig.main(), name)); }

}  // namespace

Q_DECLARE_METATYPE(Event)

class TestBuilding : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::prepareApplication(); }

    // Shown, the window has its first screen and not yet the others.
    void firstScreenOnly()
    {
        Rig rig({}, Rig::Start::BeforeFirstFrame);
        auto& w = rig.main();
        QVERIFY(w.isVisible());
        for (const char* name : {"pnl_first", "img36", "img37", "img38", "lbl103", "lbl105", "btn2", "pnl_second", "entry20"})
            QVERIFY2(unbuilt(w, name), name);
        for (const char* name : {"lbl96", "edt1", "pnl24", "lbl99", "lbl98", "img44", "img19"})
            QVERIFY2(!unbuilt(w, name), name);
    }

    // However the rest comes to be built, the window is the one built at once.
    void sameWindowAsBuiltAtOnce_data()
    {
        QTest::addColumn<Event>("build");
        QTest::newRow("after the first frame") << Event([](Rig& rig) { rig.windows->buildTheRest(); });
        QTest::newRow("by a lookup") << Event([](Rig& rig) { rig.main().widget("edt1"); });
        QTest::newRow("by a stacking query") << Event([](Rig& rig) { rig.main().stackingOrder("pnl_second"); });
        QTest::newRow("by a cycle's first tick") << Event([](Rig& rig) { rig.advance(200); });
        QTest::newRow("by the banner's first step") << Event([](Rig& rig) { rig.advance(250); });
    }
    void sameWindowAsBuiltAtOnce()
    {
        QFETCH(Event, build);
        Rig rig({}, Rig::Start::BeforeFirstFrame);
        // On the same clock, so that both have taken the same steps.
        app::MainWindow atOnce(rig.kit, kit::Form::Building::AtOnce);
        QVERIFY(!unbuilt(rig.main(), "edt1"));
        QVERIFY(unbuilt(atOnce, "edt1"));
        build(rig);
        QVERIFY(unbuilt(rig.main(), "edt1"));
        QCOMPARE(components(rig.main()), components(atOnce));
        QCOMPARE(order(rig.main()), order(atOnce));
    }

    // An event before the rest is built does what it does once it is: the handler finds
    // every screen complete.
    void earlyEvent_data()
    {
        QTest::addColumn<Event>("event");
        QTest::addColumn<bool>("handled");  // a handler of the program runs
        QTest::newRow("skip") << Event([](Rig& rig) { clickUnbuilt(rig, "lbl103"); }) << true;
        QTest::newRow("skip, then on to registration") << Event([](Rig& rig) {
            clickUnbuilt(rig, "lbl103");
            clickUnbuilt(rig, "btn3");
            testing_rig::type(unbuilt(rig.main(), "edt1"), "Ива");
        }) << true;
        QTest::newRow("exit button") << Event([](Rig& rig) { clickUnbuilt(rig, "btn2"); }) << true;
        QTest::newRow("Space and Enter") << Event([](Rig& rig) {
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(rig.main().windowHandle(), key);
        }) << false;
        QTest::newRow("cycle tick") << Event([](Rig& rig) { rig.advance(200); }) << true;
        QTest::newRow("banner steps") << Event([](Rig& rig) { rig.advance(1000); }) << true;
        QTest::newRow("sound off") << Event([](Rig& rig) { rig.main().action("N3")->trigger(); }) << true;
        QTest::newRow("about the program") << Event([](Rig& rig) { rig.main().action("N5")->trigger(); }) << true;
        QTest::newRow("exit command") << Event([](Rig& rig) { rig.main().action("N9")->trigger(); }) << true;
    }
    void earlyEvent()
    {
        QFETCH(Event, event);
        QFETCH(bool, handled);
        Rig early({}, Rig::Start::BeforeFirstFrame);
        Rig built;
        QVERIFY(!unbuilt(early.main(), "edt1"));
        event(early);
        event(built);
        if (handled)
            QVERIFY(unbuilt(early.main(), "edt1"));
        QCOMPARE(outcome(early), outcome(built));
        QCOMPARE(order(early.main()), order(built.main()));
    }

    // The handlers wired after the rest is built work as before it: the whole test can be
    // taken from a window that began with its first screen only.
    void wholeTestFromAnEarlySkip()
    {
        Rig early({}, Rig::Start::BeforeFirstFrame);
        Rig built;
        for (Rig* rig : {&early, &built}) {
            rig->main().quiz.run.setRandom(
                std::make_unique<ScriptedRandom>(std::vector<int>{3, 1, 4, 15, 9, 2, 6, 5, 13, 8}));
            clickUnbuilt(*rig, "lbl103");
            rig->click("btn3");
            rig->fillRegistration("Иван", "Петров", "3", "А");
            rig->click("btn4");
            rig->click("btn5");
            for (int n = 0; n < 10; ++n) {
                rig->answer(n % 3 != 0);
                if (rig->main().shown("btn1"))
                    rig->click("btn1");
            }
        }
        QVERIFY(early.main().shown("pnl_last"));
        QCOMPARE(outcome(early), outcome(built));
    }
};

QTEST_MAIN(TestBuilding)
#include "test_building.moc"
