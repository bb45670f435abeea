#include "app/program.h"
#include "ui/unit1.h"

int main()
{
    return RunProgram(Form1);
}
