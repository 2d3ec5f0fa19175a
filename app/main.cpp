#include "app/program.h"
#include "kit/pictures.h"

int main()
{
    kit::keepPicturesOutOfTheHeap();
    return app::runProgram();
}
