#pragma once
// The language row of the settings panel: steps through the eight languages
// of the dictionary, stores the choice and has every label switch at once.
// Each language is named in its own words, so a player who cannot read the
// current one still finds theirs.

#include <array>
#include <string_view>

#include "platform/component.hpp"
#include "text/localization/local_language.hpp"

namespace engine {
class Label;
}

namespace device {

struct LanguageName {
    LocalLanguage language;
    std::string_view name;
};

class LanguageChoice : public engine::Behaviour<LanguageChoice> {
public:
    // The order the arrows step through.
    static constexpr std::array<LanguageName, 8> kLanguages{{
        {LocalLanguage::EN, "English"},
        {LocalLanguage::DE, "Deutsch"},
        {LocalLanguage::ES, "Espa\u00F1ol"},
        {LocalLanguage::PT, "Portugu\u00EAs"},
        {LocalLanguage::RU, "\u0420\u0443\u0441\u0441\u043A\u0438\u0439"},
        {LocalLanguage::CH, "\u4E2D\u6587"},
        {LocalLanguage::JP, "\u65E5\u672C\u8A9E"},
        {LocalLanguage::KO, "\uD55C\uAD6D\uC5B4"},
    }};

    // Set by the scene: shows the current language's name.
    engine::Ref<engine::Label> nameLabel;

    void Start() override;

    void Next() { Step(1); }
    void Previous() { Step(-1); }
    // Stores the language and, when it is a change, has the dictionary and every label follow.
    void Choose(LocalLanguage language);

    static std::string_view NameOf(LocalLanguage language);

private:
    void Step(int direction);
    void ShowCurrent();
};

}  // namespace device
