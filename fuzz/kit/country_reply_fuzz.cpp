// The country lookup's reply.

#include "fuzz_support.hpp"
#include "kit/geo/geo.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

// No property is checked: the bytes may be read or refused, as long as the parser returns
// normally.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)Brindlewerk::GEO::GEO::GEOInfoRoot::FromJson(fuzz::Text(data, size));
    return 0;
}
