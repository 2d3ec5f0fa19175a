// One pupil of a classroom: the whole program on the offscreen platform (the test rig),
// through registration and ten questions to the results, whose screen puts the record into
// the class folder (SCRIBBIX_CLASS_FOLDER) or keeps it in the account's outbox. Before the
// last click it makes the file GO.ready-<process> and waits for GO, so that many copies
// finish together.
// usage: classroom_pupil NAME GO     one test
//        classroom_pupil --deliver   what the program's start does
// Prints the words the pupil was shown, one line each.
#include "quiz/class_record.h"
#include "testing/rig.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(app::kApplicationName);
    const QStringList args = QApplication::arguments();
    if (args.size() == 2 && args[1] == QLatin1String("--deliver")) {
        quiz::deliverWaitingRecords();
        return 0;
    }
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: classroom_pupil NAME GO | --deliver\n");
        return 2;
    }
    app::prepareApplication();
    testing_rig::Rig rig;
    rig.startTest(args[1], QStringLiteral("Классов"));
    for (int n = 0; n < quiz::test().questionsPerTest; ++n) {
        rig.answer(n % 3 != 0);
        rig.advance(1500);
        if (n + 1 < quiz::test().questionsPerTest)
            rig.click(QStringLiteral("btn1"));
    }
    QFile ready(args[2] + QStringLiteral(".ready-%1").arg(QApplication::applicationPid()));
    if (!ready.open(QIODevice::WriteOnly))
        return 1;
    while (!QFileInfo::exists(args[2]))
        QThread::msleep(1);
    rig.click(QStringLiteral("btn1"));
    rig.main().quiz.results.waitUntilKept();
    for (const QString& text : rig.dialogs.texts())
        std::printf("%s\n", qPrintable(text));
    return 0;
}
