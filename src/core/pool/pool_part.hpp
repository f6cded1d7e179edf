#pragma once
// One entry of the pool: a named template and how many copies to make first.

#include <memory>
#include <string>

#include "platform/object.hpp"

namespace engine {
class GameObject;
}
class ObjectPooling;

struct PoolPart {
    std::string name;
    engine::Ref<engine::GameObject> prefab;
    int count = 0;
    std::shared_ptr<ObjectPooling> ferula;
};
