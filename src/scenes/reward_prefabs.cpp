/*
 * Registers the coin and the gem of the reward effects under the paths that CoinEffects defines.
 * Each registration passes a function that fills a given object: BuildToken adds the disc and
 * icon, then a CoinController is attached.
 */
#include "scenes/reward_prefabs.hpp"

#include "game/ui_controller.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_builder.hpp"
#include "progression/effects/coin_controller.hpp"
#include "progression/effects/coin_effects.hpp"
#include "scenes/palette.hpp"

namespace scenes {
namespace {

// A disc with an icon on it, ignored by the pointer.
void BuildToken(engine::GameObject& object, engine::Vec2 size, engine::Color disc, const char* icon,
                engine::Color glyph) {
    object.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    auto* back = object.AddComponent<engine::Image>();
    back->SetColor(disc);
    // Half the width gives a true disc only for a square size, which both callers pass: 44 gives a
    // radius of 22.
    back->SetCornerRadius(size.x / 2);
    back->raycastTarget = false;
    engine::Image* mark =
        engine::UiBuilder::CreateImage(&object, "Icon", engine::Sprite::Icon(icon), size * 0.62f, glyph);
    mark->raycastTarget = false;
}

}  // namespace

void RegisterRewardPrefabs(engine::Engine& engine) {
    engine.RegisterPrefab(progression::CoinEffects::kCoinPath, [](engine::GameObject& coin) {
        BuildToken(coin, engine::Vec2(44), palette::kGold, "usd", engine::Color::White());
        coin.AddComponent<CoinController>();
    });
    engine.RegisterPrefab(progression::CoinEffects::kCrystalPath, [](engine::GameObject& gem) {
        BuildToken(gem, engine::Vec2(46), engine::Color::White(), "diamond", palette::kGem);
        // The gem names its own pivot, while the coin keeps the default that CoinController has.
        gem.AddComponent<CoinController>()->pivot = kGemCounterPivot;
    });
}

}  // namespace scenes
