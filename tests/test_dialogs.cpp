// The real message boxes: modal, one OK, and the timers go on ticking while one is open.
#include "kit/errors.h"
#include "kit/scheduler.h"
#include "kit/testing/fake_audio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    // The guard ends a handler at a platform error and shows it in the error box, with the
    // title as caption and the full-stop rule.
    void guardShowsPlatformError()
    {
        kit::testing::RecordingDialogs dialogs;
        kit::Guard guard(dialogs, "Заголовок");
        bool rest = false;
        guard.run([&] {
            throw kit::PlatformError("No MCI device open");
            rest = true;
        });
        QVERIFY(!rest);
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QCOMPARE(dialogs.shown[0].caption, QString("Заголовок"));
        QCOMPARE(dialogs.shown[0].text, QString("No MCI device open."));
    }

    // A programming error (here a misspelt component name) is no box for the pupil: it
    // escapes the guard, also from a wrapped handler.
    void guardLetsProgrammingErrorsThrough()
    {
        kit::testing::RecordingDialogs dialogs;
        kit::Guard guard(dialogs, "Заголовок");
        const auto misspelt = [] { throw std::logic_error("no component named pnl_typo"); };
        QVERIFY_THROWS_EXCEPTION(std::logic_error, guard.run(misspelt));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, guard.wrap(misspelt)());
        QVERIFY(dialogs.shown.empty());
    }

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
        // Whatever is open once the timer has ticked five times (or after 10 s, on a machine
        // too loaded to tick) is read and closed, so a wrong box fails, not hangs.
        QElapsedTimer waited;
        waited.start();
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (ticks < 5 && waited.elapsed() < 10000)
                return;
            closer.stop();
            QWidget* open = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(open)) {
                caption = box->windowTitle();
                text = box->text();
                buttons = int(box->buttons().size());
                modal = box->isModal() && box->icon() == QMessageBox::Critical;
            }
            if (open)
                open->close();
        });
        closer.start();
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

    // A box is wide enough that a title bar can show its whole caption beside the window
    // icon and the buttons: the caption in bold, and room for four 20 px buttons besides.
    void boxShowsItsWholeCaption()
    {
        const QString title = "Тест \"Графический редактор Scribbix\"";
        int width = 0;
        int needed = 0;
        QTimer::singleShot(200, [&] {
            if (QWidget* open = QApplication::activeModalWidget()) {
                QFont bold = open->font();
                bold.setBold(true);
                needed = QFontMetrics(bold).horizontalAdvance(title) + 4 * 20;
                width = open->width();
                open->close();
            }
        });
        kit::QtDialogs dialogs;
        dialogs.errorBox(title, "No MCI device open.");
        QVERIFY(needed > 0);
        QVERIFY2(width >= needed, qPrintable(QString("%1 px wide, %2 px needed").arg(width).arg(needed)));
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
