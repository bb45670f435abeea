#pragma once

#include <functional>
#include <string>

struct Invocation;

// transport-solve's solve of any size, or its check of a plan: the report (text
// or JSON) given to `print` piece by piece, and the exit code; for Refused and
// BadUsage, the reason in `error` and nothing printed.
int RunSized(const Invocation& invocation, const std::function<void(const std::string&)>& print, std::string& error);
