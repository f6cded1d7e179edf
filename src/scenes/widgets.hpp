#pragma once
// Small pieces the painting screen's panels share: single-line bold labels,
// round icon discs, and the gold price button with its coin.

#include "platform/ui/ui_builder.hpp"

namespace scenes::widgets {

// A bold one-line label filling its parent that shrinks to fit (down to half its size).
engine::Label* BoldLabel(engine::GameObject* parent, const char* name, float size, engine::Color color,
                         engine::TextAnchor alignment);
// A bold one-line label placed at a point of its parent (see Place).
engine::Label* BoldLabelAt(engine::GameObject* parent, const char* name, float size, engine::Color color,
                           engine::TextAnchor alignment, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 area);
// A disc at the left middle of its parent with a Font Awesome icon in it; returns the icon.
engine::Image* IconDisc(engine::GameObject* parent, const char* name, float left, float diameter, engine::Color disc,
                        const char* icon, engine::Color iconColor);

// A Font Awesome icon of a size that does not catch the pointer, placed at a point of its parent.
engine::Image* GlyphAt(engine::GameObject* parent, const char* name, const char* icon, float size, engine::Color color,
                       engine::Vec2 anchor, engine::Vec2 position);

// A round button of the painting screen's left cluster: an icon and a translated caption below it.
engine::Button* RoundButton(engine::GameObject* parent, const char* name, engine::Vec2 topLeft, float diameter,
                            engine::Color color, const char* icon, const char* captionKey);

struct PriceButton {
    engine::Button* button = nullptr;
    engine::Label* price = nullptr;
    engine::GameObject* particlePivot = nullptr;
};
// A gold button at the right middle of its parent: a coin and a price below
// room for one caption line at the top.
PriceButton MakePriceButton(engine::GameObject* parent, const char* name, engine::Vec2 size, float right);

}  // namespace scenes::widgets
