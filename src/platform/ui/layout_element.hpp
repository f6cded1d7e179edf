#pragma once
// Overrides the sizes a layout group reads from an object (values below 0
// are not set), or keeps the object out of its parent's layout.

#include "platform/component.hpp"

namespace engine {

class LayoutElement : public Behaviour<LayoutElement> {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float width);
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float height);
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float width);
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height);
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float width);
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float height);

private:
    void SizesChanged();
    void MarkParentLayout();

    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
};

}  // namespace engine
