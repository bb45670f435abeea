#pragma once

#include <QFileDialog>
#include <QString>

#include <string>

// Asks for a problem file, in `folder` ("" for the working folder), with the
// filter "Задача (*.json)"; a name typed without an extension gets ".json".
// Returns the chosen path and moves `folder` to its folder, or "" when the
// user cancels. The platform's own dialog where it has one.
QString ChooseProblemFile(QWidget* parent, QFileDialog::AcceptMode mode, QString& folder);

// The message of a file that `what` ("не открыт", "не сохранён"): the file's
// name, then the reason on a line of its own.
std::string FileErrorText(const QString& path, const char* what, const std::string& reason);
