// The real message boxes: modal, one OK, and the timers go on ticking while one is open.
#include "kit/errors.h"
#include "kit/scheduler.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void boxesAreModalAndTimersGoOn_data()
    {
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("error box") << true;
        QTest::newRow("message") << false;
    }
    void boxesAreModalAndTimersGoOn()
    {
        QFETCH(bool, errorBox);
        kit::SteadyClock clock;
        kit::Scheduler scheduler(clock);
        kit::QtTimerDriver driver(scheduler);
        int ticks = 0;
        auto timer = scheduler.createTimer("t", 50, [&] { ++ticks; });

        QString caption, text;
        int buttons = 0;
        bool modal = false;
        QTimer::singleShot(400, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            buttons = int(box->buttons().size());
            modal = box->isModal() && box->icon() == QMessageBox::Critical;
            box->button(QMessageBox::Ok)->click();
        });
        kit::QtDialogs dialogs;
        if (errorBox)
            dialogs.errorBox("Заголовок", "Текст.");
        else
            dialogs.message("Error", "Введи свое имя");
        QCOMPARE(caption, errorBox ? QString("Заголовок") : QString("Error"));
        QCOMPARE(text, errorBox ? QString("Текст.") : QString("Введи свое имя"));
        QCOMPARE(buttons, 1);
        QVERIFY(modal);
        QVERIFY2(ticks >= 5, qPrintable(QString("only %1 ticks while the box was open").arg(ticks)));
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
