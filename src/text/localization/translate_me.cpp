/*
 * Puts the translation of _key into the {0} of _format and writes the result to a plain or rich
 * label, chosen by _tmproLabel before Start.
 */
#include "text/localization/translate_me.hpp"

#include "platform/game_object.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rich_label.hpp"
#include "text/localization/localization_controller.hpp"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the pattern
    // cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

void TranslateMe::Start() {
    if (_tmproLabel) {
        _tmLabel = GetComponent<engine::RichLabel>();
    } else {
        _myLabel = GetComponent<engine::Label>();
    }
    // Matches a backslash followed by n as two typed characters, not a line break.
    ReplaceAll(_format, "\\n", "<br>");
    ReplaceAll(_format, "/n", "<br>");
    if (LocalizationController::Instance) {
        _subscription = LocalizationController::Instance->OnLanguageChanged.Subscribe([this] { Translate(); });
    }
    Translate();
}

// The handler captures this, so it must not outlive the component.
void TranslateMe::OnDestroy() {
    if (LocalizationController::Instance && _subscription) {
        LocalizationController::Instance->OnLanguageChanged.Unsubscribe(_subscription);
    }
}

void TranslateMe::Translate() {
    // Works on a copy, which keeps {0} in _format for the next language.
    std::string text = _format;
    ReplaceAll(text, "{0}", LocalizationController::Translate(_key));
    if (_tmproLabel) {
        if (_tmLabel) _tmLabel->SetText(text);
    } else if (_myLabel) {
        _myLabel->SetText(text);
    }
}
