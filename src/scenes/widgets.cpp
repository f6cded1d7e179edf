/*
 * Shared building blocks for the screens: labels that shrink to fit, icons on discs, round buttons
 * with captions and gold price buttons. The larger pieces are put together from BoldLabel,
 * BoldLabelAt and GlyphAt. Icons made by IconDisc and GlyphAt ignore raycasts, so a tap on one
 * goes to whatever lies beneath, such as its button.
 */
#include "platform/ui/ui_builder.hpp"
#include "scenes/widgets.hpp"

#include "scenes/palette.hpp"
#include "text/localization/translate_me.hpp"

namespace scenes::widgets {

using engine::UiBuilder;
using engine::Vec2;

// The label starts empty and on a single line. Text shrinks from size to half of it as needed, so
// 24 may go down to 12. The fit depends on the label's area, which the caller still has to set,
// through BoldLabelAt or by stretching the rect.
engine::Label* BoldLabel(engine::GameObject* parent, const char* name, float size, engine::Color color,
                         engine::TextAnchor alignment) {
    engine::Label* label = UiBuilder::CreateLabel(parent, name, "", size, color, alignment);
    label->SetBold(true);
    label->SetWrap(false);
    label->SetBestFit(true);
    label->SetMinSize(size * 0.5f);
    label->SetMaxSize(size);
    return label;
}

engine::Label* BoldLabelAt(engine::GameObject* parent, const char* name, float size, engine::Color color,
                           engine::TextAnchor alignment, Vec2 anchor, Vec2 position, Vec2 area) {
    return Place(BoldLabel(parent, name, size, color, alignment), anchor, position, area);
}

// Returns the glyph, not the disc, so a caller can change the icon later. A null icon is allowed
// and leaves the image without a sprite. The corner radius of half the diameter makes the panel
// round.
engine::Image* IconDisc(engine::GameObject* parent, const char* name, float left, float diameter, engine::Color disc,
                        const char* icon, engine::Color iconColor) {
    engine::Image* back =
        UiBuilder::CreatePanelAt(parent, name, {0, 0.5f}, {left, 0}, Vec2(diameter), disc, diameter / 2);
    back->raycastTarget = false;
    engine::Image* glyph =
        UiBuilder::CreateImage(back->gameObject(), "Icon", icon ? engine::Sprite::Icon(icon) : nullptr,
                               Vec2(engine::Sprite::kIconSize), iconColor);
    glyph->raycastTarget = false;
    // Icons keep their native size; the scale fits the glyph into the disc.
    glyph->transform().SetLocalScale(engine::Vec3(diameter * 0.62f / engine::Sprite::kIconSize));
    // The native size cancels out: on a disc of 70 the glyph measures 70 * 0.62 = 43.4, whatever
    // kIconSize is.
    return glyph;
}

// Unlike IconDisc, this sizes the image directly and leaves the scale at its default.
engine::Image* GlyphAt(engine::GameObject* parent, const char* name, const char* icon, float size, engine::Color color,
                       Vec2 anchor, Vec2 position) {
    engine::Image* image = UiBuilder::CreateImage(parent, name, engine::Sprite::Icon(icon), Vec2(size), color);
    image->raycastTarget = false;
    return Place(image, anchor, position, Vec2(size));
}

// topLeft is measured from the parent's top-left corner, so going down means a negative y. The
// caption is a child of the button and moves and hides with it, though it hangs outside the disc.
engine::Button* RoundButton(engine::GameObject* parent, const char* name, Vec2 topLeft, float diameter,
                            engine::Color color, const char* icon, const char* captionKey) {
    engine::ButtonStyle style;
    style.background = color;
    style.cornerRadius = diameter / 2;
    engine::Button* button = UiBuilder::CreateButton(parent, name, "", Vec2(diameter), style);
    Place(button, {0, 1}, topLeft, Vec2(diameter));
    GlyphAt(button->gameObject(), "Icon", icon, diameter / 2, engine::Color::White(), {0.5f, 0.5f}, Vec2(0));
    // Just below the disc, and no wider than the gap to the next button's
    // caption: a long word shrinks instead of touching its neighbour.
    engine::Label* caption = BoldLabelAt(button->gameObject(), "Caption", 14, palette::kInk,
                                         engine::TextAnchor::MiddleCenter, {0.5f, 0}, {0, -22}, {76, 20});
    caption->gameObject()->AddComponent<TranslateMe>(captionKey);
    return button;
}

PriceButton MakePriceButton(engine::GameObject* parent, const char* name, Vec2 size, float right) {
    engine::ButtonStyle style;
    style.background = palette::kGold;
    style.cornerRadius = 16;
    engine::Button* button = UiBuilder::CreateButton(parent, name, "", size, style);
    // Pivoted at its centre: it punches from the middle and what pops out of it is centred.
    Place(button, {1, 0.5f}, {-right - size.x * 0.5f, 0}, size, Vec2(0.5f));
    engine::GameObject* object = button->gameObject();
    Place(UiBuilder::CreateImage(object, "Coin", engine::Sprite::Icon("usd"), Vec2(20), engine::Color::White()), {0, 0},
          {14, 12}, Vec2(20));
    // For a width of 140 the label is 98 wide and ends 8 from the right, so it starts at 34,
    // exactly where the coin ends (14 + 20).
    engine::Label* price = BoldLabelAt(object, "Price", 24, engine::Color::White(), engine::TextAnchor::MiddleCenter,
                                       {1, 0}, {-8, 6}, {size.x - 42, 32});
    engine::RectTransform* pivot = UiBuilder::CreateRect(object, "ParticlePivot", Vec2(0));
    return {button, price, pivot->gameObject()};
}

}  // namespace scenes::widgets
