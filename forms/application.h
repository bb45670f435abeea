#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <new>
#include <vector>

class Exception;
class QApplication;
class QWidget;

// The application object: it owns the Qt application and the forms, runs the
// event loop and reports the exceptions that reach it.
class TApplication {
public:
    TApplication();
    ~TApplication();

    // Creates the Qt application, named after the program file `programPath`
    // (argv[0]), whose name gives the title; later calls do nothing until Run
    // has torn the application down.
    void Initialize(char* programPath);

    // Creates a form of class F and stores its address in `reference` before
    // its constructor runs; if the constructor throws, `reference` is set back
    // to null and the exception passes on. The first form created becomes the
    // main form. The application owns the form.
    template <class F>
    void CreateForm(F*& reference)
    {
        void* memory = ::operator new(sizeof(F));
        reference = static_cast<F*>(memory);
        try {
            new (memory) F();
        } catch (...) {
            reference = nullptr;
            ::operator delete(memory);
            throw;
        }
        Adopt(reference);
    }

    // Shows the main form and handles events until the main form is closed;
    // then destroys the forms and the Qt application. What Run does not tear
    // down is left to the end of the process: Qt cannot be destroyed by static
    // destructors.
    void Run();
    // Ends Run once control is back in its event loop; nothing outside Run.
    void Terminate();

    // A modal error box with the application's title as its caption.
    void ShowException(const Exception& e);

    // Runs an event handler; whatever it throws is shown with ShowException,
    // so that no exception passes through Qt's event loop.
    void Dispatch(const std::function<void()>& handler);

    QWidget* MainForm() const;
    // The program file's name without its directory.
    QString Title() const;

private:
    void Adopt(QWidget* form);

    // Qt sees the program's path alone: the program takes no command line.
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> qt_;
    std::vector<QPointer<QWidget>> forms_;
    QPointer<QWidget> mainForm_;
    bool running_ = false;
};

extern TApplication* Application;
