/*
 * Turns dictionary keys into text for the stored language and feeds queued labels at one per
 * frame. Awake publishes the instance, loads the map and starts the pool's task; raising
 * OnLanguageChanged loads the map again. The language itself lives in the preferences store, not
 * in a field, so a change has to be stored before the event is raised.
 */
#include "text/localization/localization_controller.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/utf8.hpp"
#include "text/localization/local_dictionary.hpp"

using engine::PrefsStore;

engine::Ref<LocalizationController> LocalizationController::Instance;

namespace {

constexpr const char* kLanguageKey = "CurrentLanguage";

// Reads and parses the asset anew on each call. A missing asset and a parse error are both logged
// and both give nullopt, so callers need a single check. The ".json" path serves the log messages
// only; LoadText gets the path without it.
std::optional<LocalDictionary> ReadDictionary() {
    const std::string path = std::string(LocalizationController::kDictionaryPath) + ".json";
    auto text = engine::Engine::Current().LoadText(LocalizationController::kDictionaryPath);
    if (!text) {
        engine::Log::Error("The dictionary " + path + " is missing; texts show their keys");
        return std::nullopt;
    }
    std::string error;
    auto dictionary = LocalDictionary::Parse(*text, error);
    if (!dictionary) engine::Log::Error("The dictionary " + path + " is " + error + "; texts show their keys");
    return dictionary;
}

}  // namespace

LocalLanguage LocalizationController::CurrentLanguage() const {
    // Despite being const, the first read writes the system's language to the store, so later runs
    // keep it even if the system's language changes.
    if (!PrefsStore::HasKey(kLanguageKey)) {
        const auto language = text::LanguageFromSystem(engine::Engine::Current().application().systemLanguage);
        PrefsStore::SetInt(kLanguageKey, static_cast<std::int32_t>(language));
    }
    return static_cast<LocalLanguage>(PrefsStore::GetInt(kLanguageKey, 0));
}

void LocalizationController::SetCurrentLanguage(LocalLanguage language) {
    // Only stores the number. Lookups go on in the old language until LoadDictionary runs again.
    PrefsStore::SetInt(kLanguageKey, static_cast<std::int32_t>(language));
}

void LocalizationController::LoadDictionary() {
    // An empty map is put in place before reading. If reading fails, GetTranslate finds that map,
    // answers with the keys and does not try the file again on every lookup.
    _currentDictionary.emplace();
    auto dictionary = ReadDictionary();
    if (!dictionary) return;
    const LocalLanguage language = CurrentLanguage();
    for (std::size_t i = 0; i < dictionary->Words.size(); ++i) {
        auto [key, text] = dictionary->GetValue(i, language);
        if (key) _currentDictionary->emplace(*key, text);  // the first entry of a key wins
    }
}

std::string LocalizationController::GetTranslate(const std::string& key) {
    // Covers a lookup made before Awake has loaded the map.
    if (!_currentDictionary) LoadDictionary();
    auto it = _currentDictionary->find(key);
    if (it == _currentDictionary->end()) {
        // insert reports true only for a key not seen before, which keeps a label asked for
        // repeatedly from flooding the log.
        if (_reportedMissing.insert(key).second) engine::Log::Warning("No text for the key \"" + key + "\"");
        return key;
    }
    return it->second.value_or("");
}

std::string LocalizationController::Translate(const std::string& key) {
    return Instance ? Instance->GetTranslate(key) : key;
}

FontPreset LocalizationController::GetFont() const {
    switch (CurrentLanguage()) {
        case LocalLanguage::RU: return _russian;
        case LocalLanguage::ES: return _spanish;
        case LocalLanguage::PT: return _portuguese;
        case LocalLanguage::CH: return _chinese;
        case LocalLanguage::JP: return _japanese;
        case LocalLanguage::KO: return _korean;
        case LocalLanguage::DE: return _german;
        default: return _english;
    }
}

float LocalizationController::GetLineSpacing() const {
    const auto language = static_cast<std::int32_t>(CurrentLanguage());
    // Numbers 1 to 7, RU to DE, use no extra spacing; EN (0) and FR (8) at the two ends get
    // kLatinLineSpacing.
    return language >= 1 && language <= 7 ? 0.0f : kLatinLineSpacing;
}

void LocalizationController::AddToPool(engine::Label* label, const std::string& text) {
    // Only an identical pair is skipped. The same label with another text is queued too, and as
    // the pool empties from the front, the text added last is the one that stays.
    const bool known = std::any_of(_translatorPool.begin(), _translatorPool.end(),
                                   [&](const auto& pair) { return pair.first.get() == label && pair.second == text; });
    if (!known) _translatorPool.emplace_back(label, text);
}

engine::TimedTask LocalizationController::TranslatorPool() {
    co_await engine::WaitForEndOfFrame();
    for (;;) {
        // An empty pool waits for its first pair on the frames that run, without asking for one.
        if (_translatorPool.empty()) co_await engine::WaitUntil([this] { return !_translatorPool.empty(); });
        // Copies the pair, since the erase below destroys the front element.
        auto [label, text] = _translatorPool.front();
        // A label destroyed while waiting is dropped, but its entry still takes up a frame.
        if (label) label->SetText(text);
        _translatorPool.erase(_translatorPool.begin());
        engine::Log::Info(std::to_string(_translatorPool.size()) + " counterx");
        co_await engine::NextFrame();
    }
}

void LocalizationController::WordsGenerator() {
    auto dictionary = ReadDictionary();
    if (!dictionary) return;
    // Characters are collected in order of first appearance, language by language, so a character
    // shared by several languages is logged once.
    std::u32string seen;
    std::string collected;
    for (int language = 0; language <= static_cast<int>(LocalLanguage::FR); ++language) {
        for (std::size_t i = 0; i < dictionary->Words.size(); ++i) {
            auto text = dictionary->GetValue(i, static_cast<LocalLanguage>(language)).second;
            if (!text) continue;
            for (std::size_t offset = 0; offset < text->size();) {
                // Decoding moves offset past the character, which is why the loop has no step of
                // its own and the continue below cannot repeat a character.
                const char32_t c = engine::DecodeUtf8At(*text, offset);
                if (seen.find(c) != std::u32string::npos) continue;
                seen.push_back(c);
                collected += engine::EncodeUtf8(c);
            }
        }
    }
    engine::Log::Info(collected);
}

void LocalizationController::Awake() {
    Instance = this;
    _translatorPool.clear();
    OnLanguageChanged.Subscribe([this] { LoadDictionary(); });
    LoadDictionary();
    StartTask(TranslatorPool());
}
