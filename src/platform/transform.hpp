#pragma once
// Position, rotation and scale of a game object relative to its parent.
// A UI object also carries a RectTransform; its local x/y then follow the
// rectangle's anchored position, read and written through PlanarPosition.

#include <cstdint>

#include "platform/draw_revision.hpp"
#include "platform/math.hpp"

namespace engine {

class GameObject;
class RectTransform;

// A component that owns the local x/y of its object's transform (the UI's
// layout rectangle), so the transform needs no knowledge of the UI.
class PlanarPosition {
public:
    virtual Vec2 LocalPositionXY() const = 0;
    virtual void SetLocalPositionXY(Vec2 position) = 0;

protected:
    ~PlanarPosition() = default;
};

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const;
    void SetLocalPosition(const Vec3& position);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& rotation) { StoreRotation(glm::normalize(rotation)); }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { StoreRotation(QuatFromEuler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& scale) {
        if (localScale_ == scale) return;
        localScale_ = scale;
        Changed();
    }

    Vec3 position() const;
    void SetPosition(const Vec3& position);
    Quat rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    Vec3 lossyScale() const;

    // Kept until a local value changes (or, for a UI object, any rectangle's geometry).
    Mat4 LocalMatrix() const;
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }

    void Rotate(const Vec3& eulerDegrees);
    void LookAt(const Vec3& worldTarget, const Vec3& up = Vec3(0, 1, 0));

    // How many times this object moved, turned or scaled visibly while active
    // (moves below rounding noise and moves of inactive objects are not counted).
    std::uint64_t shownChanges() const { return shownChanges_; }

    // The rectangle and the same object seen as the owner of the local x/y.
    void AttachRect(RectTransform* rect, PlanarPosition* planar);
    RectTransform* rect() const { return rect_; }
    // Copies the local values of another transform (not the owner or the rectangle).
    void CopyLocalFrom(const Transform& other);

    // A UI object's local position follows its rectangle, its anchors and its
    // parent's rectangle; the rectangles call this whenever any of those
    // changes, and the local matrices of UI objects are built again.
    static void RectGeometryChanged() { ++rectGeometry_; }
    // The rectangle moved this object alone (its anchored position).
    void RectMoved() { matrixValid_ = false; }

private:
    void StoreRotation(const Quat& rotation);
    void Changed() {
        matrixValid_ = false;
        if (Shown()) CountShownChange();
    }
    void CountShownChange() {
        ++shownChanges_;
        rect_ ? DrawRevision::Bump() : DrawRevision::BumpWorldMove();
    }
    // Changes of an inactive object show nothing; activating it counts as a change of its own.
    bool Shown() const;
    // Tells the screen of a new position or rotation only when it moved away
    // from the last one told by more than rounding noise (a value settling on
    // its rest by a lerp every frame wobbles in its last bits).
    void PositionChanged();
    void RotationChanged();

    GameObject* owner_;
    RectTransform* rect_ = nullptr;
    PlanarPosition* planar_ = nullptr;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    Vec3 shownPosition_{0};
    Quat shownRotation_{1, 0, 0, 0};
    std::uint64_t shownChanges_ = 0;
    mutable Mat4 localMatrix_{1};
    mutable bool matrixValid_ = false;
    mutable std::uint64_t matrixRectGeometry_ = 0;
    static inline std::uint64_t rectGeometry_ = 0;
};

}  // namespace engine
