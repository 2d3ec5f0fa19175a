// Reads and checks test files as the program does before it runs one, so that a fault in
// the shipped test fails the build: every fault is printed, naming its file and entry.
#include "quiz/bank.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);  // the pictures' sizes are read as the program reads them
    int status = 0;
    for (const QString& path : QGuiApplication::arguments().mid(1)) {
        try {
            quiz::loadTest(path);
        } catch (const quiz::TestFileError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            status = 1;
        }
    }
    return status;
}
