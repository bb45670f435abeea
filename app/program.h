#pragma once

#include "application.h"
#include "exception.h"
#include "whole_files.h"

#include <cstdio>
#include <cstring>

// `transport --version`: true when that is the whole command line. Any other
// command line is none of the program's, which takes none: it starts as ever.
inline bool AsksVersion(int argc, char* argv[])
{
    return argc == 2 && std::strcmp(argv[1], "--version") == 0;
}

// The program file's name and the version on standard output; 0, or 5 with
// a line on standard error when standard output cannot be written, as the
// command-line programs answer.
inline int PrintVersion(const char* programPath)
{
    const char* slash = std::strrchr(programPath, '/');
    const char* name = slash ? slash + 1 : programPath;
    std::printf("%s %s\n", name, TRANSPORT_VERSION);
    return FinishStandardOutput(name, 0, 5);
}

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
