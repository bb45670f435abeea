// Every edit box of the main form shows its whole text: written by a command,
// typed or pasted, clear of the shipment box that lies in front of a cost box;
// and a text that fits is drawn exactly as a plain QLineEdit draws it.

#include "form_box.h"
#include "gui_test.h"
#include "pixels.h"

#include "application.h"
#include "button.h"
#include "calculate.h"
#include "edit.h"
#include "known_problems.h"
#include "unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>

namespace {

int OwnPixelSize(const TEdit* box)
{
    return -box->property("FontHeight").toInt();
}

QColor Background(const QWidget* box)
{
    return box->palette().color(QPalette::Base);
}

// Where the text's ink lies when nothing cuts it: the same text in the same
// font in a plain QLineEdit wide enough for it.
QRect WholeInk(const TEdit* box)
{
    const auto twin = PlainTwin(box, box->font(), 2000);
    return InkBounds(twin->grab().toImage(), Background(box), twin->rect());
}

// Where a box shows its text: inside the frame that a shipment box draws
// while it is typed in, if it shows one.
QRect TextArea(const TEdit* box, const QImage& shown)
{
    const QColor frame = box->palette().color(QPalette::Text);
    const bool framed = shown.pixelColor(0, 0) == frame && shown.pixelColor(box->width() - 1, 0) == frame &&
                        shown.pixelColor(0, box->height() - 1) == frame;
    return framed ? box->rect().adjusted(1, 1, -1, -1) : box->rect();
}

QRect ShownInk(TEdit* box)
{
    const QImage shown = box->grab().toImage();
    return InkBounds(shown, Background(box), TextArea(box, shown));
}

// No ink where a control in front of the box hides it.
bool ClearOfControlsInFront(TEdit* box)
{
    const QImage shown = box->grab().toImage();
    const QRegion hidden = QRegion(box->geometry()) - Uncovered(box);
    for (const QRect& part : hidden.translated(-box->pos()))
        if (!InkBounds(shown, Background(box), part).isEmpty()) return false;
    return true;
}

// The whole text is in view: its ink starts where the uncut text's does and
// reaches as far (a caret may stand after it), and none lies under a control
// in front of the box.
void VerifyWhole(TEdit* box)
{
    const QRect whole = WholeInk(box);
    const QRect shown = ShownInk(box);
    const QString seen = QString("%1 at %2 px: ink %3..%4, whole %5..%6")
                             .arg(box->text())
                             .arg(box->font().pixelSize())
                             .arg(shown.left())
                             .arg(shown.right())
                             .arg(whole.left())
                             .arg(whole.right());
    QVERIFY2(shown.left() == whole.left() && shown.right() >= whole.right(), qPrintable(seen));
    if (!box->hasFocus()) QVERIFY2(shown.right() == whole.right(), qPrintable(seen));
    QVERIFY2(ClearOfControlsInFront(box), qPrintable(seen));
    QVERIFY2(box->font().pixelSize() >= TEdit::MinPixelSize, qPrintable(seen));
    QCOMPARE(box->toolTip(), QString());
}

// Same family and style as the box's own font, no larger.
void VerifySameFace(const TEdit* box)
{
    QCOMPARE(QFontInfo(box->font()).family(), QString("Liberation Sans"));
    QCOMPARE(box->font().bold(), OwnPixelSize(box) == 19);  // the shipment boxes' font
    QVERIFY(box->font().pixelSize() <= OwnPixelSize(box));
}

// Does a plain QLineEdit of the box's size show this text whole at that
// pixel size, clear of the controls in front of the box?
bool FitsPlainly(const TEdit* box, int pixelSize)
{
    QFont font = box->font();
    font.setPixelSize(pixelSize);
    const auto today = PlainTwin(box, font, box->width());
    const auto wide = PlainTwin(box, font, 2000);
    const QImage shown = today->grab().toImage();
    const QRect ink = InkBounds(shown, Background(box), today->rect());
    if (ink != InkBounds(wide->grab().toImage(), Background(box), wide->rect())) return false;
    const QRegion hidden = QRegion(box->geometry()) - Uncovered(box);
    for (const QRect& part : hidden.translated(-box->pos()))
        if (!InkBounds(shown, Background(box), part).isEmpty()) return false;
    return true;
}

void Type(TEdit* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

}  // namespace

class TestBoxFit : public QObject {
    Q_OBJECT
private slots:
    // A caret that does not blink, so that grabs show it where it stands.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    void init()
    {
        Application->CreateForm(Form1);
        ShowActive(Form1);
        // Nothing of the tests' own focus in the boxes they look at.
        Form1->Button2->setFocus();
    }
    void cleanup() { delete Form1; }

    void writtenTextIsShownWhole_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");  // false: too long even at the smallest size
        const std::pair<const char*, int> kinds[] = {{"cost", CostBox(1, 2)},
                                                     {"shipment", PlanBox(2, 3)},
                                                     {"stock", StockBox(3)},
                                                     {"need", NeedBox(4)},
                                                     {"total", TotalBox}};
        for (const auto& [kind, number] : kinds)
            for (const char* text : {"7", "42", "100", "230", "444", "1386", "16113", "32767", "-32768", "2147483647"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(kind, text)))
                    << number << QString(text) << !(number == PlanBox(2, 3) && QString(text) == "2147483647");
        QTest::newRow("cost 14 digits") << CostBox(3, 4) << "12345678901234" << false;
        QTest::newRow("stock 20 digits") << StockBox(1) << "12345678901234567890" << false;
    }
    void writtenTextIsShownWhole()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        TEdit* edit = Box(box);
        edit->SetText(text.toStdString());
        VerifySameFace(edit);
        if (!whole) {
            // Its start in view at the smallest size, the whole text as tooltip.
            QCOMPARE(edit->font().pixelSize(), TEdit::MinPixelSize);
            QCOMPARE(edit->toolTip(), text);
            QCOMPARE(ShownInk(edit).left(), WholeInk(edit).left());
            QVERIFY(ShownInk(edit).right() < WholeInk(edit).right() || !ClearOfControlsInFront(edit));
            return;
        }
        VerifyWhole(edit);
        if (FitsPlainly(edit, OwnPixelSize(edit))) {
            // Drawn exactly as before.
            QCOMPARE(edit->font().pixelSize(), OwnPixelSize(edit));
            const auto plain = PlainTwin(edit, edit->font(), edit->width());
            QCOMPARE(edit->grab().toImage(), plain->grab().toImage());
        } else {
            // No smaller than it has to be. The box judges by the glyphs'
            // outlines and the text's line, which may reach a pixel beyond
            // the drawn ink.
            QVERIFY(!FitsPlainly(edit, edit->font().pixelSize() + 2));
        }
    }

    void numbersThatFitTodayKeepTheirSize_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("cost 99") << CostBox(1, 1) << "99";
        QTest::newRow("cost -9") << CostBox(1, 1) << "-9";
        QTest::newRow("shipment 230") << PlanBox(1, 1) << "230";
        QTest::newRow("stock 250") << StockBox(1) << "250";
        QTest::newRow("need 999") << NeedBox(1) << "999";
        QTest::newRow("total 650") << TotalBox << "650";
    }
    void numbersThatFitTodayKeepTheirSize()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        Box(box)->SetText(text.toStdString());
        QVERIFY(FitsPlainly(Box(box), OwnPixelSize(Box(box))));
        QCOMPARE(Box(box)->font().pixelSize(), OwnPixelSize(Box(box)));
    }

    void longestExampleShowsEveryDigit()
    {
        for (int n = 1; n <= InputBoxes; ++n) Type(Box(n), QString::number(LongData[n - 1]));
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(Box(TotalBox)->text(), QString("16113"));
        QCOMPARE(Box(PlanBox(1, 2))->text(), QString("1386"));
        for (int n : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                      17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 50}) {
            if (Box(n)->text().isEmpty()) continue;
            VerifyWhole(Box(n));
            if (QTest::currentTestFailed()) QFAIL(qPrintable(QString("box %1").arg(n)));
        }
    }

    void typedTextStaysWholeAtEveryKey_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("cost") << CostBox(2, 2) << "-32768";
        QTest::newRow("stock") << StockBox(3) << "8421";
        QTest::newRow("shipment") << PlanBox(3, 1) << "32767";
        QTest::newRow("need") << NeedBox(2) << "-32768";
    }
    void typedTextStaysWholeAtEveryKey()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        TEdit* edit = Box(box);
        Type(edit, "");
        for (const QChar key : text) {
            QTest::keyClicks(edit, QString(key));
            VerifyWhole(edit);
            if (QTest::currentTestFailed()) return;
        }
        // When the focus moves on, the text shows from its start again.
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(edit->cursorPosition(), 0);
        VerifyWhole(edit);
        // Back at the own size as soon as the text fits it again.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        while (edit->text().size() > 1) QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->font().pixelSize(), OwnPixelSize(edit));
    }

    void pastedTextStaysWhole()
    {
        TEdit* edit = Box(CostBox(1, 1));
        QApplication::clipboard()->setText("-32768");
        edit->setFocus(Qt::TabFocusReason);  // selects the "2" it holds
        edit->paste();
        QCOMPARE(edit->text(), QString("-32768"));
        VerifyWhole(edit);
    }

    void focusSelectsTheWholeTextAndKeepsTheCaretInView_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("shipment 230") << PlanBox(1, 1) << "230";
        QTest::newRow("cost -32768") << CostBox(1, 1) << "-32768";
        QTest::newRow("total 16113") << TotalBox << "16113";
    }
    void focusSelectsTheWholeTextAndKeepsTheCaretInView()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        TEdit* edit = Box(box);
        edit->SetText(text.toStdString());
        const int written = edit->font().pixelSize();
        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->selectedText(), text);
        QVERIFY(edit->font().pixelSize() <= written);
        // Not scrolled: the selection starts where the text does.
        QCOMPARE(ShownInk(edit).left(), 2);
        // The caret after the text stands in view.
        QTest::keyClick(edit, Qt::Key_End);
        VerifyWhole(edit);
        // Once the focus moves on, the text is drawn as the command wrote it.
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->font().pixelSize(), written);
        VerifyWhole(edit);
    }

    void clearAndTheRandomExampleBringBackTheOwnSize()
    {
        for (int n : {CostBox(1, 1), PlanBox(1, 1), StockBox(1), TotalBox}) Box(n)->SetText("-32768");
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        for (int n : {CostBox(1, 1), PlanBox(1, 1), StockBox(1), TotalBox})
            QCOMPARE(Box(n)->font().pixelSize(), OwnPixelSize(Box(n)));
        Box(CostBox(1, 1))->SetText("-32768");
        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
        for (int n = 1; n <= InputBoxes; ++n) {
            QCOMPARE(Box(n)->font().pixelSize(), OwnPixelSize(Box(n)));
            VerifyWhole(Box(n));
        }
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestBoxFit>(argc, argv);
}

#include "tst_boxfit.moc"
