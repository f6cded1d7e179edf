#pragma once
// Carried by every pooled template and copy: gives the copy back to its pool
// two seconds after each activation, unless the copy is released by its user.

#include "platform/component.hpp"

class PoolObject : public engine::Behaviour<PoolObject> {
public:
    // True: the copy stays active until its user deactivates it.
    bool DestroyIs = false;
    static constexpr double kLifetimeSeconds = 2.0;

    void OnEnable() override;
    void ReturnToPool();

private:
    engine::TimedTask ReturnLater();
};
