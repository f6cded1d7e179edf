#pragma once
// The dictionary asset: a JSON array of entries with one text per language.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/localization/local_language.hpp"

struct LocalDictionaryWord {
    std::optional<std::string> Key, English, Russian, German, French, Spanish, Chinese, Korean, Japanese, Portuguese;
};

struct LocalDictionary {
    std::vector<LocalDictionaryWord> Words;

    // The entry's key and its text in the language (French reads the English text).
    std::pair<std::optional<std::string>, std::optional<std::string>> GetValue(std::size_t index,
                                                                               LocalLanguage language) const;

    // Parses the asset's text; on failure returns nothing and says why (with the position).
    static std::optional<LocalDictionary> Parse(const std::string& text, std::string& error);
};
