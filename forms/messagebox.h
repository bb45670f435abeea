#pragma once

#include <cstddef>
#include <string>

constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_ICONERROR = 0x10;

// A message box with one OK button and no owner window: it is not modal, so
// the program's windows stay usable while it is open, and other boxes may
// open on top of it. Returns when the user has closed the box.
void MessageBoxA(std::nullptr_t owner, const std::string& text, const std::string& caption, unsigned type);
