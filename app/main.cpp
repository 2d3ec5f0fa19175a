#include "app/program.h"
#include "app/teacher_journal.h"
#include "kit/resident_memory.h"
#include "kit/warm_up.h"

#include <QStringList>

int main(int argc, char** argv)
{
    // The test itself takes no arguments; the teacher's journal is a command of its own.
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == app::kTeacherJournalOption) {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return app::runTeacherJournal(arguments);
    }
    kit::limitMemoryPools();
    kit::limitThreadStacks();
    return app::runProgram();
}
