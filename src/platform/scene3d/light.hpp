#pragma once
// Lamps of the 3-D scenes and the scene-wide ambient light.
//
// What a renderer reads: Light::All() (enabled lights on active objects), per
// light its type, color × intensity, range (point lights) and the object's
// position or forward direction (directional lights shine along +z); and the
// ambient colour of Lighting::Current() (added to every lit surface).

#include <vector>

#include "platform/component.hpp"
#include "platform/engine.hpp"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Behaviour<Light> {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;  // point lights fade to nothing at this distance

    static std::vector<Light*> All();
};

// Scene-wide light settings, installed with the other 3-D systems.
class Lighting : public FrameSystem {
public:
    Color ambientColor = Color::FromBytes(90, 90, 100);

    // The settings of the current engine; null when the 3-D systems are not installed.
    static Lighting* Current();
};

}  // namespace engine
