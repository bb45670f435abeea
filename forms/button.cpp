#include "button.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {}
