/*
 * Turns the live UI trees into a flat list of draw items in two passes. Gather stores each visited
 * node and notes which graphics are tinted by a selectable and which labels belong to an input
 * field. Build then goes through the stored nodes in the same order and emits the items. The
 * passes are separate because a selectable may tint a graphic on an object visited before it, so
 * all tints must be known before the first item is made.
 */
#include "platform/ui/ui_draw_list.hpp"

#include <cmath>
#include <unordered_map>

#include "platform/ui/input_field.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_tree.hpp"

namespace engine {
namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x <= b.max().x && b.min.x <= a.max().x && a.min.y <= b.max().y && b.min.y <= a.max().y;
}

// A clipped item is tested by the bounding box of its screen corners. A rotated one may therefore
// be kept although it lies just outside the clip, but one that shows is not dropped.
bool Visible(const UiDrawItem& item) {
    if (item.color.a <= 0) return false;
    if (!item.clipped) return true;
    Vec2 lo = item.corners[0], hi = item.corners[0];
    for (const Vec2& c : item.corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Overlaps({lo, hi - lo}, item.clipRect);
}

}  // namespace

void UiDrawListBuilder::Gather(const UiNode& node) {
    nodes_.push_back(node);
    for (const auto& component : node.object->components()) {
        const auto* s = dynamic_cast<const Selectable*>(component.get());
        if (!s || !s->isActiveAndEnabled()) continue;
        // When several selectables share a target, the one gathered last decides its tint.
        if (const Graphic* target = s->targetGraphic.get()) tints_[target] = s->CurrentTint();
        if (const auto* field = dynamic_cast<const InputField*>(s)) {
            if (const Label* text = field->textComponent.get()) fields_[text] = field;
        }
    }
}

void UiDrawListBuilder::Build() {
    for (const UiNode& node : nodes_) {
        const RectTransform* rect = node.object->transform().rect();
        if (!rect) continue;
        for (const auto& component : node.object->components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->enabled()) continue;
            const Label* label = dynamic_cast<const Label*>(graphic);
            const auto field = label ? fields_.find(label) : fields_.end();
            // The selection is added before the text and the caret after it, so the highlight lies
            // behind the letters and the caret in front. Both are skipped with the label when it
            // is disabled.
            if (field != fields_.end()) {
                if (auto selection = field->second->SelectionRect()) AddQuad(node, *selection, field->second->selectionColor);
            }
            Add(node, *rect, *graphic);
            if (field != fields_.end()) {
                if (auto caret = field->second->CaretRect()) AddQuad(node, *caret, field->second->caretColor);
            }
        }
    }
}

UiDrawItem UiDrawListBuilder::Base(const UiNode& node, const Rect& local, Color tint) const {
    UiDrawItem item;
    item.localRect = local;
    item.localToWorld = node.localToWorld;
    const Vec2 points[4] = {local.min, {local.min.x, local.max().y}, local.max(), {local.max().x, local.min.y}};
    for (int i = 0; i < 4; ++i) item.corners[i] = Vec2(item.localToWorld * Vec4(points[i], 0, 1));
    item.clipped = node.clip.has_value();
    if (node.clip) item.clipRect = *node.clip;
    // Group alpha goes into the tint, and from there into the final colour: a group at 0.5 and a
    // graphic at 0.5 give 0.25 under a white tint.
    tint.a *= node.group.alpha;
    item.tint = tint;
    // The determinant is the area scale, so its root is a mean length scale: 2 by 2 gives 2, and
    // so does 1 by 4. The absolute value keeps mirrored elements from giving the root of a
    // negative number.
    item.pixelScale = std::sqrt(std::abs(glm::determinant(glm::mat2(item.localToWorld))));
    item.sortingOrder = node.canvas ? node.canvas->sortingOrder() : 0;
    return item;
}

void UiDrawListBuilder::Add(const UiNode& node, const RectTransform& rect, const Graphic& graphic) {
    const auto tint = tints_.find(&graphic);
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const auto* label = dynamic_cast<const Label*>(&graphic);
    UiDrawItem item = Base(node, image ? image->DrawRect() : rect.rect(), tint == tints_.end() ? Color::White() : tint->second);
    item.kind = image ? UiDrawKind::Image : label ? UiDrawKind::Label : UiDrawKind::Quad;
    item.image = image;
    item.label = label;
    item.color = Multiply(graphic.color(), item.tint);
    if (Visible(item)) items_.push_back(item);
}

void UiDrawListBuilder::AddQuad(const UiNode& node, const Rect& local, const Color& color) {
    UiDrawItem item = Base(node, local, Color::White());
    item.color = Multiply(color, item.tint);
    if (Visible(item)) items_.push_back(item);
}

const std::vector<UiDrawItem>& UiDrawListBuilder::Collect(const Engine& engine) {
    // The maps and nodes hold raw pointers from the last collection, so they are emptied before
    // anything is looked up. Clearing the vectors keeps their capacity.
    nodes_.clear();
    tints_.clear();
    fields_.clear();
    items_.clear();
    VisitUiTrees(engine, [this](const UiNode& node) { Gather(node); });
    Build();
    return items_;
}

std::vector<UiDrawItem> CollectUiDrawList(const Engine& engine) {
    UiDrawListBuilder builder;
    // Collect returns a reference into the local builder; returning by value copies the list
    // before the builder goes.
    return builder.Collect(engine);
}

}  // namespace engine
