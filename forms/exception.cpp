/*
 * Carries an error text; what() points into Message, valid while the exception lives.
 */
#include "exception.h"

#include <utility>

Exception::Exception(std::string message) : Message(std::move(message)) {}

const char* Exception::what() const noexcept
{
    return Message.c_str();
}
