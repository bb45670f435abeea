// The first two random examples of a run. The generator is seeded once per
// process, so this test runs in a process of its own and presses Button3
// nowhere else.

#include "gui_test.h"

#include "application.h"
#include "button.h"
#include "edit.h"
#include "unit1.h"

#include <QApplication>

class TestRandomStartup : public QObject {
    Q_OBJECT
private:
    // Costs row by row, then the total, the stocks and the needs, as shown.
    static QStringList Example()
    {
        QStringList shown;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) shown << AccessibleValue(Form1, QString("Стоимость A%1-B%2").arg(i).arg(j));
        shown << AccessibleValue(Form1, "Итого");
        for (int i = 1; i <= 3; ++i) shown << AccessibleValue(Form1, QString("Запас A%1").arg(i));
        for (int j = 1; j <= 4; ++j) shown << AccessibleValue(Form1, QString("Потребность B%1").arg(j));
        return shown;
    }

    static QStringList Shipments()
    {
        QStringList shown;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) shown << AccessibleValue(Form1, QString("Поставка A%1-B%2").arg(i).arg(j));
        return shown;
    }

private slots:
    void initTestCase()
    {
        Application->CreateForm(Form1);
        ShowActive(Form1);
    }

    void firstExample()
    {
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
        QCOMPARE(Example(), QString("2 7 6 2 4 7 3 1 7 4 5 6 100 32 7 61 29 23 22 26").split(' '));
        QCOMPARE(Shipments(), QStringList(12, QString()));
    }

    void secondExample()
    {
        QTest::mouseClick(Form1->Edit1, Qt::LeftButton);
        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
        QCOMPARE(Example(), QString("5 4 6 5 5 3 5 5 1 4 3 6 292 97 9 186 80 21 62 129").split(' '));
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestRandomStartup>(argc, argv);
}

#include "tst_random_startup.moc"
