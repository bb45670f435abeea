#include "application.h"

#include "exception.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>

#include <exception>

namespace {

TApplication TheApplication;

// The layer's own Liberation Sans, so that the forms look the same wherever
// the program runs. Added once the system's fonts are known, its faces take
// the place of a Liberation Sans of the system's, which may be another version.
void LoadFonts()
{
    QFontDatabase::families();
    for (const char* face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(face);
}

}  // namespace

TApplication* Application = &TheApplication;

TApplication::TApplication() = default;

// The application object lives until the process ends, but Qt cannot be torn
// down by a static destructor: what Run did not destroy is left to the end.
TApplication::~TApplication()
{
    static_cast<void>(qt_.release());
}

void TApplication::Initialize(char* programPath)
{
    if (qt_) return;
    argv_[0] = programPath;
    qt_ = std::make_unique<QApplication>(argc_, argv_);
    LoadFonts();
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
    qt_.reset();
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
