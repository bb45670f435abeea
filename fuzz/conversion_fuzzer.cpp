// Feeds arbitrary texts to the box conversion and holds it against the plain
// model beside it: both must accept the same texts with the same values, and
// agree on which refused texts are integers beyond 32 bits.
#include "conversion_model.h"
#include "conversions.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    int32_t value = 12345;
    const bool accepted = TryStrToInt(text, value);
    const auto expected = model::StrToInt(text);
    if (accepted != expected.has_value()) std::abort();
    if (accepted && value != *expected) std::abort();
    if (accepted && TryStrToInt(IntToStr(value), value) && value != *expected)
        std::abort();  // the decimal text of a value must read back as that value

    // An integer text too large for 32 bits is told apart from no integer text.
    int32_t untouched = 12345;
    const IntegerText kind = ReadInteger(text, untouched);
    const IntegerText expectedKind = expected                        ? IntegerText::Valid
                                     : model::HasIntegerSyntax(text) ? IntegerText::OutOfRange
                                                                     : IntegerText::Invalid;
    if (kind != expectedKind) std::abort();
    if (kind != IntegerText::Valid && untouched != 12345) std::abort();
    return 0;
}
