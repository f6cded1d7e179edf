/*
 * Writes the settings file by pasting the base address into a fixed JSON text.
 */
#include "harness/service_settings.hpp"

#include <fstream>

namespace testing_support {

void WriteServiceSettings(const std::filesystem::path& assetsRoot, const std::string& base) {
    // An output stream does not create folders, so this comes first.
    std::filesystem::create_directories(assetsRoot / "settings");
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(assetsRoot / "settings" / "deployment.json") << R"({"services": {
        "crossPromotionUrl": ")" << base << R"(/promo/",
        "crossPromotionGeoUrl": ")" << base << R"(/geo/ip",
        "consentMailUrl": ")" << base << R"(/api/index.php",
        "countryLookupUrl": ")" << base << R"(/country",
        "advertisingIdHelpUrl": ")" << kHelpPage << R"("}})";
}

}  // namespace testing_support
