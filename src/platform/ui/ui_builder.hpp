#pragma once
// Compact construction of UI trees for scenes written in code. Each call
// makes one object (with a RectTransform) under parent and returns its main
// component; adjust the rectangle afterwards through ->transform().rect()
// when the defaults do not suit. Labels made here do not catch the pointer
// (so they never shield what lies below), rich labels do (for their links).

#include <optional>
#include <string>

#include "platform/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/rich_label.hpp"
#include "platform/ui/scroll_rect.hpp"

namespace engine {

struct ButtonStyle {
    Color background = Color::FromBytes(64, 132, 224);
    Color text = Color::White();
    float fontSize = 28;
    float cornerRadius = 12;
};

struct ScrollList {
    ScrollRect* scrollRect = nullptr;
    RectTransform* content = nullptr;   // add rows here; it grows with them
    VerticalLayoutGroup* layout = nullptr;
};

// Sizes a widget's rectangle and puts its pivot (the anchor point itself
// unless another is given) at position from the anchor point of its parent.
template <class Widget>
Widget* Place(Widget* widget, Vec2 anchor, Vec2 position, Vec2 size, std::optional<Vec2> pivot = std::nullopt) {
    RectTransform* rect = widget->gameObject()->transform().rect();
    rect->SetAnchor(anchor, pivot.value_or(anchor));
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return widget;
}

class UiBuilder {
public:
    static Canvas* CreateCanvas(Engine& engine, const std::string& name, int sortingOrder = 0);
    // An empty UI object of a size, centred in its parent.
    static RectTransform* CreateRect(GameObject* parent, const std::string& name, Vec2 size);
    // A panel between two anchors, inset by (left, bottom, right, top).
    static Image* CreatePanel(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec4 insets,
                              Color color, float cornerRadius = 0);
    // A panel of a size, anchored and pivoted at the same point of its parent, offset by position.
    static Image* CreatePanelAt(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                                Color color, float cornerRadius = 0);
    // A label filling its parent.
    static Label* CreateLabel(GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                              Color color, TextAnchor alignment = TextAnchor::MiddleCenter);
    static RichLabel* CreateRichLabel(GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                                      Color color, TextAnchor alignment = TextAnchor::UpperLeft);
    // A rounded button with a centred label in a child named "Text".
    static Button* CreateButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 size,
                                const ButtonStyle& style = {});
    // An image at its sprite's size when size is 0.
    static Image* CreateImage(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 size = Vec2(0),
                              Color color = Color::White());
    // A clipped vertical scroll view between two anchors, with a content that fits its rows.
    static ScrollList CreateScrollList(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                                       Vec4 insets, float spacing = 0, RectOffset padding = {});
};

}  // namespace engine
