// The consent window's link converter, checked against the pattern it is
// written after (run by std::regex on short inputs, where its recursion is safe).

#include <regex>
#include <string>

#include "fuzz_support.hpp"
#include "kit/consent/link_converter.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    const std::string converted = Brindlewerk::GDPR::ConvertLinks(text);
    if (size <= 256) {
        static const std::regex pattern(R"(((http://|https://|www\.)([A-Z0-9.-:]{1,})\.[0-9A-Z?;~&#=\-_\./]{2,}))",
                                        std::regex::icase | std::regex::ECMAScript);
        fuzz::Check(converted == std::regex_replace(text, pattern, "<link=\"$1\">$1</link>"),
                    "the converter finds what the pattern finds");
    }
    return 0;
}
