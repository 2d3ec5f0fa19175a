#include "app/program.h"
#include "kit/pictures.h"
#include "kit/warm_up.h"

int main()
{
    kit::limitMemoryPools();
    kit::limitThreadStacks();
    return app::runProgram();
}
