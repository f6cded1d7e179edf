/*
 * Keeps a growing list of copies in which being inactive is the only mark of a free one. The
 * constructor fills the list through MakeCopy, and Take hands out the first free copy or adds
 * another. Copies are never removed from the list, so it stays as long as the highest demand so
 * far.
 */
#include "core/pool/object_pooling.hpp"

#include "core/pool/pool_object.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine.hpp"

ObjectPooling::ObjectPooling(engine::GameObject* sample, int count, engine::GameObject* objectsParent)
    : objectsParent_(objectsParent) {
    for (int i = 0; i < count; ++i) MakeCopy(sample);
}

engine::GameObject* ObjectPooling::MakeCopy(engine::GameObject* sample) {
    auto& engine = engine::Engine::Current();
    engine::GameObject* copy = engine.Instantiate(sample, objectsParent_.get());
    copy->SetName(sample->name());
    auto* pooled = copy->GetComponent<PoolObject>();
    if (!pooled) pooled = copy->AddComponent<PoolObject>();
    objects_.emplace_back(pooled);
    // A new copy's animator starts from its default state.
    if (auto* animator = copy->GetComponent<engine::Animator>()) animator->Rebind();
    // Leaves the new copy idle, so whoever takes it must activate it.
    copy->SetActive(false);
    return copy;
}

// Does not reserve the copy: a second call before activation can return the same object.
engine::GameObject* ObjectPooling::Take() {
    for (auto& object : objects_) {
        if (object && !object->gameObject()->activeInHierarchy()) return object->gameObject();
    }
    // An entry built with a count of 0 has no first copy to clone, so it yields null.
    if (objects_.empty() || !objects_.front()) return nullptr;
    return MakeCopy(objects_.front()->gameObject());
}
