#include "application.h"

#include "exception.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include <cerrno>
#include <exception>

namespace {
TApplication TheApplication;
}  // namespace

TApplication* Application = &TheApplication;

// Qt reads only argv[0] (the program's name, which gives the title); the
// program takes no command line of its own.
TApplication::TApplication() : argv_{program_invocation_name, nullptr} {}

void TApplication::Initialize()
{
    if (qt_) return;
    qt_ = new QApplication(argc_, argv_);
    // The forms ask for "MS Sans Serif", which Linux does not have; Liberation
    // Sans is the nearest font that Debian packages.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

void TApplication::Adopt(QWidget* form)
{
    forms_.emplace_back(form);
    if (!mainForm_) mainForm_ = form;
}

void TApplication::Run()
{
    mainForm_->show();
    running_ = true;
    qt_->exec();
    running_ = false;

    for (QPointer<QWidget>& form : forms_) delete form;
    forms_.clear();
    delete qt_;
    qt_ = nullptr;
}

void TApplication::Terminate()
{
    // QApplication::exit outside exec would make every later event loop
    // return at once.
    if (running_) QApplication::exit(0);
}

void TApplication::ShowException(const Exception& e)
{
    QMessageBox box(QMessageBox::Critical, Title(), QString::fromStdString(e.Message),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::exception& e) {
        ShowException(Exception(e.what()));
    } catch (...) {
        ShowException(Exception(""));
    }
}

QWidget* TApplication::MainForm() const
{
    return mainForm_;
}

QString TApplication::Title() const
{
    return QApplication::applicationName();
}
