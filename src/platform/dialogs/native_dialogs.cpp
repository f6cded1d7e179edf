/*
 * Holds the one backend that native dialogs go through, starting with a fallback that logs the
 * title and answers Closed.
 */
#include "platform/dialogs/native_dialogs.hpp"

#include "platform/log.hpp"

namespace engine {
namespace {

class NoDialogs final : public NativeDialogBackend {
public:
    void Show(const TwoButtonDialog& dialog, std::function<void(DialogAnswer)> answered) override {
        Log::Info("Dialogs: no native dialog here for \"" + dialog.title + "\"");
        // The answer comes before Show returns, so the caller must be ready for it by then.
        if (answered) answered(DialogAnswer::Closed);
    }
    void Show(const RatePopup& popup, std::function<void(RatePopupAnswer)> answered) override {
        Log::Info("Dialogs: no native dialog here for \"" + popup.title + "\"");
        if (answered) answered(RatePopupAnswer::Closed);
    }
};

std::shared_ptr<NativeDialogBackend>& Current() {
    // Made on the first call, so it is there even for code that runs during static initialisation.
    static std::shared_ptr<NativeDialogBackend> backend = std::make_shared<NoDialogs>();
    return backend;
}

}  // namespace

void NativeDialogs::SetBackend(std::shared_ptr<NativeDialogBackend> backend) {
    // Never left null, since Backend dereferences it without a check.
    Current() = backend ? std::move(backend) : std::make_shared<NoDialogs>();
}

NativeDialogBackend& NativeDialogs::Backend() { return *Current(); }

}  // namespace engine
