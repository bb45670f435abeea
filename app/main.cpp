#include "program.h"
#include "unit1.h"

int main(int, char* argv[])
{
    return RunProgram(Form1, argv[0]);
}
