#pragma once

#include "application.h"
#include "exception.h"

// The program's start-up: creates the main form of class F into `form` and
// runs the application until the form is closed. An exception that escapes
// is shown in an error box, one of another class with no text. Always 0.
// `programPath` is argv[0]: the program file's name gives the title.
template <class F>
int RunProgram(F*& form, char* programPath)
{
    try {
        Application->Initialize(programPath);
        Application->CreateForm(form);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    } catch (...) {
        try {
            throw Exception("");
        } catch (const Exception& e) {
            Application->ShowException(e);
        }
    }
    return 0;
}
