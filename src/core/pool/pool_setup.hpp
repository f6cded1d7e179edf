#pragma once
// Scene component that builds the pool two seconds after the scene starts.

#include <vector>

#include "core/pool/pool_part.hpp"
#include "platform/component.hpp"

class PoolSetup : public engine::Behaviour<PoolSetup> {
public:
    std::vector<PoolPart> pools;
    static constexpr double kStartDelaySeconds = 2.0;

    void Start() override;
    void OnDestroy() override;

private:
    engine::TimedTask InitializeLater();
};
