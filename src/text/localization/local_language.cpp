/*
 * Maps a system language name to a dictionary language by exact, case-sensitive comparison.
 */
#include "text/localization/local_language.hpp"

namespace text {

LocalLanguage LanguageFromSystem(const std::string& systemLanguage) {
    // Ukrainian and Belarusian systems start in Russian.
    if (systemLanguage == "Russian" || systemLanguage == "Ukrainian" || systemLanguage == "Belarusian")
        return LocalLanguage::RU;
    if (systemLanguage == "Spanish") return LocalLanguage::ES;
    if (systemLanguage == "Portuguese") return LocalLanguage::PT;
    if (systemLanguage == "ChineseTraditional" || systemLanguage == "ChineseSimplified" || systemLanguage == "Chinese")
        return LocalLanguage::CH;
    if (systemLanguage == "Japanese") return LocalLanguage::JP;
    if (systemLanguage == "Korean") return LocalLanguage::KO;
    if (systemLanguage == "German") return LocalLanguage::DE;
    // "French" has no branch and ends here too; GetValue gives FR the English texts anyway.
    return LocalLanguage::EN;
}

}  // namespace text
