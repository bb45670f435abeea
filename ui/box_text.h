#pragma once

#include "core/value.h"

#include <cstdint>
#include <string>

// The texts of the boxes of the window of any size read as numbers, with the
// messages that the form's boxes get: an empty box, a character that is no
// part of an integer, a number out of range. Each returns nullptr and sets
// the number, or returns the message and leaves it as it was.

// A unit cost, or M for a closed route (the Latin or the Cyrillic letter).
const char* ReadCost(const std::string& text, Value& cost);
// A stock or a need.
const char* ReadAmount(const std::string& text, int64_t& amount);
// A shipment: an empty box ships nothing; a negative amount is read, for the
// plan's check to refuse.
const char* ReadShipment(const std::string& text, int64_t& amount);
