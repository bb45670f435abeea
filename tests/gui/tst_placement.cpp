// Where the form and the windows beside it go, on screens from wide to small
// and at 100 %, 125 % and 150 %: the form where it is stored, else moved onto
// the screen; a window beside it at its whole size where there is room, else
// at its whole width, else at its whole height, else where it covers least;
// and never over another window beside the form where the screen has room.

#include "on_screen.h"
#include "side_placement.h"

#include <QTest>

namespace {

// The form at its stored place and size, frame included, and its controls;
// a report of 80 characters and 435 lines, and the least beside the form: 40
// characters of 10 lines; the help, a little narrower.
const QRect Form(276, 227, 686, 435);
const QRect Table(277, 248, 668, 393);
const QSize Report(620, 435);
const QSize Least(320, 150);
const QSize Help(540, 435);
const QSize HelpLeast(270, 160);

// A screen of `width` x `height` pixels at `scale`, in the pixels the
// program sees.
QRect Screen(int width, int height, double scale)
{
    return {0, 0, int(width / scale), int(height / scale)};
}

}  // namespace

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void formOnScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("1024 x 768") << Screen(1024, 768, 1) << Form;
        QTest::newRow("1024 x 768 at 125 %: up and left") << Screen(1024, 768, 1.25) << QRect(133, 179, 686, 435);
        QTest::newRow("1024 x 768 at 150 %: cut to the width") << Screen(1024, 768, 1.5) << QRect(0, 77, 682, 435);
        QTest::newRow("1280 x 1024") << Screen(1280, 1024, 1) << Form;
        QTest::newRow("1280 x 1024 at 125 %") << Screen(1280, 1024, 1.25) << Form;
        QTest::newRow("1280 x 1024 at 150 %: left") << Screen(1280, 1024, 1.5) << QRect(167, 227, 686, 435);
        QTest::newRow("1366 x 768") << Screen(1366, 768, 1) << Form;
        QTest::newRow("1366 x 768 at 125 %: up") << Screen(1366, 768, 1.25) << QRect(276, 179, 686, 435);
        QTest::newRow("1366 x 768 at 150 %: up and left") << Screen(1366, 768, 1.5) << QRect(224, 77, 686, 435);
        QTest::newRow("a panel on the left") << QRect(300, 0, 1620, 1080) << QRect(300, 227, 686, 435);
    }
    void formOnScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, placed);
        QCOMPARE(WholeOnScreen(Form, screen), placed);
    }

    void places_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("table");
        QTest::addColumn<QSize>("whole");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("1600 x 1000: on the right")
            << QRect(0, 0, 1600, 1000) << Form << Table << Report << QRect(962, 227, 620, 435);
        const QRect right(860, 227, 686, 435);
        QTest::newRow("form on the right: on the left")
            << QRect(0, 0, 1600, 1000) << right << right.adjusted(1, 21, -17, -21) << Report
            << QRect(240, 227, 620, 435);
        QTest::newRow("a panel above the form: below the panel")
            << QRect(0, 300, 1920, 780) << Form << Table << Report << QRect(962, 300, 620, 435);
        QTest::newRow("portrait 1080 x 1920: below")
            << QRect(0, 0, 1080, 1920) << Form << Table << Report << QRect(276, 662, 620, 435);
        // Whole lines below or above rather than a strip beside.
        QTest::newRow("1280 x 1024: whole lines, below")
            << Screen(1280, 1024, 1) << Form << Table << Report << QRect(276, 662, 620, 362);
        QTest::newRow("1366 x 768: whole lines, above")
            << Screen(1366, 768, 1) << Form << Table << Report << QRect(276, 0, 620, 227);
        QTest::newRow("1366 x 700: too little room above and below: narrower, on the right")
            << QRect(0, 0, 1366, 700) << Form.translated(0, -97) << Table.translated(0, -97) << Report
            << QRect(962, 130, 404, 435);
        // Over the table's last columns and the buttons under it rather than
        // over its middle.
        QTest::newRow("no room around the form: least of the table")
            << QRect(0, 0, 1024, 560) << QRect(0, 0, 720, 435) << QRect(0, 20, 600, 300) << Report
            << QRect(404, 125, 620, 435);
        QTest::newRow("larger than the screen: cut to it")
            << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480) << QRect(0, 0, 600, 300) << QSize(2000, 1200)
            << QRect(0, 0, 640, 480);
    }
    void places()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(QRect, table);
        QFETCH(QSize, whole);
        QFETCH(QRect, placed);
        const QRect place = SidePlacement(screen, main, table, whole, Least);
        QCOMPARE(place, placed);
        QVERIFY(screen.contains(place));
    }

    // The report (or a plan's check) and the help opened one after the
    // other beside the form where it opens on that screen.
    void companions_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("reportFirst");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        QTest::newRow("1600 x 1000: report on the right, help below")
            << QRect(0, 0, 1600, 1000) << true << QRect(962, 227, 620, 435) << QRect(276, 662, 540, 338);
        QTest::newRow("1280 x 1024: report below, help above")
            << Screen(1280, 1024, 1) << true << QRect(276, 662, 620, 362) << QRect(276, 0, 540, 227);
        QTest::newRow("1280 x 1024: help below, report above")
            << Screen(1280, 1024, 1) << false << QRect(276, 662, 540, 362) << QRect(276, 0, 620, 227);
        QTest::newRow("1280 x 1024 at 125 %: report above, help on the left")
            << Screen(1280, 1024, 1.25) << true << QRect(276, 0, 620, 227) << QRect(0, 227, 276, 435);
        QTest::newRow("1280 x 1024 at 125 %: help above, report below")
            << Screen(1280, 1024, 1.25) << false << QRect(276, 0, 540, 227) << QRect(276, 662, 620, 157);
        QTest::newRow("1366 x 768: report above, help on the right")
            << Screen(1366, 768, 1) << true << QRect(276, 0, 620, 227) << QRect(962, 227, 404, 435);
        QTest::newRow("1366 x 768 at 125 %: report above, help on the left")
            << Screen(1366, 768, 1.25) << true << QRect(276, 0, 620, 179) << QRect(0, 179, 276, 435);
        // No room beside the form: the help covers part of the table, none
        // of the report.
        QTest::newRow("1024 x 768 at 125 %: report above, help over the table")
            << Screen(1024, 768, 1.25) << true << QRect(133, 0, 620, 179) << QRect(0, 179, 540, 435);
        // No room at all: the two cover as little of each other and of the
        // table as they can.
        QTest::newRow("1366 x 768 at 150 %: report and help over the table")
            << Screen(1366, 768, 1.5) << true << QRect(0, 0, 620, 435) << QRect(370, 0, 540, 435);
    }
    void companions()
    {
        QFETCH(QRect, screen);
        QFETCH(bool, reportFirst);
        QFETCH(QRect, first);
        QFETCH(QRect, second);
        const QRect form = WholeOnScreen(Form, screen);
        const QRect table = Table.translated(form.topLeft() - Form.topLeft()) & form;
        const auto open = [&](bool report, const QList<QRect>& others) {
            return SidePlacement(screen, form, table, report ? Report : Help, report ? Least : HelpLeast, others);
        };
        QCOMPARE(open(reportFirst, {}), first);
        QCOMPARE(open(!reportFirst, {first}), second);
        QVERIFY(screen.contains(second));
    }

    // A window beside the form grown for longer lines: away from the form
    // first, then towards it, up to the screen's edge and short of the form
    // and of the others beside it.
    void widened_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QRect>>("others");
        QTest::addColumn<QRect>("widened");
        const QRect wide(0, 0, 1600, 1000);
        const QRect right(962, 227, 500, 435);
        QTest::newRow("on the right: to the right")
            << wide << right << 600 << QList<QRect>{} << QRect(962, 227, 600, 435);
        QTest::newRow("no narrower") << wide << right << 400 << QList<QRect>{} << right;
        QTest::newRow("up to the screen's edge") << wide << right << 700 << QList<QRect>{} << QRect(962, 227, 638, 435);
        QTest::newRow("short of the help on the right")
            << wide << right << 700 << QList<QRect>{{1500, 300, 100, 300}} << QRect(962, 227, 538, 435);
        QTest::newRow("the help below the window limits nothing")
            << wide << right << 600 << QList<QRect>{{1000, 662, 540, 338}} << QRect(962, 227, 600, 435);
        QTest::newRow("the help over the window already limits nothing")
            << wide << right << 600 << QList<QRect>{{1400, 200, 200, 100}} << QRect(962, 227, 600, 435);
        const QRect screen = Screen(1280, 1024, 1);
        const QRect below(400, 662, 620, 362);
        QTest::newRow("below, the help on the right: to the left too")
            << screen << below << 700 << QList<QRect>{{1030, 662, 250, 362}} << QRect(330, 662, 700, 362);
        QTest::newRow("on the left of the form: to the left")
            << wide << QRect(100, 227, 176, 435) << 300 << QList<QRect>{} << QRect(0, 227, 276, 435);
        QTest::newRow("between the form and the help: as it is")
            << wide << QRect(962, 227, 400, 435) << 600 << QList<QRect>{{1362, 0, 238, 1000}}
            << QRect(962, 227, 400, 435);
    }
    void widened()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        QFETCH(int, width);
        QFETCH(QList<QRect>, others);
        QFETCH(QRect, widened);
        QCOMPARE(Widened(screen, Form, window, width, others), widened);
    }
};

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
