#pragma once
// Places its active children in a column or a row: padding inside its
// rectangle, spacing between children, the block aligned by childAlignment.
// With childControlWidth/Height the children get sizes between their
// minimum and preferred sizes (plus a share of spare room by flexibility,
// which childForceExpand raises to at least 1); without, they keep theirs.
// Children anchor to the top-left, as the group places them from there.

#include <array>

#include "platform/component.hpp"
#include "platform/ui/text_anchor.hpp"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component {
public:
    void OnEnable() override { SettingsChanged(); }
    void OnDisable() override { SettingsChanged(); }

    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool control);
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool control);
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool expand);
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool expand);

    virtual bool isVertical() const = 0;

    // Bottom-up: the group's own sizes along an axis from its children.
    void CalculateLayout(int axis);
    // Top-down: sizes and places the children along an axis.
    void SetLayout(int axis);
    float totalMinSize(int axis) const { return totals_[axis].min; }
    float totalPreferredSize(int axis) const { return totals_[axis].preferred; }
    float totalFlexibleSize(int axis) const { return totals_[axis].flexible; }

private:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    struct ChildSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float Alignment(int axis) const;
    bool controls(int axis) const { return axis == 0 ? childControlWidth_ : childControlHeight_; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_; }
    float paddingAlong(int axis) const { return axis == 0 ? padding_.horizontal() : padding_.vertical(); }
    void SettingsChanged();

    RectOffset padding_;
    float spacing_ = 0;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    std::array<Totals, 2> totals_{};
};

class VerticalLayoutGroup : public Behaviour<VerticalLayoutGroup, LayoutGroup> {
public:
    bool isVertical() const override { return true; }
};

class HorizontalLayoutGroup : public Behaviour<HorizontalLayoutGroup, LayoutGroup> {
public:
    bool isVertical() const override { return false; }
};

}  // namespace engine
