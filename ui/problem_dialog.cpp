/*
 * Asks the user for the path of a problem file and words the message for a file that failed;
 * neither function opens the file itself.
 */
#include "problem_dialog.h"

#include <QFileInfo>

std::string FileErrorText(const QString& path, const char* what, const std::string& reason)
{
    return "Файл «" + QFileInfo(path).fileName().toStdString() + "» " + what + ".\n" + reason;
}

QString ChooseProblemFile(QWidget* parent, QFileDialog::AcceptMode mode, QString& folder)
{
    const bool save = mode == QFileDialog::AcceptSave;
    QFileDialog dialog(parent, save ? "Сохранить задачу" : "Открыть задачу", folder, "Задача (*.json)");
    dialog.setAcceptMode(mode);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("json");
    // A cancelled dialog returns before `folder` is touched, so the next one opens where this one
    // did.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    folder = QFileInfo(path).absolutePath();
    return path;
}
