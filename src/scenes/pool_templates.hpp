#pragma once
// The templates of the effect pool: the click particle, the floating "+N"
// label, the flying icon and the gallery's click particle.

#include <vector>

#include "core/pool/pool_part.hpp"
#include "platform/engine.hpp"

namespace scenes {

std::vector<PoolPart> MakePoolTemplates(engine::Engine& engine);

}  // namespace scenes
