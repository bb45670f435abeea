#include "button.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : QPushButton(parent) {}

namespace {

bool IsEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// Space presses the button while it is held and clicks it on release; Return
// and Enter are handed on as Space.
bool TButton::event(QEvent* event)
{
    if (!IsEnterKey(event)) return QPushButton::event(event);
    const auto* key = static_cast<QKeyEvent*>(event);
    QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier, " ", key->isAutoRepeat(),
                    key->count());
    const bool handled = QPushButton::event(&space);
    event->setAccepted(space.isAccepted());
    return handled;
}
