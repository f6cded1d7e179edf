#pragma once
// The banner ad: a bar along the bottom of the screen promoting the game,
// with a close button. Closing it by that button tells the kit; hiding it
// from code does not.

#include <functional>

#include "platform/component.hpp"
#include "platform/desktop_ads/kit_ui.hpp"
#include "platform/object.hpp"
#include "platform/ui/button.hpp"

namespace desktop_ads {

class BannerBar : public engine::Behaviour<BannerBar> {
public:
    static constexpr float kHeight = 96;

    static BannerBar* Open(KitUi& ui, std::function<void()> onClosed);

    // The player closes the banner.
    void Close();
    // Takes the banner off the screen without telling anyone.
    void Remove();
    engine::Button* closeButton() const { return closeButton_.get(); }

private:
    std::function<void()> onClosed_;
    engine::Ref<engine::Button> closeButton_;
};

}  // namespace desktop_ads
