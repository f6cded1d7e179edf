#pragma once
// The platform's own dialogs, outside the game's UI: a two-button question and
// the rate-us pop-up. The answer comes through a callback; a platform that
// cannot show one answers that it was closed. The desktop shows message boxes.

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class DialogAnswer { Yes, No, Closed };
enum class RatePopupAnswer { Rated, Remind, Declined, Closed };

struct TwoButtonDialog {
    std::string title;
    std::string message;
    std::string yesButton;
    std::string noButton;
    // Opened when the player answers yes (http or https; empty: nothing).
    std::string urlString;
};

struct RatePopup {
    std::string title;
    std::string message;
    std::string storeLink;  // opened when the player chooses to rate
};

class NativeDialogBackend {
public:
    virtual ~NativeDialogBackend() = default;
    virtual void Show(const TwoButtonDialog& dialog, std::function<void(DialogAnswer)> answered) = 0;
    virtual void Show(const RatePopup& popup, std::function<void(RatePopupAnswer)> answered) = 0;
};

class NativeDialogs {
public:
    // Null restores the default, which shows nothing and answers Closed.
    static void SetBackend(std::shared_ptr<NativeDialogBackend> backend);
    static NativeDialogBackend& Backend();
};

}  // namespace engine
