#pragma once

#include <QPushButton>

// A push button.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
};
