/*
 * Computes a UI rectangle from its anchors, pivot and size delta against the parent's rectangle.
 * Sizes and positions are worked out anew on each read, climbing through the parents, so a change
 * higher up needs no copying down. Setters store the value first and then report it: the draw
 * revision is bumped, the transform is told that geometry changed, and the layouts are marked
 * where the change can affect them. Screen queries go through the transform's matrix, since UI
 * world space is screen pixels.
 */
#include "platform/ui/rect_transform.hpp"

#include <algorithm>

#include "platform/draw_revision.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/layout_system.hpp"

namespace engine {

RectTransform* RectOf(const Component& component) {
    return component.gameObject() ? component.gameObject()->transform().rect() : nullptr;
}

RectTransform::RectTransform(const RectTransform& other)
    : Behaviour(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_) {}

RectTransform::~RectTransform() {
    // The link is cleared only while it still points here, so another rectangle attached to the
    // same transform keeps its place.
    if (gameObject() && gameObject()->transform().rect() == this) {
        gameObject()->transform().AttachRect(nullptr, nullptr);
        Transform::RectGeometryChanged();
    }
}

void RectTransform::Attached() {
    // The copy of a UI object keeps its old local x/y as the anchored position.
    gameObject()->transform().AttachRect(this, this);
    Transform::RectGeometryChanged();
}

// A rectangle that appears or goes changes the children its parent's layout places.
void RectTransform::OnEnable() { LayoutSystem::MarkLayoutForRebuild(*this); }

void RectTransform::OnDisable() {
    // Marks the parent, because its layout has to place the remaining children again; a root has
    // no one to tell.
    if (RectTransform* parent = parentRect()) LayoutSystem::MarkLayoutForRebuild(*parent);
}

void RectTransform::OnPlaceInTreeChanged(GameObject* previousParent) {
    // The old parent has lost a child, so its layout is marked as well as the new place.
    if (RectTransform* previous = previousParent ? previousParent->transform().rect() : nullptr) {
        LayoutSystem::MarkLayoutForRebuild(*previous);
    }
    // A mark from before the move climbed to the old root; this one must reach the new.
    markedInFlush_ = 0;
    Transform::RectGeometryChanged();
    LayoutSystem::MarkLayoutForRebuild(*this);
}

// Anchors come through here as well as the size delta, because the distance between the anchors is
// a share of the parent's size.
void RectTransform::SizeChanged() {
    DrawRevision::Bump();
    Transform::RectGeometryChanged();
    LayoutSystem::OnRectSizeChanged(*this);
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    if (anchorMin_ == anchor) return;
    anchorMin_ = anchor;
    SizeChanged();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    if (anchorMax_ == anchor) return;
    anchorMax_ = anchor;
    SizeChanged();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (sizeDelta_ == size) return;
    sizeDelta_ = size;
    SizeChanged();
}

// The pivot moves the rectangle and the spot a layout places it by.
void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot_ == pivot) return;
    pivot_ = pivot;
    DrawRevision::Bump();
    Transform::RectGeometryChanged();
    LayoutSystem::MarkLayoutForRebuild(*this);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (anchoredPosition_ == position) return;
    anchoredPosition_ = position;
    DrawRevision::Bump();
    // A move leaves the size alone, so unlike the other setters this one marks no layout.
    if (gameObject()) gameObject()->transform().RectMoved();
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform().rect() : nullptr;
}

Rect RectTransform::ParentRectLocal() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Rect parent = ParentRectLocal();
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180; a pivot of 0.5 then
    // puts the left edge at -90. Equal anchors make the size delta the whole size.
    const Vec2 size = (anchorMax_ - anchorMin_) * parent.size + sizeDelta_;
    return {-pivot_ * size, size};
}

Vec2 RectTransform::LocalPositionXY() const {
    const Rect parent = ParentRectLocal();
    const Vec2 aMin = parent.min + anchorMin_ * parent.size;
    const Vec2 aMax = parent.min + anchorMax_ * parent.size;
    // The anchored position counts from the pivot's spot between the anchors. With a parent from
    // -100 to 100, anchors 0.25 and 0.75 lie at -50 and 50, so a pivot of 0.5 starts from 0.
    return aMin + (aMax - aMin) * pivot_ + anchoredPosition_;
}

void RectTransform::SetLocalPositionXY(Vec2 position) {
    const Rect parent = ParentRectLocal();
    const Vec2 aMin = parent.min + anchorMin_ * parent.size;
    const Vec2 aMax = parent.min + anchorMax_ * parent.size;
    // Solves LocalPositionXY for the anchored position, so both must use the same reference point.
    SetAnchoredPosition(position - (aMin + (aMax - aMin) * pivot_));
}

void RectTransform::SetSize(Vec2 size) {
    const Rect parent = ParentRectLocal();
    SetSizeDelta(size - (anchorMax_ - anchorMin_) * parent.size);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetPivot({0.5f, 0.5f});
    // Insets of 10 left and 30 right give a size delta of -40 and a shift of -10: in a parent from
    // -100 to 100 the rectangle runs from -90 to 70.
    SetSizeDelta({-(left + right), -(bottom + top)});
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

void RectTransform::SetAnchor(Vec2 anchor, Vec2 pivotPoint) {
    SetAnchorMin(anchor);
    SetAnchorMax(anchor);
    SetPivot(pivotPoint);
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    const Rect r = rect();
    const Mat4 m = gameObject()->transform().LocalToWorld();
    const Vec2 pts[4] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
    for (int i = 0; i < 4; ++i) corners[i] = Vec3(m * Vec4(pts[i], 0, 1));
}

// A rotated rectangle gets the upright box around its four corners, which is larger than the
// rectangle itself.
Rect RectTransform::WorldRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    Vec2 lo(c[0]), hi(c[0]);
    for (auto& p : c) {
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return {lo, hi - lo};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    // The order matters: local holds a value only when the conversion succeeded.
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    const Mat4 m = gameObject()->transform().LocalToWorld();
    // A scale of zero on either axis leaves the matrix without an inverse; local is then not
    // written.
    if (std::abs(glm::determinant(glm::mat2(m))) < 1e-12f) return false;
    local = Vec2(glm::inverse(m) * Vec4(screen, 0, 1));
    return true;
}

}  // namespace engine
