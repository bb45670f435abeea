#include "program.h"
#include "unit1.h"

int main(int argc, char* argv[])
{
    if (AsksVersion(argc, argv)) return PrintVersion(argv[0]);
    return RunProgram(Form1, argv[0]);
}
