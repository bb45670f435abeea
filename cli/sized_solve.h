#pragma once

#include <string>

struct Invocation;

// transport-solve's solve of any size, or its check of a plan: the report (text
// or JSON) in `output` and the exit code; for Refused and BadUsage, the reason
// in `error` and nothing in `output`.
int RunSized(const Invocation& invocation, std::string& output, std::string& error);
