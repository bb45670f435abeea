#pragma once

#include "application.h"
#include "exception.h"

// The program's start-up: creates the main form of class F into `form` and
// runs the application until the form is closed. An exception that escapes
// is shown in an error box, one of another class with no text. Always 0.
template <class F>
int RunProgram(F*& form)
{
    try {
        Application->Initialize();
        Application->CreateForm(form);
        Application->Run();
    } catch (Exception& e) {
        Application->ShowException(e);
    } catch (...) {
        try {
            throw Exception("");
        } catch (Exception& e) {
            Application->ShowException(e);
        }
    }
    return 0;
}
