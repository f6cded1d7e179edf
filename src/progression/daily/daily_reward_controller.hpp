#pragma once
// One day of the daily calendar: its gift (kind and amount) and its looks as
// claimed, as today's, or still to come.

#include <cstdint>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/ui/sprite.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

class DailyRewardController : public engine::Behaviour<DailyRewardController> {
public:
    enum class typeDaily : std::int32_t {
        time_trevel = 0,
        x2_speed = 1,
        spins = 2,
        diamonds = 3,
        secret_picture = 4,
    };

    static constexpr float kTodayScale = 1.15f;

    typeDaily curTypeDaily = typeDaily::time_trevel;
    float valueReward = 0;
    engine::Ref<engine::Image> mainIco;
    engine::SpritePtr icoActiveTimeTrevel;
    engine::SpritePtr icoActiveX2Speed;
    engine::SpritePtr icoActiveSpin;
    engine::SpritePtr icoActiveDiamonds;
    engine::SpritePtr icoActive;
    engine::Ref<engine::Label> infoText;
    engine::Ref<engine::Label> dayText;
    engine::Color infoColorActive = engine::Color::White();
    engine::Color dayColorActive = engine::Color::White();

    void ActiveToday();
    void ActiveYesterday();

    void RemapReferences(const engine::CloneContext& context) override;
};
