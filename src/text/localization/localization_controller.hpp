#pragma once
// Owns the current language and the dictionary of texts, answers lookups by
// key, and fills pending labels one per frame from its translator pool.

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/component.hpp"
#include "platform/event.hpp"
#include "text/localization/local_language.hpp"

namespace engine {
class Label;
}

// The fonts a language's labels use (plain and rich kinds).
struct FontPreset {
    std::string Normal;
    std::string TextMesh;
};

class LocalizationController : public engine::Behaviour<LocalizationController> {
public:
    static engine::Ref<LocalizationController> Instance;
    static constexpr const char* kDictionaryPath = "Localizations/Localization";
    static constexpr float kLatinLineSpacing = -77.2f;

    FontPreset _english{"DejaVu Sans", "DejaVu Sans"};
    FontPreset _russian{"DejaVu Sans", "DejaVu Sans"};
    FontPreset _spanish{"DejaVu Sans", "DejaVu Sans"};
    FontPreset _portuguese{"DejaVu Sans", "DejaVu Sans"};
    FontPreset _german{"DejaVu Sans", "DejaVu Sans"};
    FontPreset _french{"DejaVu Sans", "DejaVu Sans"};
    FontPreset _chinese{"WenQuanYi Micro Hei", "WenQuanYi Micro Hei"};
    FontPreset _japanese{"WenQuanYi Micro Hei", "WenQuanYi Micro Hei"};
    FontPreset _korean{"WenQuanYi Micro Hei", "WenQuanYi Micro Hei"};

    engine::Event<> OnLanguageChanged;

    // Every read goes to the store; a first start stores the system's language.
    LocalLanguage CurrentLanguage() const;
    void SetCurrentLanguage(LocalLanguage language);

    // The text of the key in the current language; a key the dictionary lacks
    // reads as itself (logged once), an entry without this language's text as "".
    std::string GetTranslate(const std::string& key);
    // GetTranslate on the running controller, or the key itself when there is none.
    static std::string Translate(const std::string& key);
    void LoadDictionary();
    FontPreset GetFont() const;
    float GetLineSpacing() const;
    void AddToPool(engine::Label* label, const std::string& text);
    std::size_t poolSize() const { return _translatorPool.size(); }
    // Logs every distinct character the dictionary uses (to build font subsets).
    void WordsGenerator();

    void Awake() override;

private:
    engine::TimedTask TranslatorPool();

    std::optional<std::unordered_map<std::string, std::optional<std::string>>> _currentDictionary;
    std::vector<std::pair<engine::Ref<engine::Label>, std::string>> _translatorPool;
    std::unordered_set<std::string> _reportedMissing;
};
