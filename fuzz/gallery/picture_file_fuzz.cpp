// The picture files of assets/pictures.

#include "fuzz_support.hpp"
#include "gallery/pictures/picture_loader.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

// The result is dropped, so an input fails by crashing or hanging the parser, not by a wrong
// picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)gallery::ParsePicture(fuzz::Text(data, size), "fuzz input");
    return 0;
}
