#include "messagebox.h"

#include <QEventLoop>
#include <QMessageBox>

void MessageBoxA(std::nullptr_t, const std::string& text, const std::string& caption, unsigned type)
{
    const QMessageBox::Icon icon = (type & MB_ICONERROR) ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::NonModal);

    // A loop of our own instead of exec(), which would make the box modal.
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
}
