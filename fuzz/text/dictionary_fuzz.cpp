// The dictionary of texts.

#include <string>

#include "fuzz_support.hpp"
#include "text/localization/local_dictionary.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto dictionary = LocalDictionary::Parse(std::string(fuzz::Text(data, size)), error);
    // A caller has only the error text to explain a refusal, so an empty one fails here.
    fuzz::Check(dictionary.has_value() || !error.empty(), "a refused dictionary says why");
    // Index 0 exists only when at least one word was read, so an empty dictionary skips the
    // lookup.
    if (dictionary && !dictionary->Words.empty()) (void)dictionary->GetValue(0, LocalLanguage::DE);
    return 0;
}
