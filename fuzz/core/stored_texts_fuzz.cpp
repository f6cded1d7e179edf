// The stored date-time and number texts. A date that reads back is written
// again in the one stored form, which reads as the same date.

#include <string>

#include "core/formatting/date_text.hpp"
#include "core/formatting/general_number.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    if (const auto date = core::ParseDateTime(text)) {
        fuzz::Check(core::ParseDateTime(core::FormatDateTime(*date)) == date, "a stored date reads back the same");
    }
    if (const auto number = core::ParseNumber(text)) (void)core::FormatGeneralNumber(*number);
    (void)core::ParseInt64(text);
    return 0;
}
