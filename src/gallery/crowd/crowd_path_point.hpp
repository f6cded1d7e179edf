#pragma once
// One point of the visitors' route; an Art point faces a picture.

#include <cstdint>

#include "platform/component.hpp"

class Crowd_PathPoint : public engine::Behaviour<Crowd_PathPoint> {
public:
    enum class PointType : std::int32_t { Normal = 0, Art = 1 };

    PointType _myType = PointType::Normal;
    // The picture an Art point faces.
    std::int32_t ArtId = 0;

    PointType MyType() const { return _myType; }
};
