/*
 * Makes the templates the effect pool copies: two paint bursts that differ in name and colour, a
 * floating label and an icon. Each function assembles one object and ends by adding a PoolObject
 * to it. MakePoolTemplates then lists them under the names the pool is asked for.
 */
#include "scenes/pool_templates.hpp"

#include "core/pool/pool_object.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "scenes/palette.hpp"
#include "text/localization/ui_label.hpp"

namespace scenes {
namespace {

// A burst of paint drops. Sizes and speeds are canvas pixels before the
// 0.1 scale the slots give it.
engine::GameObject* ClickParticle(engine::Engine& engine, const char* name, engine::Color color) {
    // At the slots' 0.1 scale, sizes of 90 to 160 show as 9 to 16 pixels and speeds of 1800 to
    // 3200 as 180 to 320 pixels a second. Change the scale and these need changing too.
    engine::GameObject* object = engine.CreateTemplate(name);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vec2(10));
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    // Equal to the longest lifetime, so drops released at the start are gone when the effect ends.
    particles->main.duration = 0.6f;
    particles->main.looping = false;
    particles->main.startLifetime = {0.35f, 0.6f};
    particles->main.startSpeed = {1800, 3200};
    particles->main.startSize = {90, 160};
    particles->main.startColor = color;
    particles->main.gravityModifier = 20;
    // With no steady rate, the drops come from the burst entry alone, and as the effect doesn't
    // loop it plays once per start.
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {{0, 14, 1, 0.01f}};
    particles->shape.type = engine::ParticleShapeType::Circle;
    particles->shape.radius = 20;
    // The end colour keeps the same red, green and blue and drops only the opacity, so drops fade
    // without changing hue.
    particles->colorOverLifetime = {true, color, engine::Color{color.r, color.g, color.b, 0}};
    particles->sizeOverLifetime = {true, 1, 0.3f};
    object->AddComponent<PoolObject>();
    return object;
}

engine::GameObject* FloatingLabel(engine::Engine& engine) {
    engine::GameObject* object = engine.CreateTemplate("label");
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({220, 44});
    auto* text = object->AddComponent<engine::Label>();
    text->SetFontSize(24);
    text->SetBold(true);
    // A long number stays on one line and may run past the 220 width instead of breaking.
    text->SetWrap(false);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label floats over buttons, so it must not take their clicks.
    text->raycastTarget = false;
    // Money green in a white outline reads on the cream wall, the white rows,
    // the gold buttons and the picture, and stays clean as it fades.
    text->SetOutline(engine::Color::White(), 2);
    auto* floating = object->AddComponent<UiLabel>();
    floating->shownColor = engine::Color::FromBytes(28, 150, 62);
    // The component is given its own object's rect and label directly, so both must be added
    // before this point.
    floating->_selfRT = rect;
    floating->_selfText = text;
    object->AddComponent<PoolObject>();
    return object;
}

engine::GameObject* FlyingIcon(engine::Engine& engine) {
    engine::GameObject* object = engine.CreateTemplate("ICO");
    object->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vec2(64));
    // No sprite is set here; the icon is chosen when it is used. It lets pointers through to the
    // controls it flies over.
    object->AddComponent<engine::Image>()->raycastTarget = false;
    object->AddComponent<PoolObject>();
    return object;
}

}  // namespace

// The name appears twice for each click effect, in the part and on the template object; keep the
// two equal. The values are positional, so their order must match PoolPart's fields.
std::vector<PoolPart> MakePoolTemplates(engine::Engine& engine) {
    return {
        {"ps_button_click", ClickParticle(engine, "ps_button_click", palette::kGold), 6, nullptr},
        {"label", FloatingLabel(engine), 6, nullptr},
        {"ICO", FlyingIcon(engine), 4, nullptr},
        {"ps_button_click_ui", ClickParticle(engine, "ps_button_click_ui", palette::kGem), 4, nullptr},
    };
}

}  // namespace scenes
