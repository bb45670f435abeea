// Every text of the main form and every grid line reads against what lies
// behind it (a contrast of at least 4.5:1) under any palette, set before the
// form opens or changed while it runs; under the default palette the form
// draws exactly as plain Qt controls do.

#include "gui_test.h"
#include "pixels.h"

#include "application.h"
#include "button.h"
#include "canvas.h"
#include "contrast.h"
#include "edit.h"
#include "label.h"
#include "unit1.h"

#include <QApplication>

namespace {

QPalette Palette(const std::map<QPalette::ColorRole, QColor>& colours)
{
    QPalette palette = QApplication::palette();
    for (const auto& [role, colour] : colours) palette.setColor(role, colour);
    return palette;
}

// Adwaita's dark theme as Qt's GTK platform theme gives it: tooltips and the
// shipment boxes' background stay light.
QPalette DarkTheme()
{
    return Palette({{QPalette::Window, QColor("#323232")},
                    {QPalette::WindowText, QColor("#f0f0f0")},
                    {QPalette::Base, QColor("#242424")},
                    {QPalette::Text, QColor("#f0f0f0")},
                    {QPalette::Button, QColor("#323232")},
                    {QPalette::ButtonText, QColor("#f0f0f0")},
                    {QPalette::ToolTipBase, QColor("#ffffdc")},
                    {QPalette::ToolTipText, QColor("#000000")},
                    {QPalette::Highlight, QColor("#308cc6")},
                    {QPalette::HighlightedText, QColor("#f0f0f0")}});
}

// A palette whose own text colours do not read on their backgrounds either.
QPalette UnreadablePairs()
{
    return Palette({{QPalette::Window, QColor("#323232")},
                    {QPalette::WindowText, QColor("#d0d0d0")},
                    {QPalette::Base, QColor("#e0e0e0")},
                    {QPalette::Text, QColor("#f0f0f0")},
                    {QPalette::Button, QColor("#303030")},
                    {QPalette::ButtonText, QColor("#404040")},
                    {QPalette::ToolTipBase, QColor("#3c3c3c")},
                    {QPalette::ToolTipText, QColor("#444444")},
                    {QPalette::Highlight, QColor("#202020")},
                    {QPalette::HighlightedText, QColor("#101010")}});
}

// Mid grey everywhere: only black or white reads.
QPalette GreyOnGrey()
{
    std::map<QPalette::ColorRole, QColor> colours;
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::ToolTipBase, QPalette::HighlightedText})
        colours[role] = QColor("#777777");
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::Highlight})
        colours[role] = QColor("#8a8a8a");
    return Palette(colours);
}

// Light backgrounds, each paired with a text colour of its own that reads on
// it as well as the form's black does.
QPalette OwnTextColours()
{
    return Palette({{QPalette::WindowText, QColor(Qt::black)},
                    {QPalette::Text, QColor("#000080")},
                    {QPalette::ButtonText, QColor("#800000")},
                    {QPalette::ToolTipText, QColor("#004000")},
                    {QPalette::Highlight, QColor("#400040")}});
}

// The pixel of `area` that contrasts most with `background`: the colour of a
// text's solid strokes.
QColor Ink(const QImage& image, const QRegion& area, const QColor& background)
{
    QColor ink = background;
    for (const QRect& rect : area)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (ContrastRatio(image.pixelColor(x, y), background) > ContrastRatio(ink, background))
                    ink = image.pixelColor(x, y);
    return ink;
}

// Texts that the check reads: every edit box and label showing something.
QList<QWidget*> TextControls()
{
    QList<QWidget*> controls;
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
        QWidget* control = Form1->Components(i);
        if (auto* edit = qobject_cast<TEdit*>(control); edit && !edit->text().isEmpty()) controls << control;
        if (auto* label = qobject_cast<TLabel*>(control); label && !label->text().isEmpty()) controls << control;
    }
    return controls;
}

// The grid lines' pixels where they run over the form, not under a control.
QList<QPoint> LinesOverTheForm()
{
    QRegion covered;
    for (int i = 0; i < Form1->ComponentCount(); ++i) covered += Form1->Components(i)->geometry();
    const QImage& lines = Form1->Canvas->Image();
    QList<QPoint> points;
    for (int y = 0; y < lines.height(); ++y)
        for (int x = 0; x < lines.width(); ++x)
            if (qAlpha(lines.pixel(x, y)) != 0 && !covered.contains(QPoint(x, y))) points << QPoint(x, y);
    return points;
}

void Calculate()
{
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
}

}  // namespace

class TestContrast : public QObject {
    Q_OBJECT
    QPalette default_;

private slots:
    void initTestCase() { default_ = QApplication::palette(); }
    void cleanup()
    {
        delete Form1;
        QApplication::setPalette(default_);
    }

    void textsAndLinesRead_data()
    {
        QTest::addColumn<QList<QPalette>>("before");     // set before the form opens
        QTest::addColumn<QList<QPalette>>("whileOpen");  // set one after the other while it is open
        QTest::newRow("default") << QList<QPalette>() << QList<QPalette>();
        const std::pair<const char*, QPalette> palettes[] = {
            {"dark theme", DarkTheme()},
            {"unreadable pairs", UnreadablePairs()},
            {"grey on grey", GreyOnGrey()},
        };
        for (const auto& [name, palette] : palettes) {
            QTest::newRow(qPrintable(QString("%1, set before").arg(name))) << QList{palette} << QList<QPalette>();
            QTest::newRow(qPrintable(QString("%1, changed while open").arg(name)))
                << QList<QPalette>() << QList{palette};
        }
        QTest::newRow("dark theme, then back to light while open")
            << QList{DarkTheme()} << QList{QApplication::palette()};
        QTest::newRow("grey, dark, unreadable while open")
            << QList<QPalette>() << QList{GreyOnGrey(), DarkTheme(), UnreadablePairs()};
    }
    void textsAndLinesRead()
    {
        QFETCH(QList<QPalette>, before);
        QFETCH(QList<QPalette>, whileOpen);
        for (const QPalette& palette : before) QApplication::setPalette(palette);
        Application->CreateForm(Form1);
        ShowExposed(Form1);
        Calculate();
        for (const QPalette& palette : whileOpen) {
            // As a theme does; the widgets hear of it through the event loop.
            QApplication::setPalette(palette);
            QCoreApplication::processEvents();
        }
        const QPalette palette = QApplication::palette();

        const QImage shown = Form1->grab().toImage();
        for (QWidget* control : TextControls()) {
            const QRegion area = Uncovered(control);
            const QColor behind = Backdrop(shown, area);
            const double contrast = TextContrast(shown, area, behind);
            QVERIFY2(contrast >= 4.5, qPrintable(QString("%1 \"%2\": %3 against %4")
                                                     .arg(control->objectName())
                                                     .arg(control->property("text").toString())
                                                     .arg(contrast, 0, 'f', 2)
                                                     .arg(behind.name())));
        }
        // The backgrounds are the palette's.
        QCOMPARE(Backdrop(shown, Uncovered(Form1->Edit1)), palette.color(QPalette::Base));
        QCOMPARE(Backdrop(shown, Uncovered(Form1->Edit21)), palette.color(QPalette::HighlightedText));
        QCOMPARE(Backdrop(shown, Uncovered(Form1->Edit13)), palette.color(QPalette::ToolTipBase));
        QCOMPARE(shown.pixelColor(600, 400), palette.color(QPalette::Button));

        const QList<QPoint> lines = LinesOverTheForm();
        QVERIFY(lines.size() > 1000);
        for (const QPoint& point : lines) {
            const double contrast = ContrastRatio(shown.pixelColor(point), palette.color(QPalette::Button));
            QVERIFY2(contrast >= 4.5,
                     qPrintable(QString("line at %1,%2: %3").arg(point.x()).arg(point.y()).arg(contrast)));
        }
    }

    // The form's own black wins wherever it reads, before the text colour
    // that the palette pairs with the background.
    void blackWhereItReads_data()
    {
        QTest::addColumn<bool>("whileOpen");
        QTest::newRow("set before") << false;
        QTest::newRow("changed while open") << true;
    }
    void blackWhereItReads()
    {
        QFETCH(bool, whileOpen);
        if (!whileOpen) QApplication::setPalette(OwnTextColours());
        Application->CreateForm(Form1);
        ShowExposed(Form1);
        Calculate();
        if (whileOpen) {
            QApplication::setPalette(OwnTextColours());
            QCoreApplication::processEvents();
        }
        const QImage shown = Form1->grab().toImage();
        QStringList notBlack;
        for (QWidget* control : TextControls()) {
            const QRegion area = Uncovered(control);
            const QColor ink = Ink(shown, area, Backdrop(shown, area));
            if (ink != QColor(Qt::black))
                notBlack << QString("%1 \"%2\" in %3")
                                .arg(control->objectName(), control->property("text").toString(), ink.name());
        }
        QVERIFY2(notBlack.isEmpty(), qPrintable(notBlack.join(", ")));
        for (QWidget* button : {Form1->Button1, Form1->Button2, Form1->Button3})
            QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::black));
        const QList<QPoint> lines = LinesOverTheForm();
        QVERIFY(lines.size() > 1000);
        for (const QPoint& point : lines)
            QVERIFY2(
                shown.pixelColor(point) == QColor(Qt::black),
                qPrintable(
                    QString("line at %1,%2 in %3").arg(point.x()).arg(point.y()).arg(shown.pixelColor(point).name())));
    }

    // An empty shipment box shows where to type under any palette: its frame
    // reads on the box, and the frame or the box stands out from the cost
    // box around it (a contrast of at least 3:1, as for a control's edge).
    void emptyShipmentBoxesShow_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("default") << QApplication::palette();
        QTest::newRow("dark theme") << DarkTheme();
        QTest::newRow("unreadable pairs") << UnreadablePairs();
        QTest::newRow("grey on grey") << GreyOnGrey();
    }
    void emptyShipmentBoxesShow()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        Application->CreateForm(Form1);
        ShowExposed(Form1);
        const QImage shown = Form1->grab().toImage();
        for (TEdit* box : {Form1->Edit21, Form1->Edit26, Form1->Edit32}) {
            const QRect edge = box->geometry();
            const QColor frame = shown.pixelColor(edge.topLeft());
            for (const QPoint& corner : {edge.topRight(), edge.bottomLeft(), edge.bottomRight()})
                QCOMPARE(shown.pixelColor(corner), frame);
            const QColor inside = Backdrop(shown, QRegion(edge.adjusted(1, 1, -1, -1)));
            const QColor around = shown.pixelColor(edge.topLeft() - QPoint(2, 2));
            const QString seen = QString("%1: frame %2, inside %3, around %4")
                                     .arg(box->objectName(), frame.name(), inside.name(), around.name());
            QVERIFY2(ContrastRatio(frame, inside) >= 3, qPrintable(seen));
            QVERIFY2(std::max(ContrastRatio(frame, around), ContrastRatio(inside, around)) >= 3, qPrintable(seen));
        }
    }

    void defaultPaletteDrawsAsPlainQt()
    {
        Application->CreateForm(Form1);
        ShowExposed(Form1);
        Calculate();
        Form1->Button2->setFocus();
        for (QWidget* control : TextControls()) {
            const auto plain = PlainTwin(control, control->font(), control->width());
            const QImage shown = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(shown == plain->grab().toImage().convertToFormat(QImage::Format_RGB32),
                     qPrintable(control->objectName()));
        }
        const QImage shown = Form1->grab().toImage();
        const QImage& lines = Form1->Canvas->Image();
        for (int y = 0; y < lines.height(); ++y)
            for (int x = 0; x < lines.width(); ++x)
                if (qAlpha(lines.pixel(x, y)) != 0) QCOMPARE(shown.pixel(x, y), qRgb(0, 0, 0));
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestContrast>(argc, argv);
}

#include "tst_contrast.moc"
