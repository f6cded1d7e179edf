#pragma once
// Position, rotation and scale of a game object relative to its parent.
// A UI object also carries a RectTransform; its local x/y then follow the
// rectangle's anchored position, read and written through PlanarPosition.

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
    void SetLocalRotation(const Quat& rotation) {
        localRotation_ = glm::normalize(rotation);
        DrawRevision::Bump();
    }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) {
        localRotation_ = QuatFromEuler(degrees);
        DrawRevision::Bump();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& scale) {
        if (localScale_ == scale) return;
        localScale_ = scale;
        DrawRevision::Bump();
    }

    Vec3 position() const;
    void SetPosition(const Vec3& position);
    Quat rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    Vec3 lossyScale() const;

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

    // The rectangle and the same object seen as the owner of the local x/y.
    void AttachRect(RectTransform* rect, PlanarPosition* planar) {
        rect_ = rect;
        planar_ = planar;
    }
    RectTransform* rect() const { return rect_; }
    // Copies the local values of another transform (not the owner or the rectangle).
    void CopyLocalFrom(const Transform& other);

private:
    GameObject* owner_;
    RectTransform* rect_ = nullptr;
    PlanarPosition* planar_ = nullptr;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
};

}  // namespace engine
