/*
 * Scrolls a content rectangle inside a view by changing its anchored position. Pointer handlers
 * move the content during a drag or a wheel step, and LateUpdate lets it glide or spring back once
 * the drag is over. Both rest on UpdateBounds, which measures view and content in the view's local
 * space, and on CalculateOffset, which tells how far a planned move would leave an edge uncovered.
 * LateUpdate also measures the drag speed that the glide starts from and reports position changes
 * to listeners.
 */
#include "platform/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine.hpp"
#include "platform/ui/layout_rebuilder.hpp"

namespace engine {
namespace {

// An overshoot this small counts as being at the edge, so rounding errors do not start a
// correction.
constexpr float kEdgeTolerance = 0.001f;

// How far the content goes past an edge when dragged by overStretching.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly and stays below the view size: pulling 100 past the edge of a view of
    // 100 gives about 35.5.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below valid when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The step went past the target, so it ends exactly there with no speed left instead of
    // swinging back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->transform().rect();
}

void ScrollRect::RemapReferences(const CloneContext& context) {
    context.Remap(content);
    context.Remap(viewport);
}

// Offsets taken from these bounds are added to anchored positions unconverted, which relies on the
// content's parent having the view's scale and rotation.
bool ScrollRect::UpdateBounds(Bounds& view, Bounds& contentBounds) const {
    const RectTransform* v = viewRect();
    const RectTransform* c = content.get();
    if (!v || !c) return false;
    const Rect viewLocal = v->rect();
    view = {viewLocal.min, viewLocal.max()};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    const Transform& viewTransform = v->gameObject()->transform();
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : corners) {
        const Vec2 p(viewTransform.InverseTransformPoint(corner));
        // A view scaled to nothing (a panel collapsed by scale) has no bounds to keep the content in.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Vec2 size = hi - lo;
    Vec2 center = (lo + hi) * 0.5f;
    const Vec2 excess = view.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is treated as filling it, padded according to its pivot.
        // With a view of 300, content of 100 and a pivot of 1, the centre drops by 100 and the
        // size becomes 300, so the top edge stays where it was.
        if (excess[axis] > 0) {
            center[axis] -= excess[axis] * (c->pivot()[axis] - 0.5f);
            size[axis] = view.size()[axis];
        }
    }
    contentBounds = {center - size * 0.5f, center + size * 0.5f};
    return true;
}

// Returns the correction to add after moving by delta, or zero when no edge is uncovered. If the
// view spans 0 to 100 and the content 0 to 300, a move of 20 to the right yields -20.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset(0);
    Bounds view, bounds;
    if (movementType == MovementType::Unrestricted || !UpdateBounds(view, bounds)) return offset;
    if (horizontal) {
        const float minOffset = view.min.x - (bounds.min.x + delta.x);
        const float maxOffset = view.max.x - (bounds.max.x + delta.x);
        if (minOffset < -kEdgeTolerance) {
            offset.x = minOffset;
        } else if (maxOffset > kEdgeTolerance) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        // Content shorter than the view sits at its top.
        const float maxOffset = view.max.y - (bounds.max.y + delta.y);
        const float minOffset = view.min.y - (bounds.min.y + delta.y);
        if (maxOffset > kEdgeTolerance) {
            offset.y = maxOffset;
        } else if (minOffset < -kEdgeTolerance) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    // An axis that does not scroll keeps its current position, whatever the caller worked out.
    if (!horizontal) position.x = c->anchoredPosition().x;
    if (!vertical) position.y = c->anchoredPosition().y;
    c->SetAnchoredPosition(position);
}

// The steps depend on their order: the content settles first, then a drag's speed is measured
// against the previous position, and only then is that position replaced.
void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = Engine::Current().time().unscaledDeltaTime;
    const Vec2 offset = CalculateOffset(Vec2(0));
    if (dt > 0 && !dragging_ && (offset != Vec2(0) || velocity != Vec2(0))) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                // The spring starts with the glide's speed, so content that glides past an edge
                // slows and returns without a jolt.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // Raising the rate to the frame time makes the slowdown independent of the frame
                // rate: a rate of 0.25 leaves half the speed after half a second.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        // The content has not moved yet, so the planned move is passed as the delta and cut back
        // at the edge.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dt > 0 && dragging_ && inertia) {
        const Vec2 measured = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends in a share of the new measurement, so one uneven frame does not decide the throw.
        // A frame of 0.02 seconds counts for a fifth; from 0.1 seconds on, the new value replaces
        // the old.
        velocity = glm::mix(velocity, measured, std::min(dt * 10, 1.0f));
    }
    if (!hasPrevious_ || c->anchoredPosition() != previousPosition_) {
        previousPosition_ = c->anchoredPosition();
        // The first pass only records the position, as there is nothing earlier to compare with.
        if (hasPrevious_) onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
        hasPrevious_ = true;
    }
}

// Without this, a scroll view disabled in mid-drag would still believe it is being dragged when
// enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = Vec2(0);
}

bool ScrollRect::LocalCursor(Vec2 screen, Vec2& local) const {
    const RectTransform* v = viewRect();
    return v && v->ScreenPointToLocalPoint(screen, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = Vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // The drag begins only if the pointer can be converted to the view's space, as OnDrag measures
    // from that start point.
    if (!content || !LocalCursor(data.position, pointerStartLocalCursor_)) return;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vec2 local;
    Bounds view, bounds;
    if (!dragging_ || !content || !LocalCursor(data.position, local) || !UpdateBounds(view, bounds)) return;
    // Measured from the start of the drag rather than added up frame by frame, so the rubber
    // effect does not build up an error.
    Vec2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    const Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly at the edge. In elastic mode the loop below then lets it out
    // again by the damped distance.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Past an edge the content follows the pointer less and less, like rubber.
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.size()[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content) return;
    Vec2 delta = data.scrollDelta;
    if (vertical && !horizontal) {
        // A view with one scroll axis follows the stronger wheel direction, so a sideways wheel
        // can scroll a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Turning the wheel away from the player shows what is above.
    Vec2 position = content->anchoredPosition() + Vec2(delta.x, -delta.y) * scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds view, bounds;
    if (!UpdateBounds(view, bounds)) return 0;
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // With nothing hidden there is no range to divide by, so the result is just one end or the
    // other.
    if (hidden <= 0) return view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -200 to 100, 200 is hidden and the result is 1:
    // the top, or on the other axis the right end, is showing.
    return (view.min[axis] - bounds.min[axis]) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    // Positions are only meaningful once the content has its size.
    LayoutRebuilder::RebuildChangedLayouts();
    Bounds view, bounds;
    if (!UpdateBounds(view, bounds)) return;
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // Reverses NormalizedPosition: the content's lower edge has to lie value times the hidden
    // length below the view's.
    const float target = c->anchoredPosition()[axis] + (view.min[axis] - value * hidden) - bounds.min[axis];
    if (std::abs(c->anchoredPosition()[axis] - target) > 0.01f) {
        Vec2 position = c->anchoredPosition();
        position[axis] = target;
        // Set directly on the content, so this also works on an axis the player cannot scroll.
        // Clearing the speed keeps an earlier glide from carrying it off again.
        c->SetAnchoredPosition(position);
        velocity[axis] = 0;
    }
}

}  // namespace engine
