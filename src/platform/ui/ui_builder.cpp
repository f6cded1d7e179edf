/*
 * Builds UI objects from code by making an object, adding its components and setting them up.
 * CreateRect is the common base: except for CreateCanvas, the other calls reach it directly or
 * through another builder call, then add their graphic to the object it made. CreateButton
 * composes a background with a label, and CreateScrollList starts from a clear panel. CreateCanvas
 * uses the engine it is given, while CreateRect creates in Engine::Current(), so the engine that
 * owns the parent has to be the current one.
 */
#include "platform/ui/ui_builder.hpp"

#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/rect_mask.hpp"

namespace engine {
namespace {

// Shared by both label kinds; Text can be any component with these four setters. The rectangle
// starts at size zero and is then stretched over the parent.
template <class Text>
Text* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, float fontSize, Color color,
                TextAnchor alignment) {
    RectTransform* rect = UiBuilder::CreateRect(parent, name, Vec2(0));
    rect->Stretch();
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    return label;
}

}  // namespace

Canvas* UiBuilder::CreateCanvas(Engine& engine, const std::string& name, int sortingOrder) {
    GameObject* object = engine.CreateObject(name);
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Called last so that the canvas is fitted to the screen at once, without waiting for the
    // frame's canvas system.
    canvas->ApplyScreen();
    return canvas;
}

RectTransform* UiBuilder::CreateRect(GameObject* parent, const std::string& name, Vec2 size) {
    GameObject* object = Engine::Current().CreateObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

Image* UiBuilder::CreatePanel(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec4 insets,
                              Color color, float cornerRadius) {
    RectTransform* rect = CreateRect(parent, name, Vec2(0));
    rect->Stretch(insets.x, insets.y, insets.z, insets.w);
    // The given anchors are set after Stretch so that they have the last word over any that it
    // leaves behind.
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    return image;
}

Image* UiBuilder::CreatePanelAt(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                                Color color, float cornerRadius) {
    RectTransform* rect = CreateRect(parent, name, size);
    // The same point serves as anchor and pivot. With anchor (1, 1), position (-10, -10) and size
    // (100, 40), the panel's top right corner lies 10 units left of and 10 below the parent's top
    // right corner.
    rect->SetAnchor(anchor, anchor);
    rect->SetAnchoredPosition(position);
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    return image;
}

Label* UiBuilder::CreateLabel(GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                              Color color, TextAnchor alignment) {
    Label* label = MakeLabel<Label>(parent, name, text, fontSize, color, alignment);
    // The label fills its parent, so if it caught the pointer it would cover the whole background
    // of a button.
    label->raycastTarget = false;
    return label;
}

RichLabel* UiBuilder::CreateRichLabel(GameObject* parent, const std::string& name, const std::string& text,
                                      float fontSize, Color color, TextAnchor alignment) {
    return MakeLabel<RichLabel>(parent, name, text, fontSize, color, alignment);
}

Button* UiBuilder::CreateButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 size,
                                const ButtonStyle& style) {
    RectTransform* rect = CreateRect(parent, name, size);
    auto* background = rect->gameObject()->AddComponent<Image>();
    background->SetColor(style.background);
    background->SetCornerRadius(style.cornerRadius);
    auto* button = rect->gameObject()->AddComponent<Button>();
    // The state tint goes to the target graphic alone, so the background changes with the button's
    // state while the text keeps its own colour.
    button->targetGraphic = background;
    CreateLabel(rect->gameObject(), "Text", text, style.fontSize, style.text, TextAnchor::MiddleCenter);
    return button;
}

Image* UiBuilder::CreateImage(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 size, Color color) {
    RectTransform* rect = CreateRect(parent, name, size);
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    // Needs the sprite to be set first. Only a size of zero on both axes counts as unset: (0, 50)
    // is kept as given.
    if (size == Vec2(0)) image->SetNativeSize();
    return image;
}

ScrollList UiBuilder::CreateScrollList(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                                       Vec4 insets, float spacing, RectOffset padding) {
    // A clear image makes the whole view catch drags, also between rows.
    Image* view = CreatePanel(parent, name, anchorMin, anchorMax, insets, Color::Clear());
    GameObject* viewObject = view->gameObject();
    // The mask sits on the view object, so the content and the rows below it are clipped to the
    // panel.
    viewObject->AddComponent<RectMask2D>();
    auto* scroll = viewObject->AddComponent<ScrollRect>();
    scroll->horizontal = false;

    RectTransform* content = CreateRect(viewObject, "Content", Vec2(0));
    // Anchored along the view's top edge at full width, with the pivot at the top centre, so the
    // content keeps its top in place and grows downwards as rows are added.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetPadding(padding);
    layout->SetChildForceExpandHeight(false);
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    // The height follows the rows: three rows of 50 with a spacing of 10 and no padding make a
    // content 170 high.
    fitter->SetVerticalFit(FitMode::PreferredSize);
    scroll->content = content;
    // The panel serves as its own viewport, so the drag area, the mask and the scroll component
    // share one object.
    scroll->viewport = view->gameObject()->transform().rect();
    return {scroll, content, layout};
}

}  // namespace engine
