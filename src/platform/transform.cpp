/*
 * Holds an object's local position, rotation and scale and derives world values by walking up the
 * parents on every call; only the local matrix is cached. Setters store the new value, drop that
 * matrix and, if the object is active, count a visible change. With a rectangle attached, local x
 * and y live in the rectangle and only z is read from here, so localPosition() is the way to read
 * the position.
 */
#include "platform/transform.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.hpp"

namespace engine {
namespace {

// Far below a pixel: a local offset of 1e-4 units, a turn of about 2e-5 radians.
constexpr float kUnseenOffset = 1e-4f;
// Compared with quaternion components, which hold half angles: a turn of 2e-5 radians from
// identity changes one component by about 1e-5.
constexpr float kUnseenTurn = 1e-5f;

float LargestDifference(const Vec3& a, const Vec3& b) {
    const Vec3 d = glm::abs(a - b);
    return std::max({d.x, d.y, d.z});
}

// q and -q are the same rotation.
float TurnBetween(const Quat& a, const Quat& b) {
    const Vec4 va(a.x, a.y, a.z, a.w), vb(b.x, b.y, b.z, b.w);
    const Vec4 same = glm::abs(va - vb), flipped = glm::abs(va + vb);
    return std::min(std::max({same.x, same.y, same.z, same.w}), std::max({flipped.x, flipped.y, flipped.z, flipped.w}));
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::localPosition() const {
    if (planar_) {
        const Vec2 xy = planar_->LocalPositionXY();
        return {xy.x, xy.y, localPosition_.z};
    }
    return localPosition_;
}

void Transform::SetLocalPosition(const Vec3& position) {
    if (planar_) {
        // The rectangle compares x and y itself and tells of its change.
        const bool depthMoved = localPosition_.z != position.z;
        localPosition_ = position;
        // Depth is the transform's own, so it is announced here, without the rounding threshold
        // used for plain objects.
        if (depthMoved) Changed();
        planar_->SetLocalPositionXY({position.x, position.y});
        return;
    }
    if (localPosition_ == position) return;
    localPosition_ = position;
    PositionChanged();
}

void Transform::StoreRotation(const Quat& rotation) {
    if (localRotation_ == rotation) return;
    localRotation_ = rotation;
    RotationChanged();
}

bool Transform::Shown() const { return owner_ && owner_->activeInHierarchy(); }

void Transform::PositionChanged() {
    // Dropped before the early returns: a move too small to announce, or made while inactive, must
    // still reach the matrix.
    matrixValid_ = false;
    if (!Shown()) return;
    // Measured from the last announced position, not the previous one, so slow drift adds up: with
    // steps of 0.00004 the third, at 0.00012, is counted.
    if (LargestDifference(localPosition_, shownPosition_) <= kUnseenOffset) return;
    shownPosition_ = localPosition_;
    CountShownChange();
}

void Transform::RotationChanged() {
    matrixValid_ = false;
    if (!Shown()) return;
    if (TurnBetween(localRotation_, shownRotation_) <= kUnseenTurn) return;
    shownRotation_ = localRotation_;
    CountShownChange();
}

void Transform::AttachRect(RectTransform* rect, PlanarPosition* planar) {
    rect_ = rect;
    planar_ = planar;
    matrixValid_ = false;
}

Mat4 Transform::LocalMatrix() const {
    // rectGeometry_ is shared by all transforms, so a change to any rectangle makes every UI
    // matrix stale; objects without a rectangle ignore it.
    if (matrixValid_ && (!planar_ || matrixRectGeometry_ == rectGeometry_)) return localMatrix_;
    // Builds translation * rotation * scale, so a point is scaled first, then turned, then moved.
    Mat4 m = glm::translate(Mat4(1), localPosition());
    m *= glm::mat4_cast(localRotation_);
    localMatrix_ = glm::scale(m, localScale_);
    matrixValid_ = true;
    matrixRectGeometry_ = rectGeometry_;
    return localMatrix_;
}

Mat4 Transform::LocalToWorld() const {
    const Transform* p = parent();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* p = parent();
    // The world position is brought into the parent's space, because only local values are stored;
    // a root takes it as it is.
    SetLocalPosition(p ? p->InverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* p = parent();
    // Takes the parent's turn out first: under a parent yawed 90 degrees, a world yaw of 120 is
    // stored as 30.
    SetLocalRotation(p ? glm::inverse(p->rotation()) * rotation : rotation);
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplies axis by axis and ignores rotation: 2 on the parent's x and 3 here give 6.
    return p ? p->lossyScale() * localScale_ : localScale_;
}

// Multiplying on the right turns the object about its own axes, not the parent's.
void Transform::Rotate(const Vec3& eulerDegrees) { SetLocalRotation(localRotation_ * QuatFromEuler(eulerDegrees)); }

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    SetRotation(LookRotation(worldTarget - position(), up));
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    // The copied values become the announced ones, so later small moves are measured from them;
    // Changed() then counts the copy once.
    shownPosition_ = localPosition_;
    shownRotation_ = localRotation_;
    Changed();
}

}  // namespace engine
