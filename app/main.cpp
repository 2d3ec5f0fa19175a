/*
 * Limits the memory pools before the program runs, and returns its result as exit code.
 */
#include "app/program.h"
#include "kit/pictures.h"

int main()
{
    kit::limitMemoryPools();
    return app::runProgram();
}
