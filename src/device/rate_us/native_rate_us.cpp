/*
 * Builds dialog requests for the platform's dialog backend and turns the rating answer into the
 * library's own states. RateUs::Show sends the pop-up with a handler that passes the answer
 * through StateOf to the caller's callback. NativeDialog only stores its texts until init sends
 * them, so SetUrlString has to come before init.
 */
#include "device/rate_us/native_rate_us.hpp"

#include "device/rate_us/rate_us_controller.hpp"
#include "platform/desktop_ads/deployment_settings.hpp"
#include "platform/dialogs/native_dialogs.hpp"
#include "platform/log.hpp"

namespace Kestrix::RateUs {
namespace {

// Yields only RATED, REMIND, DECLINED and CLOSED; OK, YES and NO never come from this pop-up.
RateUs::RateUsMessageState StateOf(engine::RatePopupAnswer answer) {
    switch (answer) {
        case engine::RatePopupAnswer::Rated: return RateUs::RateUsMessageState::RATED;
        case engine::RatePopupAnswer::Remind: return RateUs::RateUsMessageState::REMIND;
        case engine::RatePopupAnswer::Declined: return RateUs::RateUsMessageState::DECLINED;
        case engine::RatePopupAnswer::Closed: break;
    }
    return RateUs::RateUsMessageState::CLOSED;
}

}  // namespace

std::string RateUs::StoreLink() { return desktop_ads::DeploymentSettings::Text(RateUsController::kStorePageSetting); }

void RateUs::Show(Callback callback) {
    engine::Log::Info("RATET uS!");
    // Calling an empty std::function throws, so the logging callback stands in.
    if (!callback) callback = RateUsCallback;
    engine::NativeDialogs::Backend().Show(engine::RatePopup{kTitle, kMessage, StoreLink()},
                                          [callback](engine::RatePopupAnswer answer) { callback(StateOf(answer)); });
}

void RateUs::RateUsCallback(RateUsMessageState state) {
    switch (state) {
        case RateUsMessageState::RATED: engine::Log::Info("Rate Button pressed"); break;
        case RateUsMessageState::REMIND: engine::Log::Info("Remind Button pressed"); break;
        case RateUsMessageState::DECLINED: engine::Log::Info("Declined Button pressed"); break;
        // CLOSED lands here and is not logged.
        default: break;
    }
}

NativeDialog::NativeDialog(std::string title_, std::string message_)
    : NativeDialog(std::move(title_), std::move(message_), "Yes", "No") {}

NativeDialog::NativeDialog(std::string title_, std::string message_, std::string yesButton_, std::string noButton_)
    : title(std::move(title_)),
      message(std::move(message_)),
      yesButton(std::move(yesButton_)),
      noButton(std::move(noButton_)) {}

void NativeDialog::init() {
    // The empty second argument means this class learns nothing of the button pressed.
    engine::NativeDialogs::Backend().Show(engine::TwoButtonDialog{title, message, yesButton, noButton, urlString}, {});
}

}  // namespace Kestrix::RateUs
