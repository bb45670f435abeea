// Reads arbitrary bytes as a problem file. A refused file must get one line
// of valid UTF-8 that says why. An accepted one must come back unchanged from
// the saved text and from the form's boxes: filled as if typed, then read for
// saving (a plan of zeros fills no box, so none comes back from them).
#include "problem_boxes.h"
#include "problem_file.h"
#include "text_boxes.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

bool IsUtf8(const std::string& text)
{
    return QString::fromStdString(text).toStdString() == text;  // a bad sequence would come back as U+FFFD
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::string error;
    const auto problem = ParseProblemFile(bytes, error);
    if (!problem) {
        Check(!error.empty() && error.find('\n') == std::string::npos && IsUtf8(error));
        return 0;
    }
    Check(error.empty());

    std::string again;
    const auto saved = ParseProblemFile(ProblemFileText(*problem), again);
    Check(saved && *saved == *problem);

    TextBoxes boxes;
    WriteToBoxes(*problem, boxes);
    const auto read = ReadFromBoxes(boxes);
    Check(read && !boxes.Message());
    ProblemFile expected = *problem;
    if (expected.plan && std::all_of(expected.plan->begin(), expected.plan->end(), [](int16_t x) { return x == 0; }))
        expected.plan.reset();
    Check(*read == expected);
    return 0;
}
