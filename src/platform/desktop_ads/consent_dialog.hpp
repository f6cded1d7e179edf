#pragma once
// The kit's consent question: a small window over a dimmed screen asking
// whether ads may be personalised, with Accept and Decline.

#include <functional>

#include "platform/component.hpp"
#include "platform/desktop_ads/kit_ui.hpp"
#include "platform/object.hpp"
#include "platform/ui/button.hpp"

namespace desktop_ads {

class ConsentDialog : public engine::Behaviour<ConsentDialog> {
public:
    // Told once, with true for Accept.
    using AnswerHandler = std::function<void(bool personalisedAds)>;

    static ConsentDialog* Open(KitUi& ui, AnswerHandler onAnswer);

    void Answer(bool personalisedAds);
    engine::Button* acceptButton() const { return accept_.get(); }
    engine::Button* declineButton() const { return decline_.get(); }

private:
    AnswerHandler onAnswer_;
    bool answered_ = false;
    engine::Ref<engine::Button> accept_;
    engine::Ref<engine::Button> decline_;
};

}  // namespace desktop_ads
