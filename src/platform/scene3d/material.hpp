#pragma once
// How a surface is drawn: a shader kind, a base colour, named float parameters
// and an optional texture. Materials are shared between renderers by pointer.
//
// What a renderer reads: shader, color, floats() (the Dissolve shader reads
// "_DissolveAmount": 0 shows the surface whole, 1 hides it), mainTexture
// (uploaded again when its revision changes), renderQueue() (draw order:
// opaque queues first, then transparent ones back to front) and transparent().

#include <map>
#include <memory>
#include <string>

#include "platform/math.hpp"
#include "platform/scene3d/render_texture.hpp"

namespace engine {

enum class ShaderKind { Lit, Unlit, Dissolve, UnlitTransparent };

class Material {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(ShaderKind shader = ShaderKind::Lit, Color color = Color::White());

    std::string name;
    ShaderKind shader;
    Color color;
    RenderTexturePtr mainTexture;

    void SetFloat(const std::string& parameter, float value) { floats_[parameter] = value; }
    float GetFloat(const std::string& parameter, float fallback = 0) const;
    bool HasFloat(const std::string& parameter) const { return floats_.count(parameter) != 0; }
    const std::map<std::string, float>& floats() const { return floats_; }

    // The shader's queue unless one was set.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool transparent() const { return renderQueue() >= kTransparentQueue; }

private:
    std::map<std::string, float> floats_;
    int renderQueue_ = -1;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
