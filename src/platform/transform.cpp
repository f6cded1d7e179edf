#include "platform/transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.hpp"

namespace engine {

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
    localPosition_ = position;
    DrawRevision::Bump();
    if (planar_) planar_->SetLocalPositionXY({position.x, position.y});
}

Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1), localPosition());
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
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
    SetLocalPosition(p ? p->InverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* p = parent();
    SetLocalRotation(p ? glm::inverse(p->rotation()) * rotation : rotation);
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::Rotate(const Vec3& eulerDegrees) { SetLocalRotation(localRotation_ * QuatFromEuler(eulerDegrees)); }

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    SetRotation(LookRotation(worldTarget - position(), up));
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    DrawRevision::Bump();
}

}  // namespace engine
