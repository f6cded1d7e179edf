/*
 * Turns the dictionary's JSON text into a list of words and reads one word in one language. Parse
 * accepts the whole text or nothing: one entry that is not an object rejects it all. Absent texts
 * stay empty optionals, which lets callers tell them from texts that are present but blank.
 */
#include "text/localization/local_dictionary.hpp"

#include <nlohmann/json.hpp>

namespace {

std::optional<std::string> Member(const nlohmann::json& entry, const char* name) {
    auto it = entry.find(name);
    // A JSON null, a number or any other value that is not a string counts as absent, without an
    // error.
    if (it == entry.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

std::pair<std::optional<std::string>, std::optional<std::string>> LocalDictionary::GetValue(
    std::size_t index, LocalLanguage language) const {
    // at() throws std::out_of_range for an index past the last word.
    const auto& word = Words.at(index);
    switch (language) {
        case LocalLanguage::RU: return {word.Key, word.Russian};
        case LocalLanguage::ES: return {word.Key, word.Spanish};
        case LocalLanguage::PT: return {word.Key, word.Portuguese};
        case LocalLanguage::CH: return {word.Key, word.Chinese};
        case LocalLanguage::JP: return {word.Key, word.Japanese};
        case LocalLanguage::KO: return {word.Key, word.Korean};
        case LocalLanguage::DE: return {word.Key, word.German};
        // Takes EN and FR, and also any number outside the enum that was cast to it.
        default: return {word.Key, word.English};
    }
}

std::optional<LocalDictionary> LocalDictionary::Parse(const std::string& text, std::string& error) {
    nlohmann::json document;
    try {
        // parse_error derives from exception, so its handler has to come first or the byte
        // position would be lost.
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = "not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what();
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // A number beyond the range of a double is refused with an error of its own kind.
        error = std::string("not readable JSON: ") + e.what();
        return std::nullopt;
    }
    if (!document.is_array()) {
        error = "the text is not a JSON array of entries";
        return std::nullopt;
    }
    LocalDictionary dictionary;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const auto& entry = document[i];
        if (!entry.is_object()) {
            error = "entry " + std::to_string(i) + " is not a JSON object";
            return std::nullopt;
        }
        // The values are matched to LocalDictionaryWord by position. All its fields have one type,
        // so a changed order here or there would still compile and would swap languages silently.
        dictionary.Words.push_back({Member(entry, "Key"), Member(entry, "English"), Member(entry, "Russian"),
                                    Member(entry, "German"), Member(entry, "French"), Member(entry, "Spanish"),
                                    Member(entry, "Chinese"), Member(entry, "Korean"), Member(entry, "Japanese"),
                                    Member(entry, "Portuguese")});
    }
    return dictionary;
}
