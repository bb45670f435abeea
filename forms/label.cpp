/*
 * Resizes the label explicitly, since a new text or font changes only QLabel's size hint.
 */
#include "label.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SetCaption(const std::string& caption)
{
    setText(QString::fromStdString(caption));
    adjustSize();
}

void TLabel::changeEvent(QEvent* event)
{
    // First, so that adjustSize measures the new font.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) adjustSize();
}
