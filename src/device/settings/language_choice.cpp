/*
 * Steps through a fixed list of languages and shows the current one's name on a label. The current
 * language lives in LocalizationController, not here, so each method asks for it anew and does
 * nothing without a controller. Step works out the neighbour and hands it to Choose, which saves,
 * notifies listeners and refreshes the label.
 */
#include "device/settings/language_choice.hpp"

#include <algorithm>
#include <string>

#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"
#include "text/localization/localization_controller.hpp"

namespace device {
namespace {

// The place of a language in the list; a stored language outside it (French reads English) counts as English.
int IndexOf(LocalLanguage language) {
    const auto found = std::find_if(LanguageChoice::kLanguages.begin(), LanguageChoice::kLanguages.end(),
                                    [language](const LanguageName& entry) { return entry.language == language; });
    // Falling back to 0 relies on English standing first in kLanguages.
    return found == LanguageChoice::kLanguages.end() ? 0 : static_cast<int>(found - LanguageChoice::kLanguages.begin());
}

}  // namespace

std::string_view LanguageChoice::NameOf(LocalLanguage language) { return kLanguages[IndexOf(language)].name; }

void LanguageChoice::Start() { ShowCurrent(); }

void LanguageChoice::Step(int direction) {
    LocalizationController* localization = LocalizationController::Instance.get();
    if (!localization) return;
    const int count = static_cast<int>(kLanguages.size());
    // Adding count keeps the left side from going negative: at index 0 with direction -1 the
    // result is count - 1, the last entry. This holds for directions down to -count.
    const int next = (IndexOf(localization->CurrentLanguage()) + direction + count) % count;
    Choose(kLanguages[next].language);
}

void LanguageChoice::Choose(LocalLanguage language) {
    LocalizationController* localization = LocalizationController::Instance.get();
    if (!localization) return;
    // Choosing the current language again saves nothing and notifies nobody.
    if (localization->CurrentLanguage() != language) {
        localization->SetCurrentLanguage(language);
        engine::PrefsStore::Save();
        localization->OnLanguageChanged.Invoke();
    }
    ShowCurrent();
}

void LanguageChoice::ShowCurrent() {
    LocalizationController* localization = LocalizationController::Instance.get();
    if (nameLabel && localization) nameLabel->SetText(std::string(NameOf(localization->CurrentLanguage())));
}

}  // namespace device
