#pragma once

#include <QPushButton>

// A push button. Return and keypad Enter press it as Space does, as they
// press the platform's own buttons.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
