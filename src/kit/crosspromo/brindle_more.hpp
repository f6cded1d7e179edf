#pragma once
// The cross-promotion player: a panel with a video view, the promoted game's
// title and an action button. Play fetches an ad, downloads its video once
// into the data folder and slides the panel open with the video playing;
// Hide slides it shut; Click reports the click and opens the game's page.
// The component sits above its panel: hiding the panel leaves it running.

#include <optional>
#include <string>

#include "kit/crosspromo/cross_promo_classes.hpp"
#include "kit/crosspromo/cross_promo_enums.hpp"
#include "platform/component.hpp"
#include "platform/object.hpp"
#include "platform/timed_task.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rich_label.hpp"
#include "platform/video/video_player.hpp"

namespace Brindlewerk::CrossPromo {

class BrindleMore : public engine::Behaviour<BrindleMore> {
public:
    using Status = Core::CrossPromoEnums::CrossPromoStatus;

    static constexpr float kOpenHeight = 258;
    static constexpr float kSlideSeconds = 1;
    static constexpr int kAntiAliasingSamples = 4;
    static constexpr std::size_t kMaxVideoNameLength = 128;

    engine::Ref<engine::VideoPlayer> CrossPromoPlayer;
    engine::Ref<engine::RectTransform> VideoPlayerWindow;
    engine::Ref<engine::RichLabel> GameTitle;
    engine::Ref<engine::RichLabel> ButtonTitle;

    static Status CrossPromoStatus;
    static std::optional<Core::CrossPromoClasses::AdPreset> CurrentAd;
    // The first player made; the reports run on it. Null once it is gone.
    static BrindleMore* Instance();

    void Play();
    void Hide();
    void Click();

    // Where the video of this address is kept: the data folder and the address's
    // last "/"-piece, which must be a plain file name (letters, digits, ".", "-",
    // "_"; not "." or ".."; at most kMaxVideoNameLength). Nothing otherwise.
    static std::optional<std::string> LocalVideoPath(const std::string& videoAddress);
    // A server path from "/" whose pieces step nowhere ("." and ".." are refused) and
    // whose last piece is a plain file name.
    static bool IsPlainVideoPath(const std::string& videoUrl);

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    engine::TimedTask Launch();
    engine::TimedTask Show();
    engine::GameObject* Panel() const;
};

}  // namespace Brindlewerk::CrossPromo
