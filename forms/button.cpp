#include "forms/button.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {}
