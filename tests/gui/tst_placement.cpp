// Where a window beside the form goes, on screens from wide to small: at its
// whole size beside the form where there is room, else narrower or lower
// beside it, else where it covers least of the form's table.

#include "side_placement.h"

#include <QTest>

namespace {

// The form at its stored place and size, frame included, and its controls;
// a report of 80 characters and 435 lines; the least beside the form: 40
// characters of 10 lines.
const QRect Form(276, 227, 686, 435);
const QRect Table(277, 248, 668, 393);
const QSize Report(620, 435);
const QSize Least(320, 150);

}  // namespace

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("1366 x 768: narrower, on the right")
            << QRect(0, 0, 1366, 768) << Form << Table << Report << QRect(962, 227, 404, 435);
        QTest::newRow("1366 x 768 at 150 %: lower, above")
            << QRect(0, 0, 911, 512) << Form << Table << Report << QRect(276, 0, 620, 227);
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
};

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
