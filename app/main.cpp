#include "program.h"
#include "unit1.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    if (AsksVersion(argc, argv)) return PrintVersion(argv[0]);
    // The desktop entry's name, so that a desktop matches the window to its launcher.
    QGuiApplication::setDesktopFileName("ru.ksandorin.transport");
    return RunProgram(Form1, argv[0]);
}
