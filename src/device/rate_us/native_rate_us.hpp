#pragma once
// The utility library's rate-us through the platform's own dialogs: a rate-us
// pop-up whose answer reaches a callback, a plain two-button dialog, and the
// review request of another platform. The game itself prompts with
// RateUsController instead.

#include <functional>
#include <string>

namespace Kestrix::RateUs {

class RateUs {
public:
    enum class RateUsMessageState { OK = 0, YES = 1, NO = 2, RATED = 3, REMIND = 4, DECLINED = 5, CLOSED = 6 };
    using Callback = std::function<void(RateUsMessageState)>;

    static constexpr const char* kTitle = "Like this game?";
    static constexpr const char* kMessage = "Please rate to support future updates!";

    // Shows the pop-up; its answer goes to callback (RateUsCallback when empty).
    static void Show(Callback callback = {});
    static void RateUsCallback(RateUsMessageState state);
    // The game's page in the store, from the deployment settings.
    static std::string StoreLink();
};

class NativeDialog {
public:
    NativeDialog(std::string title, std::string message);
    NativeDialog(std::string title, std::string message, std::string yesButton, std::string noButton);

    void SetUrlString(std::string url) { urlString = std::move(url); }
    // Shows the dialog; yes opens urlString.
    void init();

    std::string title;
    std::string message;
    std::string yesButton;
    std::string noButton;
    std::string urlString;
};

class iOSReviewRequest {
public:
    // Nothing on this platform.
    static void Request() {}
};

}  // namespace Kestrix::RateUs
