#include "button.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : QPushButton(parent) {}

// Space presses the button while it is held and clicks it on release; Return
// and Enter are handed on as Space.
bool TButton::event(QEvent* event)
{
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!keyEvent || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
        return QPushButton::event(event);
    QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier, " ",
                    key->isAutoRepeat(), key->count());
    const bool handled = QPushButton::event(&space);
    event->setAccepted(space.isAccepted());
    return handled;
}
