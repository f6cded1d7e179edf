#pragma once
// The languages of the dictionary, stored by number under "CurrentLanguage".

#include <cstdint>
#include <string>

enum class LocalLanguage : std::int32_t { EN = 0, RU = 1, ES = 2, PT = 3, CH = 4, JP = 5, KO = 6, DE = 7, FR = 8 };

namespace text {

// The language a player with this system language reads ("German" → DE; unknown → EN).
LocalLanguage LanguageFromSystem(const std::string& systemLanguage);

}  // namespace text
