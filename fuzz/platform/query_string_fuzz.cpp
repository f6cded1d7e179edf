// The query-string reader and the encoders: whatever a text reads as, the
// query built from those pairs reads back as the same pairs.

#include "fuzz_support.hpp"
#include "platform/http/url_encoding.hpp"

using namespace engine::http;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const QueryPairs pairs = ParseQueryString(text);
    fuzz::Check(ParseQueryString(BuildQuery(pairs)) == pairs, "built queries read back to their pairs");
    fuzz::Check(PercentDecode(FormUrlEncode(text)) == text, "form encoding decodes to the text");
    (void)QueryValue(text, "campaignId");
    return 0;
}
