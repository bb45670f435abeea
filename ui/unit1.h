#pragma once

#include "form.h"

#include <QString>

#include <memory>
#include <string>

class GeneralWindow;
class HelpWindow;
class QAction;
class ReportWindow;
class TButton;
class TEdit;
class TLabel;
struct CalculationReport;

// The main window: the transportation problem as a table of edit boxes, with
// the commands Calculate, Clear and the random example.
class TForm1 : public TForm {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // One field per control, in the form's own order. TForm's constructor
    // builds the controls from the stored description before any member of
    // TForm1 exists, and uic's Ui::TForm1 lists them in creation order, so the
    // fields are looked up by name once the base is built, not taken from it.
    TEdit* const Edit1;
    TEdit* const Edit21;
    TLabel* const Label1;
    TLabel* const Label2;
    TButton* const Button1;
    TLabel* const Label3;
    TEdit* const Edit2;
    TEdit* const Edit22;
    TLabel* const Label4;
    TEdit* const Edit3;
    TEdit* const Edit23;
    TLabel* const Label5;
    TEdit* const Edit4;
    TEdit* const Edit24;
    TLabel* const Label6;
    TEdit* const Edit13;
    TLabel* const Label7;
    TLabel* const Label8;
    TEdit* const Edit5;
    TEdit* const Edit25;
    TEdit* const Edit6;
    TEdit* const Edit26;
    TEdit* const Edit7;
    TEdit* const Edit27;
    TEdit* const Edit8;
    TEdit* const Edit28;
    TEdit* const Edit14;
    TLabel* const Label9;
    TEdit* const Edit9;
    TEdit* const Edit29;
    TEdit* const Edit10;
    TEdit* const Edit30;
    TEdit* const Edit11;
    TEdit* const Edit31;
    TEdit* const Edit12;
    TEdit* const Edit32;
    TEdit* const Edit15;
    TLabel* const Label10;
    TEdit* const Edit16;
    TEdit* const Edit17;
    TEdit* const Edit18;
    TEdit* const Edit19;
    TEdit* const Edit50;
    TLabel* const Label11;
    TButton* const Button2;
    TLabel* const Label12;
    TLabel* const Label13;
    TLabel* const Label14;
    TButton* const Button3;

    // Shows the total delivery cost in Label13; a cost too long for the gap
    // before "у.е." moves that label to the right rather than run into it.
    void ShowCost(const std::string& text);

    // After a successful Calculate: Label13's tooltip says whether the plan is
    // optimal, the result can be copied, and an open report window shows it.
    void ShowReport(std::shared_ptr<const CalculationReport> report);
    // The form no longer shows the last calculation nor the plan of a check
    // in view, for the reason that `change` gives ("форма очищена."):
    // Label13's tooltip goes and the result cannot be copied until the next
    // Calculate; the window beside the form keeps what it shows, with a note
    // above it that fits it ("После этого расчёта форма очищена.", "Это
    // проверка прежнего плана: после неё форма очищена.").
    void FormChanged(const std::string& change);
    // F2 or the context menu: the window "Ход решения" beside the form.
    void OpenReport();
    // The context menu's "Копировать результат": the problem and the result
    // onto the clipboard, as tab-separated rows and as an HTML table.
    void CopyResult();
    // F3 or the context menu's "Проверить план": the plan typed into the
    // shipment boxes checked, in the window beside the form; no box changes.
    // Refused, it leaves a check in that window under RefusedCheckNote.
    void CheckPlan();
    // F1 or the context menu: the window "Справка" beside the form.
    void OpenHelp();

    // The context menu's "Открыть задачу…" (Ctrl+O): a problem file into the
    // boxes, emptied first as Clear does; a bad file changes no box.
    void OpenProblem();
    // "Сохранить задачу…" (Ctrl+S): the boxes into a problem file, once they
    // pass Calculate's check; the plan too when a shipment box is filled.
    void SaveProblem();
    // "Задача любого размера…" (Ctrl+N): the window of a problem of any size.
    void OpenGeneral();

public slots:
    // Draws the table's grid lines on the form's canvas.
    void Label1Click(QObject* Sender);
    // Clear: empties every edit box.
    void Button2Click(QObject* Sender);
    // Calculate: checks the input, solves the problem and shows the plan.
    void Button1Click(QObject* Sender);
    // Fills the costs, stocks, needs and total with a random balanced problem.
    void Button3Click(QObject* Sender);

private:
    // F2 and the context menu of the form outside its edit boxes, which keep
    // their own.
    void AddReportActions();
    // Opening and saving a problem file, in the same context menu.
    void AddFileActions();
    // F1 and "О программе", last in the context menu.
    void AddHelpActions();
    // The window beside the form, made when first needed, with the last
    // calculation.
    ReportWindow& SideReport();
    void ShowLastReport();
    // `note` above a check in the window beside the form, which is then of
    // another plan than the form's; nothing when that window shows no check.
    void MarkCheckInView(const std::string& note);

    const int costUnitLeft_;  // where the form places Label14
    // The last successful calculation, and the window that shows it, made
    // when first opened. Neither is one of the form's components.
    std::shared_ptr<const CalculationReport> report_;
    std::string change_;  // why the form no longer shows report_; empty while it does
    std::unique_ptr<ReportWindow> reportWindow_;
    std::unique_ptr<HelpWindow> helpWindow_;        // made when first opened
    std::unique_ptr<GeneralWindow> generalWindow_;  // made when first opened
    QAction* const copyResult_;
    QString problemFolder_;  // where the last problem file was opened or saved
};

extern TForm1* Form1;

// The note above a check that a refused check leaves in view.
extern const char RefusedCheckNote[];
