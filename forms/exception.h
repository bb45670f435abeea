#pragma once

#include <exception>
#include <string>

// The base class of the exceptions that the application reports to the user:
// an event handler or the start-up code throws one, and TApplication shows its
// message in an error box.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const char* what() const noexcept override;

    const std::string Message;
};
