#pragma once
// The copies made for one pool entry, in creation order.

#include <vector>

#include "platform/object.hpp"

namespace engine {
class GameObject;
}
class PoolObject;

class ObjectPooling {
public:
    ObjectPooling(engine::GameObject* sample, int count, engine::GameObject* objectsParent);

    // The first idle copy; a new one (from the first copy) when all are in use.
    engine::GameObject* Take();
    const std::vector<engine::Ref<PoolObject>>& objects() const { return objects_; }

private:
    engine::GameObject* MakeCopy(engine::GameObject* sample);

    std::vector<engine::Ref<PoolObject>> objects_;
    engine::Ref<engine::GameObject> objectsParent_;
};
