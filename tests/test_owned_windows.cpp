// The four information windows and the mascot window belong to the main window: transient
// for it, brought forward (restored, raised, activated) by whatever the pupil does to the
// held-off main window, and never left minimised. So are the message boxes.
#include "testing/rig.h"

#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using testing_rig::Rig;

namespace {

// The banner skipped, so that the mascot window can be opened too; then the window of the
// row opened from the menu.
kit::Form& openRowWindow(Rig& rig)
{
    QFETCH(QString, item);
    QFETCH(int, index);
    rig.click("lbl103");
    rig.main().action(item)->trigger();
    return rig.menuWindow(index);
}

}  // namespace

class TestOwnedWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::prepareApplication(); }

    // A dialog of the main window, transient for it, with no minimise or maximise box; the
    // main window itself is nobody's.
    void ownedByTheMainWindow_data() { testing_rig::addMenuWindowRows(); }
    void ownedByTheMainWindow()
    {
        Rig rig;
        auto& w = rig.main();
        kit::Form& owned = openRowWindow(rig);
        QVERIFY(QTest::qWaitForWindowExposed(&owned));
        QCOMPARE(owned.parentWidget(), &w);
        QCOMPARE(owned.windowType(), Qt::Dialog);
        QCOMPARE(owned.windowHandle()->transientParent(), w.windowHandle());
        QVERIFY(!(owned.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.windowType(), Qt::Window);
        QCOMPARE(w.windowHandle()->transientParent(), nullptr);
    }

    // A click (on the exit button, of all places), a key, a close request or the activation
    // of the held-off main window brings the open window forward, from minimised too; the
    // main window's focus stays where it was, so that no later Space presses the exit.
    void heldOffMainWindowBringsItForward_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("minimised");
        for (const char* input : {"click", "key", "close", "activation"})
            for (bool minimised : {false, true})
                QTest::newRow(qPrintable(QString("%1%2").arg(input, minimised ? ", minimised" : "")))
                    << input << minimised;
    }
    void heldOffMainWindowBringsItForward()
    {
        QFETCH(QString, input);
        QFETCH(bool, minimised);
        Rig rig;
        auto& w = rig.main();
        rig.click("lbl103");  // "Далее" comes up, and the focus is off the exit button
        w.widget("btn3")->setFocus();
        w.action("N6")->trigger();
        kit::Form& owned = rig.info(2);
        QVERIFY(QTest::qWaitForWindowExposed(&owned));
        QWidget* exit = w.widget("btn2");
        QWidget* focusBefore = w.focusWidget();
        QVERIFY(focusBefore != exit);
        if (minimised)
            owned.showMinimized();
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!owned.isActiveWindow());

        if (input == "click")
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, exit->mapTo(&w, exit->rect().center()));
        else if (input == "key")
            QTest::keyClick(w.windowHandle(), Qt::Key_Space);
        else if (input == "close")
            QVERIFY(!w.close());
        else
            QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&owned));
        QVERIFY(!owned.isMinimized());
        QVERIFY(owned.isVisible());
        QCOMPARE(w.focusWidget(), focusBefore);
        QCOMPARE(rig.eventLoopEnds, 0);

        owned.close();
        QVERIFY(w.inputEnabled());
        QTest::keyClick(w.windowHandle(), Qt::Key_Space);
        QCOMPARE(rig.eventLoopEnds, 0);
    }

    // A message box belongs to the window in use, the main window or the window open over
    // it: transient for it, so that it stays above it, and brought back from minimised when
    // the main window is activated. The program's own messages stand in the middle of the
    // screen, the error box over its owner.
    void messageBoxBelongsToTheWindowInUse_data()
    {
        QTest::addColumn<QString>("item");  // the menu item whose window is open, or none
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("main window, message") << "" << 0 << false;
        QTest::newRow("main window, error box") << "" << 0 << true;
        QTest::newRow("TForm4 open, message") << "N6" << 2 << false;
        QTest::newRow("TForm6 open, error box") << "N8" << -1 << true;
    }
    void messageBoxBelongsToTheWindowInUse()
    {
        QFETCH(QString, item);
        QFETCH(int, index);
        QFETCH(bool, errorBox);
        Rig rig;
        auto& w = rig.main();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        rig.click("lbl103");
        QWidget* owner = &w;
        if (!item.isEmpty()) {
            w.action(item)->trigger();
            owner = &rig.menuWindow(index);
            QVERIFY(QTest::qWaitForWindowActive(owner));
        }
        QWidget* parent = nullptr;
        QWindow* transientParent = nullptr;
        QPoint centre;
        bool back = false;
        QTimer::singleShot(300, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            parent = box->parentWidget();
            transientParent = box->windowHandle()->transientParent();
            centre = box->frameGeometry().center();
            box->showMinimized();
            QApplication::setActiveWindow(nullptr);
            QApplication::setActiveWindow(&w);
            back = QTest::qWaitForWindowActive(box) && !box->isMinimized();
            box->close();
        });
        kit::QtDialogs dialogs;
        if (errorBox)
            dialogs.errorBox("Тест \"Графический редактор Scribbix\"", "No MCI device open.");
        else
            dialogs.message("Error", "Введи свое имя");
        QCOMPARE(parent, owner);
        QCOMPARE(transientParent, owner->windowHandle());
        QVERIFY(back);
        const QPoint wanted = errorBox ? owner->frameGeometry().center() : w.screen()->availableGeometry().center();
        QVERIFY2(qAbs(centre.x() - wanted.x()) <= 2 && qAbs(centre.y() - wanted.y()) <= 2,
                 qPrintable(QString("centre %1,%2, wanted %3,%4").arg(centre.x()).arg(centre.y()).arg(wanted.x()).arg(wanted.y())));
    }

    // The windows ask for no minimise box; minimised all the same (the window manager's
    // doing), the main window or the open window comes back at once, the open one above and
    // active; a window not open stays closed.
    void minimisedComesBack_data() { testing_rig::addMenuWindowRows(); }
    void minimisedComesBack()
    {
        Rig rig;
        auto& w = rig.main();
        kit::Form& owned = openRowWindow(rig);
        QVERIFY(QTest::qWaitForWindowExposed(&owned));
        kit::Form& other = rig.menuWindow(&owned == &rig.info(0) ? 1 : 0);
        for (QWidget* minimised : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&owned)}) {
            minimised->showMinimized();
            QVERIFY(minimised->isMinimized());
            QTRY_VERIFY(!minimised->isMinimized());
            QVERIFY(!w.isMinimized() && !owned.isMinimized());
            QVERIFY(QTest::qWaitForWindowActive(&owned));
            QVERIFY(!other.isVisible());
        }
    }
};

QTEST_MAIN(TestOwnedWindows)
#include "test_owned_windows.moc"
