#include "application.h"

#include "carried_fonts.h"
#include "exception.h"
#include "x11.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

TApplication TheApplication;

// What Qt says while it starts. When it cannot start its platform (no
// display, for one) it ends the process from within, with exit code 134; the
// program ends with 0 on every path, and says in one line what is wrong.
class QtStart {
public:
    explicit QtStart(const char* programPath)
    {
        const char* slash = std::strrchr(programPath, '/');
        program_ = slash ? slash + 1 : programPath;
        previous_ = qInstallMessageHandler(&QtStart::Hold);
    }
    // Qt has started: what it said is given out as it would have been.
    ~QtStart()
    {
        qInstallMessageHandler(previous_);
        GiveOut();
    }

private:
    struct Held {
        QtMsgType type;
        std::string category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        held_.push_back({type, context.category ? context.category : "", text});
        if (type != QtFatalMsg) return;
        if (DisplayOpens()) {
            GiveOut();
        } else {
            const QByteArray display = qgetenv("DISPLAY");
            std::fprintf(stderr, "%s: cannot open the display %s\n", program_.c_str(),
                         display.isEmpty() ? "(DISPLAY is not set)" : display.constData());
        }
        std::fflush(stderr);
        std::_Exit(0);
    }

    static void GiveOut()
    {
        for (const Held& message : held_)
            previous_(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
        held_.clear();
    }

    static inline std::string program_;
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
};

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
    {
        QtStart start(programPath);
        qt_ = std::make_unique<QApplication>(argc_, argv_);
    }
    // The forms look the same wherever the program runs in the carried Liberation Sans.
    LoadCarriedFonts();
    // The forms ask for "MS Sans Serif", which Linux does not have; Liberation
    // Sans is the nearest font that Debian packages.
    QFont::insertSubstitution("MS Sans Serif", SansFamily);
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
    QMessageBox box(QMessageBox::Critical, Title(), QString::fromStdString(e.Message), QMessageBox::Ok);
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
