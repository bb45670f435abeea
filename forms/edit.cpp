#include "edit.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

std::string TEdit::Text() const
{
    return text().toStdString();
}

// Like a Windows edit box, a text too long for the box shows its start.
void TEdit::SetText(const std::string& text)
{
    setText(QString::fromStdString(text));
    setCursorPosition(0);
}

void TEdit::Clear()
{
    clear();
}
