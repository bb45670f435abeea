/*
 * Runs the main form, a transportation problem of three suppliers and four consumers, and the
 * windows opened from it. Boxes are read and written through FormBoxes, which lets the
 * calculation, the check, the random example and the file commands work without knowing the form's
 * fields. The last calculation lives in report_, and change_ says what has happened to the form
 * since; empty, it means that no such change was recorded. ShowReport sets the first and clears
 * the second, FormChanged fills the second, and the tooltip, the copy command and the report
 * window follow them. The side windows are made on first use and then kept.
 */
#include "unit1.h"

#include "application.h"
#include "box_names.h"
#include "button.h"
#include "calculate.h"
#include "canvas.h"
#include "conversions.h"
#include "edit.h"
#include "exception.h"
#include "general_window.h"
#include "help_window.h"
#include "label.h"
#include "messagebox.h"
#include "plan_check.h"
#include "problem_boxes.h"
#include "problem_dialog.h"
#include "problem_file.h"
#include "qt_russian.h"
#include "random_example.h"
#include "report_text.h"
#include "report_window.h"
#include "solver.h"
#include "ui_unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

#include <algorithm>
#include <utility>

// Label1Click draws through this pointer without testing it, so it must be set before that handler
// runs.
TForm1* Form1 = nullptr;

// Shown by CheckPlan when a box is refused while the window still holds an earlier check, which
// would otherwise pass for the answer to the new request.
const char RefusedCheckNote[] = "Это проверка прежнего плана: план на форме не проверен, потому что в поле ошибка.";

namespace {

// Handed to the TForm base, which is constructed before the members, so that the controls exist
// when the constructor looks them up by name.
void LoadForm(QWidget* form)
{
    Ui::TForm1().setupUi(form);
}

// The form's edit boxes as the Calculate command and the random example see
// them: numbered boxes found by name, the others through the form's fields.
class FormBoxes final : public CalculateForm, public RandomExampleForm {
public:
    explicit FormBoxes(TForm1& form) : form_(form) {}

    std::string BoxText(int number) override { return Box(number)->Text(); }
    void SetBoxText(int number, const std::string& text) override { Box(number)->SetText(text); }
    void ShowTotal(const std::string& text) override { form_.Edit50->SetText(text); }
    void ShowCost(const std::string& text) override { form_.ShowCost(text); }
    void ShowError(const std::string& message, int) override
    {
        MessageBoxA(nullptr, message, "Ошибка!!!", MB_OK | MB_ICONERROR);
    }
    void ShowReport(std::shared_ptr<const CalculationReport> report) override { form_.ShowReport(std::move(report)); }
    void ShowStock(int supplier, const std::string& text) override
    {
        // Suppliers count from 1: supplier 3 is stocks[2], Edit15. The index is not checked, so
        // the caller must keep to 1 to 3.
        TEdit* const stocks[] = {form_.Edit13, form_.Edit14, form_.Edit15};
        stocks[supplier - 1]->SetText(text);
    }
    void ShowNeed(int consumer, const std::string& text) override
    {
        // Consumers count from 1 to 4 in the same way: consumer 2 is needs[1], Edit17.
        TEdit* const needs[] = {form_.Edit16, form_.Edit17, form_.Edit18, form_.Edit19};
        needs[consumer - 1]->SetText(text);
    }

private:
    TEdit* Box(int number)
    {
        // Number 21 gives "edit21" while the control is named "Edit21", so the lookup has to
        // ignore case.
        const std::string name = "edit" + IntToStr(number);
        auto* box = dynamic_cast<TEdit*>(form_.FindComponent(name));
        // The cast gives null both for a missing name and for a control that is no TEdit. Throwing
        // here means that callers can use the result without a test.
        if (!box) throw Exception("На форме нет поля " + name);
        return box;
    }

    TForm1& form_;
};

}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list, so
// Label14 must be declared before costUnitLeft_. That field keeps the label's designed position
// before ShowCost first moves it. copyResult_ is made here because AddReportActions already
// connects it.
TForm1::TForm1()
    : TForm(staticMetaObject, LoadForm),
      Edit1(Control<TEdit>("Edit1")),
      Edit21(Control<TEdit>("Edit21")),
      Label1(Control<TLabel>("Label1")),
      Label2(Control<TLabel>("Label2")),
      Button1(Control<TButton>("Button1")),
      Label3(Control<TLabel>("Label3")),
      Edit2(Control<TEdit>("Edit2")),
      Edit22(Control<TEdit>("Edit22")),
      Label4(Control<TLabel>("Label4")),
      Edit3(Control<TEdit>("Edit3")),
      Edit23(Control<TEdit>("Edit23")),
      Label5(Control<TLabel>("Label5")),
      Edit4(Control<TEdit>("Edit4")),
      Edit24(Control<TEdit>("Edit24")),
      Label6(Control<TLabel>("Label6")),
      Edit13(Control<TEdit>("Edit13")),
      Label7(Control<TLabel>("Label7")),
      Label8(Control<TLabel>("Label8")),
      Edit5(Control<TEdit>("Edit5")),
      Edit25(Control<TEdit>("Edit25")),
      Edit6(Control<TEdit>("Edit6")),
      Edit26(Control<TEdit>("Edit26")),
      Edit7(Control<TEdit>("Edit7")),
      Edit27(Control<TEdit>("Edit27")),
      Edit8(Control<TEdit>("Edit8")),
      Edit28(Control<TEdit>("Edit28")),
      Edit14(Control<TEdit>("Edit14")),
      Label9(Control<TLabel>("Label9")),
      Edit9(Control<TEdit>("Edit9")),
      Edit29(Control<TEdit>("Edit29")),
      Edit10(Control<TEdit>("Edit10")),
      Edit30(Control<TEdit>("Edit30")),
      Edit11(Control<TEdit>("Edit11")),
      Edit31(Control<TEdit>("Edit31")),
      Edit12(Control<TEdit>("Edit12")),
      Edit32(Control<TEdit>("Edit32")),
      Edit15(Control<TEdit>("Edit15")),
      Label10(Control<TLabel>("Label10")),
      Edit16(Control<TEdit>("Edit16")),
      Edit17(Control<TEdit>("Edit17")),
      Edit18(Control<TEdit>("Edit18")),
      Edit19(Control<TEdit>("Edit19")),
      Edit50(Control<TEdit>("Edit50")),
      Label11(Control<TLabel>("Label11")),
      Button2(Control<TButton>("Button2")),
      Label12(Control<TLabel>("Label12")),
      Label13(Control<TLabel>("Label13")),
      Label14(Control<TLabel>("Label14")),
      Button3(Control<TButton>("Button3")),
      costUnitLeft_(Label14->x()),
      copyResult_(new QAction("Копировать результат", this))
{
    // Every window of the program, the message boxes too, has the form's icon
    // and speaks Russian.
    QApplication::setWindowIcon(windowIcon());
    // The shipment boxes show the plan, and a student types a plan of their
    // own into them for checking and saving.
    for (TEdit* box : {Edit21, Edit22, Edit23, Edit24, Edit25, Edit26, Edit27, Edit28, Edit29, Edit30, Edit31, Edit32})
        box->InviteTyping();
    LoadQtRussian();
    // The order of these three calls is the order of the commands in the context menu and in the
    // list given to the help window.
    AddReportActions();
    AddFileActions();
    AddHelpActions();
}

// Defined here, where the window classes are complete types, as deleting them through the form's
// smart pointers requires.
TForm1::~TForm1() = default;

void TForm1::AddReportActions()
{
    auto* report = new QAction("Ход решения", this);
    report->setShortcut(Qt::Key_F2);
    // The form's menu commands hand their work to Application->Dispatch instead of doing it
    // straight in the slot; a new command should go the same way.
    connect(report, &QAction::triggered, this, [this] { Application->Dispatch([this] { OpenReport(); }); });
    connect(copyResult_, &QAction::triggered, this, [this] { Application->Dispatch([this] { CopyResult(); }); });
    copyResult_->setEnabled(false);  // nothing to copy before the first calculation
    // What each command does, for the window "Справка".
    report->setWhatsThis("окно с ходом последнего расчёта: условие, план северо-западного угла, каждый сдвиг "
                         "по циклу, итоговый план, вывод, оптимален ли он, и его проверка методом потенциалов");
    copyResult_->setWhatsThis("условие и результат последнего расчёта в буфер обмена: таблицей для текстового "
                              "редактора и почты, строками через табуляцию для электронной таблицы");
    auto* check = new QAction("Проверить план", this);
    check->setShortcut(Qt::Key_F3);
    check->setWhatsThis("план, набранный в поля поставок (пустое поле — 0), проверяется в окне «Проверка плана»: "
                        "сначала вывод — допустимый ли он, его стоимость, оптимальный ли и где первая ошибка, затем "
                        "суммы по строкам и столбцам, опорный ли он, и метод потенциалов до оптимума; поля формы "
                        "не меняются");
    connect(check, &QAction::triggered, this, [this] { Application->Dispatch([this] { CheckPlan(); }); });
    addActions({report, copyResult_, check});
    // Qt builds the right-click menu from the form's actions, so those added later by
    // AddFileActions and AddHelpActions appear in it too.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TForm1::AddHelpActions()
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    auto* help = new QAction("Справка", this);
    help->setShortcut(Qt::Key_F1);
    help->setWhatsThis("это окно: что делает программа, её команды и клавиши");
    connect(help, &QAction::triggered, this, [this] { Application->Dispatch([this] { OpenHelp(); }); });
    auto* about = new QAction("О программе", this);
    about->setWhatsThis("версия программы и её лицензия");
    connect(about, &QAction::triggered, this,
            [this] { Application->Dispatch([this] { QMessageBox::about(this, "О программе", AboutText()); }); });
    addActions({separator, help, about});
}

// The report must not be null, as the verdict is read from it at once. An unopened window is not
// made for it: SideReport fills the window from report_ when it is first needed.
void TForm1::ShowReport(std::shared_ptr<const CalculationReport> report)
{
    report_ = std::move(report);
    change_.clear();
    Label13->setToolTip(QString::fromStdString(VerdictTip(*report_)));
    copyResult_->setEnabled(true);
    if (reportWindow_) reportWindow_->ShowReport(report_);
}

void TForm1::FormChanged(const std::string& change)
{
    // Comes before the test of report_, because a plan can be checked and its check be in view
    // before anything was calculated.
    MarkCheckInView("Это проверка прежнего плана: после неё " + change);
    if (!report_) return;
    // Clearing the form gives "После этого расчёта форма очищена.". The text is kept even while a
    // check is in view, so that ShowLastReport can put it above the report later. report_ itself
    // stays, and the old calculation can still be read.
    change_ = "После этого расчёта " + change;
    Label13->setToolTip(QString());
    copyResult_->setEnabled(false);
    if (reportWindow_ && !reportWindow_->ShowsCheck()) reportWindow_->ShowNote(QString::fromStdString(change_));
}

// Does nothing when the window has not been made or shows something other than a check, so callers
// need not ask first.
void TForm1::MarkCheckInView(const std::string& note)
{
    if (reportWindow_ && reportWindow_->ShowsCheck()) reportWindow_->ShowNote(QString::fromStdString(note));
}

ReportWindow& TForm1::SideReport()
{
    if (!reportWindow_) {
        // The pointer must be set before ShowLastReport, which uses it untested. report_ may still
        // be null here; the window accepts that as no report yet.
        reportWindow_ = std::make_unique<ReportWindow>(*this);
        ShowLastReport();
    }
    return *reportWindow_;
}

void TForm1::ShowLastReport()
{
    reportWindow_->ShowReport(report_);
    // After ShowReport, not before: showing a report hides the note.
    if (!change_.empty()) reportWindow_->ShowNote(QString::fromStdString(change_));
}

void TForm1::OpenReport()
{
    // A window that shows a plan's check gets the last calculation again; one
    // that shows it already keeps its place in it.
    if (SideReport().ShowsCheck()) ShowLastReport();
    reportWindow_->Open();
}

void TForm1::CheckPlan()
{
    // The check reads the boxes through two layers: FormBoxes finds them, and NamedBoxMessages
    // stands between it and the reader. Both live on the stack and must outlast the call, as the
    // second refers to the first.
    FormBoxes form(*this);
    NamedBoxMessages boxes(form);
    const std::optional<PlanCheck> check = CheckPlanInBoxes(boxes);
    if (!check) {
        MarkCheckInView(RefusedCheckNote);  // the bad box's message has been shown
        return;
    }
    // Filled before it is opened, so that a window not yet on the screen is sized for the check's
    // lines and not for those it held before.
    SideReport().ShowCheck(*check);
    reportWindow_->Open();
}

void TForm1::CopyResult()
{
    // The same condition that governs the command's enabled state: there is a report, and the form
    // has not changed since.
    if (!report_ || !change_.empty()) return;
    // Both forms of the result go into one object, and the program pasted into takes the one it
    // can use. The clipboard owns the object from setMimeData on, so it is not deleted here.
    auto* copy = new QMimeData;
    copy->setText(QString::fromStdString(ResultTable(*report_)));
    copy->setHtml(QString::fromStdString(ResultHtml(*report_)));
    QGuiApplication::clipboard()->setMimeData(copy);
}

void TForm1::OpenHelp()
{
    // SideReport() makes the report window if need be, without showing it, because the help lists
    // that window's commands beside the form's own.
    if (!helpWindow_) helpWindow_ = std::make_unique<HelpWindow>(*this, actions(), SideReport().Commands());
    helpWindow_->Open();
}

void TForm1::AddFileActions()
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    auto* open = new QAction("Открыть задачу…", this);
    open->setShortcut(Qt::CTRL | Qt::Key_O);
    connect(open, &QAction::triggered, this, [this] { Application->Dispatch([this] { OpenProblem(); }); });
    open->setWhatsThis("задача из файла JSON в поля формы, как будто набрана; с планом, если он есть в файле");
    auto* save = new QAction("Сохранить задачу…", this);
    // The report window uses Ctrl+S as well. Qt's shortcuts belong to their window by default, so
    // the active one decides what is saved.
    save->setShortcut(Qt::CTRL | Qt::Key_S);
    save->setWhatsThis("числа из полей формы в файл JSON, с планом, если поля поставок заполнены");
    connect(save, &QAction::triggered, this, [this] { Application->Dispatch([this] { SaveProblem(); }); });
    auto* general = new QAction("Задача любого размера…", this);
    general->setShortcut(Qt::CTRL | Qt::Key_N);
    general->setWhatsThis("окно задачи любого размера, до 10 поставщиков и потребителей: несбалансированной, "
                          "с запрещёнными перевозками (стоимость M), с начальным планом северо-западного угла, "
                          "минимального элемента или Фогеля и методом потенциалов");
    connect(general, &QAction::triggered, this, [this] { Application->Dispatch([this] { OpenGeneral(); }); });
    addActions({separator, open, save, general});
}

void TForm1::OpenGeneral()
{
    // Made once and used again, so opening it a second time brings back the same window.
    if (!generalWindow_) generalWindow_ = std::make_unique<GeneralWindow>(*this);
    generalWindow_->Open();
}

namespace {

// The reason is passed on as it stands: OpenProblem gives the loader's text alone, while
// SaveProblem puts "Причина: " before it and a full stop after.
void ShowFileError(const QString& path, const char* what, const std::string& reason)
{
    MessageBoxA(nullptr, FileErrorText(path, what, reason), "Ошибка!!!", MB_OK | MB_ICONERROR);
}

}  // namespace

void TForm1::OpenProblem()
{
    const QString path = ChooseProblemFile(this, QFileDialog::AcceptOpen, problemFolder_);
    // An empty path means that the dialog was cancelled; the form stays as it is.
    if (path.isEmpty()) return;
    std::string error;
    // Loaded in full before any box is touched, so a file that cannot be read leaves the typed
    // numbers in place.
    const auto problem = LoadProblemFile(QFile::encodeName(path).toStdString(), error);
    if (!problem) {
        ShowFileError(path, "не открыт", error);
        return;
    }
    // Boxes that the file gives no value for, such as the shipments of a problem without a plan,
    // would otherwise keep their old text.
    Button2Click(this);  // every box emptied first, as Clear does
    FormBoxes boxes(*this);
    WriteToBoxes(*problem, boxes);
    // Clearing has already recorded "форма очищена."; this later call replaces it with the real
    // reason.
    FormChanged("на форме открыта задача из файла.");
}

void TForm1::SaveProblem()
{
    FormBoxes form(*this);
    NamedBoxMessages boxes(form);
    // Read before a file is chosen, so that a mistake in a box is reported at once and not after
    // the reader has picked a name.
    const auto problem = ReadFromBoxes(boxes);
    if (!problem) return;  // the bad box's message has been shown
    const QString path = ChooseProblemFile(this, QFileDialog::AcceptSave, problemFolder_);
    if (path.isEmpty()) return;
    std::string error;
    if (!SaveProblemFile(QFile::encodeName(path).toStdString(), *problem, error))
        ShowFileError(path, "не сохранён", "Причина: " + error + ".");
}

void TForm1::ShowCost(const std::string& text)
{
    constexpr int Gap = 4;  // as between the form's own "1380" and "у.е."
    Label13->SetCaption(text);
    // Taken after the caption is set, so that it reflects the new text. right() is the last pixel
    // inside the label, hence the 1: a right edge of 519 gives 524.
    const int clear = Label13->geometry().right() + 1 + Gap;
    // With the unit designed at 500, a cost ending at 519 pushes it to 524, and one ending at 480
    // gives 485, so it returns to 500. Measuring from costUnitLeft_ and not from the present
    // position is what lets it come back.
    Label14->move(std::max(costUnitLeft_, clear), Label14->y());
}

void TForm1::Label1Click(QObject*)
{
    // Through the global Form1 (which is this form): the lines always go onto
    // the main window, whichever of the bound events ran the drawing.
    TCanvas* canvas = Form1->Canvas;
    canvas->MoveTo(0, 0);
    // The diagonal of the corner cell, between the row headings and the column headings.
    canvas->LineTo(140, 70);
    // Vertical lines at 140, 230, 320, 410, 500 and 590. The counter is the shared State.CurRow,
    // here an x and in the next loop a y, and it is left changed afterwards.
    for (State.CurRow = 140; State.CurRow < 600; State.CurRow += 90) {
        canvas->MoveTo(State.CurRow, 0);
        canvas->LineTo(State.CurRow, 297);
    }
    // Horizontal lines at 69, 126, 183, 240 and 297. The last one meets the lower ends of the
    // vertical lines, and a length of 591 just takes in the vertical at 590.
    for (State.CurRow = 69; State.CurRow < 300; State.CurRow += 57) {
        canvas->MoveTo(0, State.CurRow);
        canvas->LineTo(591, State.CurRow);
    }
}

void TForm1::Button2Click(QObject*)
{
    // Goes through the form's components and skips those that are no TEdit, so labels and buttons
    // keep their text. The position is held in State.CurRow, which Label1Click also uses, so
    // nothing called from the loop may change it.
    for (State.CurRow = 0; ComponentCount() > State.CurRow; ++State.CurRow)
        if (auto* edit = dynamic_cast<TEdit*>(Components(State.CurRow))) edit->Clear();
    // Needed even though the boxes are empty: the last report is kept, and this marks it as no
    // longer matching the form and disables copying.
    FormChanged("форма очищена.");
}

void TForm1::Button1Click(QObject*)
{
    FormBoxes boxes(*this);
    // Results and errors come back through the Show methods of FormBoxes. FormChanged is not
    // called here: a new report arrives through ShowReport, which itself clears the earlier
    // change.
    Calculate(boxes);
}

void TForm1::Button3Click(QObject*)
{
    FormBoxes boxes(*this);
    FillRandomExample(boxes);
    // Comes after the boxes are filled, and nothing is calculated here: a report from before stays
    // and gets this note until the next calculation.
    FormChanged("на форме новый случайный пример.");
}
