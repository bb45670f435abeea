// The yardstick of transport-startup-bench: a bare Qt 6 window with as many
// controls as the program's form (32 edit boxes, 14 labels, 3 buttons) at
// about the same places, and nothing else: no carried fonts, no translation,
// no handlers.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Транспортная задача - bare Qt 6 window");
    window.resize(676, 410);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) {
            const QRect cell(141 + 90 * column, 70 + 57 * row, 89, 55);
            if (row == 3 && column == 4) {
                (new QLineEdit("650", &window))->setGeometry(cell);  // the total
                continue;
            }
            (new QLineEdit("0", &window))->setGeometry(cell);
            if (column < 4 && row < 3)
                (new QLineEdit(&window))->setGeometry(cell.right() - 40, cell.bottom() - 18, 38, 16);
        }
    for (int k = 0; k < 14; ++k)
        (new QLabel(QString("Label%1").arg(k + 1), &window))->setGeometry(8 + 45 * k, 8, 44, 24);
    const char* buttons[] = {"Расчитать", "Очистить", "Сгенерировать случайные числа"};
    for (int k = 0; k < 3; ++k) (new QPushButton(buttons[k], &window))->setGeometry(16 + 200 * k, 336, 180, 57);
    window.show();
    return app.exec();
}
