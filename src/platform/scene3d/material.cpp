/*
 * Answers a material's parameter and draw-order queries, with fallbacks for what was never set.
 */
#include "platform/scene3d/material.hpp"

namespace engine {

Material::Material(ShaderKind shaderKind, Color baseColor) : shader(shaderKind), color(baseColor) {}

float Material::GetFloat(const std::string& parameter, float fallback) const {
    auto it = floats_.find(parameter);
    return it == floats_.end() ? fallback : it->second;
}

int Material::renderQueue() const {
    // A negative value means no queue was set, so the result follows later changes of `shader`.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader == ShaderKind::UnlitTransparent ? kTransparentQueue : kOpaqueQueue;
}

}  // namespace engine
