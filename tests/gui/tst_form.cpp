// The main form as it opens: the 49 controls, their order, the box lookup,
// the grid lines and how the window behaves when resized. Run a second time
// with no system font at all: the program's own Liberation Sans keeps the
// layout.

#include "gui_test.h"
#include "pixels.h"

#include "application.h"
#include "button.h"
#include "calculate.h"
#include "canvas.h"
#include "edit.h"
#include "label.h"
#include "solver.h"
#include "unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QFontInfo>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The 32 edit boxes and three buttons in the order Tab visits them, each cost followed by its
// shipment box. creationOrder expects the same list after the labels, so moving a name here
// changes what both tests demand.
const QStringList TabOrder = {"Edit1",  "Edit21", "Button1", "Edit2",  "Edit22", "Edit3",   "Edit23",
                              "Edit4",  "Edit24", "Edit13",  "Edit5",  "Edit25", "Edit6",   "Edit26",
                              "Edit7",  "Edit27", "Edit8",   "Edit28", "Edit14", "Edit9",   "Edit29",
                              "Edit10", "Edit30", "Edit11",  "Edit31", "Edit12", "Edit32",  "Edit15",
                              "Edit16", "Edit17", "Edit18",  "Edit19", "Edit50", "Button2", "Button3"};

// Cost boxes are 89 wide and 56 high on a pitch of 90 by 57, so a line fits the single pixel left
// between neighbours: the first box covers x 141 to 229 and the line at 230 runs before the second
// at 231.
const int Verticals[] = {140, 230, 320, 410, 500, 590};
const int Horizontals[] = {69, 126, 183, 240, 297};

// Vertical lines cover rows 0 to 296 and horizontal ones columns 0 to 590; the end point itself,
// at 297 or 591, is not drawn. Where a vertical line meets row 297 the pixel belongs to the
// horizontal one.
bool OnGridLine(int x, int y)
{
    for (int v : Verticals)
        if (x == v && y <= 296) return true;
    for (int h : Horizontals)
        if (y == h && x <= 590) return true;
    return false;
}

// The diagonal from (0, 0) towards (140, 70), y = x / 2: where it runs
// between two pixels, the lower one, farther along the way it is drawn.
bool OnDiagonal(int x, int y)
{
    // Whole-number division does the rounding: x = 2 gives 1, x = 3 lies at 1.5 and gives 2, x =
    // 139 gives 70. The end at x = 140 is left out.
    return x < 140 && y == (x + 1) / 2;
}

// The name has to match exactly, case included, unlike FindComponent. An unknown name gives null,
// which the callers here do not expect, apart from controls().
QWidget* Control(const QString& name)
{
    return Form1->findChild<QWidget*>(name);
}

// A font file's head table: its revision, dates and checksum name the build.
QByteArray FontBuild(const QFont& font)
{
    return QRawFont::fromFont(font).fontTable("head");
}

// The build of the Liberation Sans face that the program carries.
QByteArray EmbeddedFontBuild(bool bold)
{
    // The size of 12 has no effect on the table read. The text returned on failure matches no font
    // table, so a missing resource fails the comparison instead of passing as two empty tables.
    QFile file(bold ? ":/fonts/LiberationSans-Bold.ttf" : ":/fonts/LiberationSans-Regular.ttf");
    if (!file.open(QIODevice::ReadOnly)) return "no embedded font";
    return QRawFont(file.readAll(), 12).fontTable("head");
}

// Where a control stands when the form is not scrolled; Label1's place is
// 16, 52.
QRect StoredGeometry(const QString& name)
{
    // What Label1 has moved by is what the form is scrolled by. Scrolled down by 20, Label1 stands
    // at 16, 32; the difference of 0, 20 takes Edit6 from 231, 107 back to 231, 127.
    return Control(name)->geometry().translated(QPoint(16, 52) - Control("Label1")->pos());
}

// The part of the form's client area that the scroll bars leave uncovered.
QRect VisibleArea()
{
    // Hidden bars are among the children too and keep some position, so they must be skipped.
    // bottom() and right() are the last pixels inside, hence the 1 taken off where a bar begins.
    QRect area = Form1->rect();
    for (const QScrollBar* bar : Form1->findChildren<QScrollBar*>()) {
        if (bar->isHidden()) continue;
        if (bar->orientation() == Qt::Horizontal)
            area.setBottom(bar->y() - 1);
        else
            area.setRight(bar->x() - 1);
    }
    return area;
}

}  // namespace

// Each test function and data row gets a form of its own, created but not yet shown. A test shows
// it itself, with ShowExposed where drawing is enough and ShowActive where the keyboard focus
// matters, since focusWidget() needs an active window.
class TestForm : public QObject {
    Q_OBJECT
private slots:
    void init() { Application->CreateForm(Form1); }
    void cleanup() { delete Form1; }

    // Checks what belongs to the window and not to its controls: title, place, colours, font,
    // accessible role and icon.
    void window()
    {
        QCOMPARE(Form1->windowTitle(),
                 QString("Транспортная задача  -  \"Метод северо-западного угла\"       (Ксандорин)"));
        ShowExposed(Form1);
        // At its stored place where the screen holds it; on a smaller screen
        // (as at 150 % on 1366 x 768) moved onto it, keeping its size.
        const QRect stored(276, 227, 686, 435);
        // The stored place ends at x = 276 + 686 - 1 = 961 and y = 227 + 435 - 1 = 661. At 150 % a
        // 1366 x 768 screen is about 910 x 512, so both ends lie outside and neither coordinate is
        // compared. Each axis is judged alone.
        const QRect screen = Form1->screen()->availableGeometry();
        const QRect frame = Form1->frameGeometry();
        QVERIFY(screen.contains(frame));
        QCOMPARE(frame.size(), stored.size());
        if (stored.right() <= screen.right()) QCOMPARE(frame.x(), stored.x());
        if (stored.bottom() <= screen.bottom()) QCOMPARE(frame.y(), stored.y());
        QCOMPARE(Form1->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(Form1->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(Form1->font().pixelSize(), 11);
        QCOMPARE(QFontInfo(Form1->font()).family(), QString("Liberation Sans"));
        QVERIFY(Form1->windowFlags() & Qt::WindowMaximizeButtonHint);
        // Announced as the application's window, under its caption.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Form1);
        QCOMPARE(accessible->role(), QAccessible::Window);
        QCOMPARE(accessible->text(QAccessible::Name), Form1->windowTitle());
        QCOMPARE(Form1->windowIcon().availableSizes(), QList<QSize>({QSize(32, 32)}));
        const QImage icon = Form1->windowIcon().pixmap(32).toImage();
        // Counts distinct pixel values, a transparent one included. Blending while the icon is
        // scaled would bring in shades of its own and could break the limit.
        std::set<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
        QVERIFY(colours.size() <= 16);
    }

    // One row for each of the 49 controls, written by three helpers with the same nine columns.
    // The values must follow the order of the columns, because QFETCH reads them by name and type
    // but the stream fills them by position.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("colour");  // palette role of the background, -1: the form's
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<Qt::CursorShape>("cursor");
        QTest::addColumn<QString>("accessible");

        // A label's accessible name is its text, so the text fills two columns. The width and
        // height given are the original ones, which controls() treats as approximate.
        const auto label = [](const char* name, int x, int y, int w, int h, int height, const char* text) {
            QTest::newRow(name) << QString(name) << "TLabel" << QRect(x, y, w, h) << QString(text) << -1 << height
                                << false << Qt::ArrowCursor << QString(text);
        };
        label("Label1", 16, 52, 80, 16, 13, "Поставщики");
        label("Label2", 48, 8, 88, 16, 13, "Потребители");
        label("Label3", 167, 20, 37, 37, 32, "B1");
        label("Label4", 257, 20, 39, 37, 32, "B2");
        label("Label5", 347, 20, 39, 37, 32, "B3");
        label("Label6", 437, 20, 39, 37, 32, "B4");
        label("Label7", 511, 28, 67, 24, 19, "Запасы");
        label("Label8", 77, 79, 38, 37, 32, "A1");
        label("Label9", 77, 136, 40, 37, 32, "A2");
        label("Label10", 77, 193, 40, 37, 32, "A3");
        label("Label11", 5, 250, 120, 24, 19, "Потребность");
        label("Label12", 136, 304, 271, 24, 19, "Общая стоимость доставки = ");
        label("Label13", 408, 304, 5, 24, 19, "");
        label("Label14", 456, 304, 30, 24, 19, "у.е.");

        const auto button = [](const char* name, QRect geometry, int height, const char* text) {
            QTest::newRow(name) << QString(name) << "TButton" << geometry << QString(text) << -1 << height << false
                                << Qt::ArrowCursor << QString(text);
        };
        button("Button1", QRect(16, 336, 137, 57), 24, "Расчитать");
        button("Button2", QRect(592, 8, 75, 25), 11, "Очистить");
        button("Button3", QRect(312, 344, 201, 41), 11, "Сгенерировать случайные числа");

        // Only the 19 pixel boxes, the shipments, are bold, so the height decides that column.
        // `output` picks the not-allowed cursor, which as the form opens belongs to the total
        // alone.
        const auto edit = [](int number, QRect geometry, const char* text, QPalette::ColorRole colour, int height,
                             bool output, const QString& accessible) {
            const QString name = QString("Edit%1").arg(number);
            QTest::newRow(qPrintable(name))
                << name << "TEdit" << geometry << QString(text) << int(colour) << height << (height == 19)
                << (output ? Qt::ForbiddenCursor : Qt::IBeamCursor) << accessible;
        };
        const char* costs[] = {"2", "3", "1", "5", "4", "6", "2", "2", "5", "2", "3", "6"};
        const char* stocks[] = {"250", "180", "220"};
        const char* needs[] = {"230", "120", "140", "160"};
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 4; ++j) {
                const QString cell = QString("A%1-B%2").arg(i).arg(j);
                // Row 2, column 3 gives left = 141 + 180 = 321 and top = 70 + 57 = 127. Its
                // shipment box lies inside at 375, 156 and ends two pixels short of the cost box's
                // right and bottom edges.
                const int left = 141 + 90 * (j - 1), top = 70 + 57 * (i - 1);
                edit(CostBox(i, j), QRect(left, top, 89, 56), costs[CostBox(i, j) - 1], QPalette::Base, 43, false,
                     "Стоимость " + cell);
                // Empty as the form opens, the shipment boxes invite typing,
                // with the text cursor (see shipmentBoxesInviteTyping).
                edit(PlanBox(i, j), QRect(left + 54, top + 29, 33, 25), "", QPalette::HighlightedText, 19, false,
                     "Поставка " + cell);
            }
            // Stocks start at x = 502, two pixels after the line at 500, and are 88 wide, so they
            // end at 589, just before the line at 590.
            edit(StockBox(i), QRect(502, 70 + 57 * (i - 1), 88, 56), stocks[i - 1], QPalette::ToolTipBase, 43, false,
                 QString("Запас A%1").arg(i));
        }
        // The needs row begins at 242 and is 55 high. It ends at 296, directly above the last
        // horizontal line at 297.
        for (int j = 1; j <= 4; ++j)
            edit(NeedBox(j), QRect(141 + 90 * (j - 1), 242, 89, 55), needs[j - 1], QPalette::ToolTipBase, 43, false,
                 QString("Потребность B%1").arg(j));
        edit(TotalBox, QRect(502, 242, 88, 55), "", QPalette::ToolTipBase, 43, true, "Итого");
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, colour);
        QFETCH(int, height);
        QFETCH(bool, bold);
        QFETCH(Qt::CursorShape, cursor);
        QFETCH(QString, accessible);

        QWidget* control = Control(name);
        QVERIFY(control);
        // Compares the name of the class itself, so a subclass or a plain Qt control in its place
        // fails.
        QCOMPARE(control->metaObject()->className(), type);
        QCOMPARE(control->parentWidget(), Form1);
        if (auto* label = qobject_cast<TLabel*>(control)) {
            // Sized to its text, which Liberation Sans sets a little narrower
            // or wider than the original font did.
            QCOMPARE(label->pos(), geometry.topLeft());
            // The size must be the one the label asks for, exactly; only the comparison with the
            // original size allows for the other font. A label without text is left out of that,
            // having no letters to measure.
            QCOMPARE(label->size(), label->sizeHint());
            if (!text.isEmpty()) {
                QVERIFY2(std::abs(label->width() - geometry.width()) <= 10,
                         qPrintable(QString::number(label->width())));
                QVERIFY2(std::abs(label->height() - geometry.height()) <= 3,
                         qPrintable(QString::number(label->height())));
            }
            QCOMPARE(label->text(), text);
            QVERIFY(!label->autoFillBackground());
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
        if (auto* edit = qobject_cast<TEdit*>(control)) {
            QCOMPARE(edit->text(), text);
            QVERIFY(!edit->hasFrame());
            // No edit box is read-only, not even the total with its not-allowed cursor.
            QVERIFY(!edit->isReadOnly());
            QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            // The box keeps its colour in its own Base role, while the expected one comes from a
            // role of the application's palette that differs by kind of box: costs, shipments, and
            // stocks with needs and total.
            QCOMPARE(edit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::ColorRole(colour)));
        }
        if (auto* button = qobject_cast<TButton*>(control)) QCOMPARE(button->text(), text);
        QCOMPARE(control->font().pixelSize(), height);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(QFontInfo(control->font()).family(), QString("Liberation Sans"));
        // The family name alone would also fit a Liberation Sans installed on the system.
        // Comparing the head tables proves that the program's own copy is in use, on which the
        // widths above depend.
        QCOMPARE(FontBuild(control->font()), EmbeddedFontBuild(bold));
        QCOMPARE(control->cursor().shape(), cursor);
        QVERIFY(Accessible(Form1, accessible));
        QCOMPARE(Accessible(Form1, accessible)->object(), control);
    }

    // The order matters beyond neatness: Qt lays a later child over an earlier one, so each
    // shipment box must be created after the cost box it lies in.
    void creationOrder()
    {
        QStringList created;
        for (int i = 0; i < Form1->ComponentCount(); ++i) created << Form1->Components(i)->objectName();
        QStringList expected;
        for (int i = 1; i <= 14; ++i) expected << QString("Label%1").arg(i);
        QCOMPARE(created, expected + TabOrder);
    }

    // Point 200, 110 lies in both Edit1, which covers 141 to 229 by 70 to 125, and Edit21, which
    // covers 195 to 227 by 99 to 123. Point 160, 90 lies in Edit1 alone.
    void overlappingControlsLieInCreationOrder()
    {
        // A click on a cost cell's lower-right corner reaches the shipment box.
        QCOMPARE(Form1->childAt(200, 110), Control("Edit21"));
        QCOMPARE(Form1->childAt(160, 90), Control("Edit1"));
    }

    void tabOrderAndFirstFocus()
    {
        ShowActive(Form1);
        QCOMPARE(QApplication::focusWidget(), Control("Edit1"));
        QStringList visited;
        // Notes the focus before each Tab, so 35 keys visit 35 controls and the last one wraps
        // round to Edit1.
        for (int i = 0; i < TabOrder.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, TabOrder);
        QCOMPARE(QApplication::focusWidget(), Control("Edit1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Control("Button3"));
    }

    // Letters may differ in case but nothing else may: a leading zero or a trailing blank finds
    // nothing. 20 and 33 are gaps in the numbering, which runs 1 to 19, 21 to 32 and then 50.
    void findComponentIgnoresAsciiCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        QTest::newRow("edit7") << "edit7"
                               << "Edit7";
        QTest::newRow("EDIT7") << "EDIT7"
                               << "Edit7";
        QTest::newRow("eDiT50") << "eDiT50"
                                << "Edit50";
        QTest::newRow("label13") << "label13"
                                 << "Label13";
        QTest::newRow("edit07") << "edit07"
                                << "";
        QTest::newRow("edit20") << "edit20"
                                << "";
        QTest::newRow("edit33") << "edit33"
                                << "";
        QTest::newRow("edit") << "edit"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("edit7 and a blank") << "edit7 "
                                           << "";
    }
    void findComponentIgnoresAsciiCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, found);
        QWidget* component = Form1->FindComponent(name.toStdString());
        // A null result is turned into an empty string, the value the rows use for "not found".
        QCOMPARE(component ? component->objectName() : QString(), found);
    }

    // Each row names an event that has to draw the lines anew. `prepare` runs before the canvas is
    // wiped and `event` after it, so the restoring row can start from a window that is already
    // minimised.
    void gridLines_data()
    {
        QTest::addColumn<std::function<void()>>("prepare");
        QTest::addColumn<std::function<void()>>("event");
        const std::function<void()> nothing = [] {};
        // The lambdas are wrapped by hand because the value streamed into a row must have exactly
        // the column's type.
        QTest::newRow("click") << nothing
                               << std::function<void()>([] { QTest::mouseClick(Control("Label1"), Qt::LeftButton); });
        QTest::newRow("double-click") << nothing << std::function<void()>([] {
            QTest::mouseDClick(Control("Label1"), Qt::LeftButton);
        });
        // The event is sent straight to the label, so the outcome does not depend on where the
        // real pointer is.
        QTest::newRow("mouse enters") << nothing << std::function<void()>([] {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(Control("Label1"), &enter);
        });
        QTest::newRow("mouse leaves") << nothing << std::function<void()>([] {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(Control("Label1"), &leave);
        });
        QTest::newRow("resize") << nothing << std::function<void()>([] { Form1->resize(700, 450); });
        QTest::newRow("minimise") << nothing << std::function<void()>([] { Form1->showMinimized(); });
        QTest::newRow("restore") << std::function<void()>([] { Form1->showMinimized(); })
                                 << std::function<void()>([] { Form1->showNormal(); });
    }
    void gridLines()
    {
        QFETCH(std::function<void()>, prepare);
        QFETCH(std::function<void()>, event);
        ShowExposed(Form1);
        // Drawn once at show, when the window gets its first size.
        QCOMPARE(State.CurRow, 354);
        prepare();
        // Shrinking the canvas to nothing and back discards the lines drawn at show. With CurRow
        // set to 0 as well, both the 354 and the pixels found below must come from `event`.
        Form1->Canvas->Resize(QSize(0, 0));
        Form1->Canvas->Resize(Form1->size());
        State.CurRow = 0;
        event();
        QCOMPARE(State.CurRow, 354);

        const QImage& canvas = Form1->Canvas->Image();
        const QImage screen = Form1->grab().toImage();
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                // Opaque black only: an untouched transparent pixel has no alpha and does not
                // equal qRgb(0, 0, 0).
                const bool black = canvas.pixel(x, y) == qRgb(0, 0, 0);
                // Looks both ways: a pixel of the grid must be black, and a black pixel off the
                // grid must belong to the diagonal. Whatever is black must also reach the screen,
                // so a control lying over a line fails.
                if (OnGridLine(x, y)) {
                    QVERIFY2(black, qPrintable(QString("no line at %1,%2").arg(x).arg(y)));
                } else if (black) {
                    QVERIFY2(OnDiagonal(x, y), qPrintable(QString("stray pixel %1,%2").arg(x).arg(y)));
                }
                if (black)
                    QVERIFY2(screen.pixel(x, y) == qRgb(0, 0, 0), qPrintable(QString("covered %1,%2").arg(x).arg(y)));
            }
        // The loop above only permits the diagonal; this one requires it, one pixel for each
        // column.
        for (int x = 0; x < 140; ++x)
            QVERIFY2(canvas.pixel(x, (x + 1) / 2) == qRgb(0, 0, 0),
                     qPrintable(QString("no diagonal at x = %1").arg(x)));
        // End points left out; nothing along the top or left edge beyond the lines.
        QVERIFY(canvas.pixel(591, 69) != qRgb(0, 0, 0));
        QVERIFY(canvas.pixel(300, 0) != qRgb(0, 0, 0));
        QVERIFY(canvas.pixel(0, 30) != qRgb(0, 0, 0));
        QVERIFY(canvas.pixel(140, 298) != qRgb(0, 0, 0));
    }

    // A shipment box shows a frame and the text cursor while it is being
    // typed in or is empty but not by Calculate's writing; what Calculate
    // writes it shows as the output boxes always have, frameless under the
    // not-allowed cursor.
    void shipmentBoxesInviteTyping_data()
    {
        QTest::addColumn<std::function<void()>>("action");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("invites");
        // The click also moves the focus to Button1, so after it no shipment box counts as being
        // typed in.
        const auto calculate = [] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); };
        QTest::newRow("as the form opens") << std::function<void()>([] {}) << "Edit21" << true;
        QTest::newRow("a number Calculate wrote") << std::function<void()>(calculate) << "Edit21" << false;
        // Edit22 is A1-B2, which gets nothing in the default plan and is left empty. It must not
        // invite typing, although an empty box does so when the user or Clear emptied it.
        QTest::newRow("a zero Calculate wrote") << std::function<void()>(calculate) << "Edit22" << false;
        // Focus alone is enough: the 230 that Calculate wrote is still in the box.
        QTest::newRow("typed in") << std::function<void()>([=] {
            calculate();
            Form1->Edit21->setFocus(Qt::TabFocusReason);
        }) << "Edit21" << true;
        // The row leaves the box before looking. With a number in it and the focus elsewhere, a
        // box the user filled looks like one Calculate filled.
        QTest::newRow("typed into, left with a number") << std::function<void()>([] {
            QTest::keyClicks(Form1->Edit26, "15");
            Form1->Edit1->setFocus(Qt::TabFocusReason);
        }) << "Edit26" << false;
        QTest::newRow("emptied by hand, left") << std::function<void()>([=] {
            calculate();
            Form1->Edit21->setFocus(Qt::TabFocusReason);  // which selects the whole text
            QTest::keyClick(Form1->Edit21, Qt::Key_Backspace);
            Form1->Edit1->setFocus(Qt::TabFocusReason);
        }) << "Edit21" << true;
        QTest::newRow("cleared after Calculate") << std::function<void()>([=] {
            calculate();
            QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        }) << "Edit21" << true;
    }
    void shipmentBoxesInviteTyping()
    {
        QFETCH(std::function<void()>, action);
        QFETCH(QString, box);
        QFETCH(bool, invites);
        ShowActive(Form1);
        action();
        auto* edit = qobject_cast<TEdit*>(Control(box));
        const QImage shown = edit->grab().toImage();
        const QColor text = edit->palette().color(QPalette::Text);
        const QColor background = edit->palette().color(QPalette::Base);
        const QRect edge = edit->rect();
        const QPoint corners[] = {edge.topLeft(), edge.topRight(), edge.bottomLeft(), edge.bottomRight()};
        // The frame is drawn in the text colour along the box's very edge, so its corners tell it
        // from the bare background.
        for (const QPoint& corner : corners) QCOMPARE(shown.pixelColor(corner), invites ? text : background);
        QCOMPARE(edit->cursor().shape(), invites ? Qt::IBeamCursor : Qt::ForbiddenCursor);
        if (!invites) {
            // Corners alone would miss other differences, so a box that does not invite is
            // compared whole with a plain control. Converting to RGB32 leaves the alpha values out
            // of the comparison.
            const auto plain = PlainTwin(edit, edit->font(), edit->width());
            QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                     plain->grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
    }

    // The plan check (F3) and the help (F1) open beside the form, on the
    // screen, and the help not over the check, where the screen has room.
    void windowsBesideTheFormKeepClear()
    {
        // On a smaller screen the three windows cannot lie side by side, so the test is skipped,
        // not failed.
        const QRect screen = Form1->screen()->availableGeometry();
        if (screen.width() < 1366 || screen.height() < 768) QSKIP("no room for both beside the form");
        ShowActive(Form1);
        QTest::keyClick(Form1, Qt::Key_F3);
        // The window that F3 opened may have taken the activation; the form gets it back before
        // the next key.
        ShowActive(Form1);
        QTest::keyClick(Form1, Qt::Key_F1);
        QList<QRect> windows{Form1->frameGeometry()};
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window != Form1 && window->isVisible()) windows << window->frameGeometry();
        // The form, the plan check and the help. Any further visible top-level window would fail
        // here, before the places are compared. The loops then take each pair once.
        QCOMPARE(windows.size(), 3);
        for (qsizetype i = 0; i < windows.size(); ++i) {
            QVERIFY(screen.contains(windows[i]));
            for (qsizetype j = 0; j < i; ++j) QVERIFY(!windows[i].intersects(windows[j]));
        }
    }

    void headingsTouchNoGridLine()
    {
        for (const char* name : {"Label1", "Label2"}) {
            const QRect area = Control(name)->geometry();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) QVERIFY(!OnGridLine(x, y));
        }
        // "Поставщики" below the diagonal y = x / 2, "Потребители" above it.
        const QRect suppliers = Control("Label1")->geometry();
        // The label's upper right corner comes nearest to the diagonal. At the original size it
        // ends at x = 95, where the diagonal is at row (95 + 1) / 2 = 48, four above the label's
        // top at 52.
        QVERIFY(suppliers.top() > (suppliers.right() + 1) / 2);
        const QRect consumers = Control("Label2")->geometry();
        // Here the lower left corner is the near one: at x = 48 the diagonal is at row 24, and a
        // label 16 high from row 8 ends at 23. One more row of text height would touch it.
        QVERIFY(consumers.bottom() < consumers.left() / 2);
        QVERIFY(Control("Label12")->geometry().right() < Control("Label13")->x());
    }

    void resizingMovesNoControl()
    {
        ShowExposed(Form1);
        std::vector<QRect> before;
        // Taken after the form is shown, so that any adjustment made while opening does not count
        // as movement.
        for (int i = 0; i < Form1->ComponentCount(); ++i) before.push_back(Form1->Components(i)->geometry());
        // Includes hidden bars, so the same list serves for all three sizes.
        const auto bars = Form1->findChildren<QScrollBar*>();
        const auto unchanged = [&] {
            for (int i = 0; i < Form1->ComponentCount(); ++i)
                if (Form1->Components(i)->geometry() != before[i]) return false;
            return true;
        };

        Form1->resize(1000, 700);
        QVERIFY(unchanged());
        QVERIFY(std::all_of(bars.begin(), bars.end(), [](QScrollBar* bar) { return bar->isHidden(); }));

        // Too small both ways, so both bars appear. They start unscrolled and therefore may not
        // shift a control by themselves.
        Form1->resize(400, 300);
        QVERIFY(unchanged());
        QVERIFY(std::all_of(bars.begin(), bars.end(), [](QScrollBar* bar) { return bar->isVisible(); }));

        Form1->resize(686, 435);
        QVERIFY(unchanged());
        QVERIFY(std::all_of(bars.begin(), bars.end(), [](QScrollBar* bar) { return bar->isHidden(); }));
    }

    // In a window smaller than the table, the keyboard never leaves the focus
    // on a box the user cannot see.
    void focusScrollsIntoView_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("right, to the last cost of A1") << "Edit23" << Qt::Key_Tab << "Edit4";
        QTest::newRow("right, to the stock of A1") << "Edit24" << Qt::Key_Tab << "Edit13";
        QTest::newRow("down, to the needs row") << "Edit15" << Qt::Key_Tab << "Edit16";
        QTest::newRow("back from the first box to Button3") << "Edit1" << Qt::Key_Backtab << "Button3";
        QTest::newRow("on from Button3 back to the top") << "Button3" << Qt::Key_Tab << "Edit1";
        QTest::newRow("back from the needs row up to A3") << "Edit16" << Qt::Key_Backtab << "Edit15";
    }
    void focusScrollsIntoView()
    {
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(QString, to);
        ShowActive(Form1);
        Form1->resize(380, 260);
        // The focus comes as if by Tab because a mouse focus does not scroll, as
        // clickScrollsNothing shows.
        Control(from)->setFocus(Qt::TabFocusReason);
        QVERIFY(VisibleArea().contains(Control(from)->geometry()));
        // Makes sure the target starts at least partly out of sight; otherwise the key would have
        // nothing to scroll and the test would pass without proving anything.
        QVERIFY(!VisibleArea().contains(Control(to)->geometry()));

        QTest::keyClick(Control(from), key);
        QCOMPARE(QApplication::focusWidget(), Control(to));
        QVERIFY2(VisibleArea().contains(Control(to)->geometry()),
                 qPrintable(QString("%1 at %2,%3").arg(to).arg(Control(to)->x()).arg(Control(to)->y())));
    }

    // A click reaches a box that the user already sees, if only in part: the
    // form stays where it is.
    void clickScrollsNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("cut off at the right") << "Edit3";
        QTest::newRow("cut off at the bottom") << "Edit16";
    }
    void clickScrollsNothing()
    {
        QFETCH(QString, box);
        ShowActive(Form1);
        Form1->resize(380, 260);
        const QRect before = Control(box)->geometry();
        // The part of the box in view. It has to be neither empty nor the whole box, or the row
        // would not show a box that is cut off.
        const QRect seen = VisibleArea() & before;
        QVERIFY(!seen.isEmpty() && seen != before);
        // The click goes to the middle of the visible part, turned into the box's own coordinates;
        // the centre of the whole box could lie outside the window.
        QTest::mouseClick(Control(box), Qt::LeftButton, {}, seen.center() - before.topLeft());
        QCOMPARE(QApplication::focusWidget(), Control(box));
        QCOMPARE(Control(box)->geometry(), before);
    }

    // However small the window, the scroll bars reach every control: scrolled
    // to their ends they show the controls' right and bottom edges, clear of
    // both bars, and "Расчитать" in the lower left. A bar shows only where it
    // is needed: the controls reach 667, 393.
    void scrollBarsReachEveryControl_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("bars");  // h: horizontal, v: vertical
        // 400 rows would hold the controls' 393 with 7 to spare, but the horizontal bar needs more
        // than that, so the vertical one must come too. In the next row 675 - 667 = 8 spare
        // columns are lost to the vertical bar in the same way.
        QTest::newRow("the horizontal bar takes the bottom rows") << QSize(600, 400) << "hv";
        QTest::newRow("the vertical bar takes the right columns") << QSize(675, 300) << "hv";
        // Button2 ends at 592 + 75 = 667 and Button1 at 336 + 57 = 393. At this size nothing is
        // cut off; one column less brings the horizontal bar, whose rows then bring the vertical
        // one.
        QTest::newRow("just the controls' size") << QSize(667, 393) << "";
        QTest::newRow("a pixel too narrow") << QSize(666, 393) << "hv";
        QTest::newRow("small") << QSize(380, 260) << "hv";
        QTest::newRow("narrow and tall") << QSize(380, 600) << "h";
        QTest::newRow("wide and low") << QSize(900, 200) << "v";
    }
    void scrollBarsReachEveryControl()
    {
        QFETCH(QSize, size);
        QFETCH(QString, bars);
        ShowExposed(Form1);
        Form1->resize(size);
        QString shown;
        for (QScrollBar* bar : Form1->findChildren<QScrollBar*>()) {
            if (bar->isVisible()) shown += bar->orientation() == Qt::Horizontal ? "h" : "v";
            bar->setValue(bar->maximum());
        }
        // Sorted, because the bars may be found in either order while the rows write "hv".
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, bars);
        QRect controls;
        // The union of the places after scrolling, so its right and bottom edges can be compared
        // directly with what the bars leave free.
        for (int i = 0; i < Form1->ComponentCount(); ++i) controls |= Form1->Components(i)->geometry();
        const QRect visible = VisibleArea();
        QVERIFY2(visible.right() >= controls.right() && visible.bottom() >= controls.bottom(),
                 qPrintable(QString("controls to %1, %2; visible to %3, %4")
                                .arg(controls.right())
                                .arg(controls.bottom())
                                .arg(visible.right())
                                .arg(visible.bottom())));
        // Back to the left while still at the bottom: Button1, at 16, 336 and 137 wide, must then
        // be in view as a whole.
        for (QScrollBar* bar : Form1->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Horizontal) bar->setValue(0);
        QVERIFY(VisibleArea().contains(Form1->Button1->geometry()));
    }

    // 120 is one notch of a usual wheel; a negative turn scrolls down or to the right. In a column
    // of `scrolled` a 20 means 20 pixels or more and a 0 means no movement whatever.
    void wheelScrollsTheForm_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("turn");
        // How far one notch moves the table up and left: at least this, or not at all.
        QTest::addColumn<QPoint>("scrolled");
        QTest::newRow("down") << QSize(380, 260) << QPoint(0, -120) << QPoint(0, 20);
        QTest::newRow("up at the top") << QSize(380, 260) << QPoint(0, 120) << QPoint(0, 0);
        QTest::newRow("sideways") << QSize(380, 260) << QPoint(-120, 0) << QPoint(20, 0);
        // With no vertical bar, an ordinary turn of the wheel has to move the table sideways.
        QTest::newRow("down, when only sideways scrolls") << QSize(380, 600) << QPoint(0, -120) << QPoint(20, 0);
        QTest::newRow("no scroll bars") << QSize(686, 435) << QPoint(0, -120) << QPoint(0, 0);
    }
    void wheelScrollsTheForm()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, turn);
        QFETCH(QPoint, scrolled);
        Form1->show();
        Form1->resize(size);
        // Turned over a cost box, which passes the wheel on to the form.
        QWidget* box = Control("Edit6");
        // Given in the box's coordinates, and again in the screen's for the event's global
        // position.
        const QPointF at(10, 10);
        QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), turn, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        // As the platform delivers it: sendEvent would give it to the box alone.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(box, &wheel);
        // Stored place minus present place: with Edit6 moved from 231, 127 to 231, 107 this gives
        // 0, 20, positive for a table moved up or left.
        const QPoint moved = StoredGeometry("Edit6").topLeft() - box->pos();
        const auto far = [](int distance, int least) { return least == 0 ? distance == 0 : distance >= least; };
        QVERIFY2(far(moved.x(), scrolled.x()) && far(moved.y(), scrolled.y()),
                 qPrintable(QString("moved %1, %2").arg(moved.x()).arg(moved.y())));
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestForm>(argc, argv);
}

#include "tst_form.moc"
