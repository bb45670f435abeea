#include "program.h"
#include "unit1.h"

int main()
{
    return RunProgram(Form1);
}
